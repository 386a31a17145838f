<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Schema Markdown copiato negli appunti</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Esportazione completata (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Esportazione completata, ma non è stato possibile leggere lo screenshot del passaggio %1; è stato esportato senza immagine</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Esportazione completata, ma non è stato possibile creare questi file: %1</translation>
    </message>
</context>
</TS>
