<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Projekt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Letzte Bearbeitung rückgängig gemacht</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Bearbeitung wiederhergestellt</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
