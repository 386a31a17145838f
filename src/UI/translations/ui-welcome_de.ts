<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Klicken Sie wie gewohnt – das Tutorial schreibt sich von selbst</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100 % lokal und offline · Schaltflächenkonturen automatisch · Lokale OCR-Schwärzung sensibler Daten</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Mit Strg+Umschalt+R starten</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>Das Hauptfenster blendet sich aus</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Die App wie gewohnt bedienen</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Screenshots, Konturen, Schwärzung</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Mit einem Klick exportieren</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / Xiaohongshu-Langbild</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Aufnahme starten (Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>3-Schritte-Demo ansehen</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Bedienungshilfen und Bildschirmaufnahme sind bereit</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>Aufnahmeberechtigungen sind noch nicht aktiv</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Lokales On-Device-Modell verfügbar</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Offline-Regelwerk verfügbar</translation>
    </message>
</context>
</TS>
