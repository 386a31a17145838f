<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Copied the Markdown outline to the clipboard</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Exported (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Export finished, but the screenshot of step %1 could not be read; it was exported without an image</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Export finished, but these files could not be created: %1</translation>
    </message>
</context>
</TS>
