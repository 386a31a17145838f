<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Interaktive Tour</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Willkommen bei Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>Möchten Sie die 30-Sekunden-Tour durch die Oberfläche starten?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>Die Tour hebt in der echten Oberfläche nacheinander die Schrittliste links, die roten Rahmen der Leinwand, die Anmerkungswerkzeuge unten, die Schwärzungseinstellungen rechts und den Exportbereich oben hervor, damit Sie auf einen Blick sehen, wozu jeder Bereich dient.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>Die Aufnahmeberechtigungen sind auf diesem Computer noch nicht aktiviert; nach der Tour können Sie sie mit einem Klick einrichten.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Tour überspringen</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Tour starten</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>Bildschirmaufnahme und Bedienungshilfen sind nicht aktiviert</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Berechtigungen einrichten</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Hier Aufnahme starten und Projektbibliothek öffnen</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Hier Stil, Stapelschwärzung, Feedback und Export</translation>
    </message>
</context>
</TS>
