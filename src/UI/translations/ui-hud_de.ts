<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message numerus="yes">
        <source>%1 步</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Letzten Schritt zurücknehmen</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>Aufnahme pausieren (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>Aufnahme fortsetzen (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>Fertig Strg+Umschalt+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>Aufnahme pausiert · zum Fortsetzen auf Wiedergabe klicken</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>Wird auf diesem Computer aufgenommen und auf private Daten geprüft …</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>Klicken Sie wie gewohnt in einer App, um Schritte automatisch zu erstellen</translation>
    </message>
</context>
</TS>
