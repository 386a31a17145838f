<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>Nuovo tutorial vuoto</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Apri libreria locale…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Copia Markdown negli appunti</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Esci da Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Passo precedente</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Strumento: Seleziona (predefinito)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Strumento: Riquadro / cerchio rosso</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Strumento: Oscuramento manuale</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Strumento: Disegna freccia</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Strumento: Aggiungi testo</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Cerca dati sensibili in tutti i passaggi (e-mail / telefono / chiavi)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Rileva i contorni dei pulsanti in tutti i passaggi</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Inserisci passaggio solo testo</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Elimina passaggio corrente</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Ingrandisci area di lavoro</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Riduci area di lavoro</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Ripristina zoom area di lavoro</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Nascondi inspector</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Mostra inspector</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Avvia registrazione (globale Ctrl+Maiusc+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Termina registrazione (globale Ctrl+Maiusc+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Metti in pausa (globale Ctrl+Maiusc+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Riprendi registrazione (globale Ctrl+Maiusc+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Nascondi la finestra principale durante la registrazione</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>Carica il tutorial demo in 3 passaggi</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Visita il sito di Veltrana</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Informazioni su Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Termina registrazione (Ctrl+Maiusc+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Annulla ultimo passaggio (%1 passaggi)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Apri editor principale</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Libreria locale</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Autorizzazioni</translation>
    </message>
</context>
</TS>
