<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>Riavviare Veltrana per cambiare la lingua dell’interfaccia?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>La nuova lingua sarà attiva alla prossima apertura. Il tutorial attuale viene prima salvato automaticamente.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Caricamento del progetto…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Decodifica di passaggi e miniature…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Avanzamento del caricamento</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 passaggio</numerusform>
            <numerusform>%1 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Strumento locale e offline per tutorial illustrati</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana è già in esecuzione; la sua finestra è stata portata in primo piano.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana è già in esecuzione ma non risponde. Chiudilo e riprova.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>Impossibile stabilire il canale di istanza singola (%1). Veltrana funziona normalmente, ma avviarlo di nuovo può aprire una seconda istanza.</translation>
    </message>
</context>
</TS>
