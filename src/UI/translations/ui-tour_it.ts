<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Tour interattivo</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Benvenuto in Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>Vuoi fare il tour interattivo di 30 secondi?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>Il tour evidenzia nell’interfaccia reale, una alla volta, l’elenco dei passaggi a sinistra, i riquadri rossi dell’area di disegno, gli strumenti di annotazione in basso, le impostazioni di oscuramento a destra e l’area di esportazione in alto, così capisci subito a cosa serve ciascuna.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>I permessi di registrazione non sono ancora attivi su questo computer; dopo il tour puoi configurarli con un clic.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Salta il tour</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Inizia il tour</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>Registrazione dello schermo e accessibilità non attive</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Configura i permessi</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Qui: registra e apri la libreria dei progetti</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Qui: stile, oscuramento in blocco, feedback ed esportazione</translation>
    </message>
</context>
</TS>
