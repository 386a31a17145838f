<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Impossibile salvare il progetto: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Ultima modifica annullata</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Modifica ripristinata</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
</context>
</TS>
