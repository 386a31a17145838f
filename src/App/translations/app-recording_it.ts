<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Fai clic in qualsiasi app per creare i passaggi automaticamente</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Registrazione dei clic · Premi Ctrl+Maiusc+R per terminare, Ctrl+Maiusc+P per mettere in pausa</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Registrazione terminata: %1 passaggio acquisito</numerusform>
            <numerusform>Registrazione terminata: %1 passaggi acquisiti</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Registrazione in pausa</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Registrazione dei clic ripresa</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>Impossibile salvare su disco lo screenshot del passaggio %1. Controlla lo spazio libero su disco.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>Guida passo passo di %1</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 oscurati</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>Il riconoscimento del testo non è riuscito sullo screenshot di %1 passaggio; questo passaggio non è stato oscurato automaticamente</numerusform>
            <numerusform>Il riconoscimento del testo non è riuscito sugli screenshot di %1 passaggi; questi passaggi non sono stati oscurati automaticamente</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>Apertura di un progetto in corso: avvia la registrazione quando è aperto</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium e i programmi basati su di esso (come le app Electron) non danno un nome ai controlli per impostazione predefinita: riavviali con --force-renderer-accessibility perché i passaggi indichino ciò su cui fai clic</translation>
    </message>
</context>
</TS>
