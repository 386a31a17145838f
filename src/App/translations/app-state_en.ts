<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Failed to save the project: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Undid the last edit</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Redid the edit</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Redact</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
