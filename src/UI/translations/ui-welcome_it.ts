<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Fai clic come sempre e il tutorial si scrive da solo</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% locale e offline · Contorni dei pulsanti automatici · Oscuramento OCR locale dei dati sensibili</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Premi Ctrl+Maiusc+R per iniziare</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>La finestra principale si nasconde da sola</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Usa l’app come sempre</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Screenshot, contorni, oscuramento</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Esporta con un clic</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / immagine lunga Xiaohongshu</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Avvia registrazione (Ctrl+Maiusc+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>Guarda una demo in 3 passaggi</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Accessibilità e registrazione dello schermo pronte</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>I permessi di registrazione non sono ancora attivi</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Modello locale sul dispositivo disponibile</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Motore di regole offline disponibile</translation>
    </message>
</context>
</TS>
