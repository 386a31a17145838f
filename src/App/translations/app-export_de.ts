<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Markdown-Gliederung in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Export abgeschlossen (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Export abgeschlossen, aber der Screenshot von Schritt %1 konnte nicht gelesen werden; der Schritt wurde ohne Bild exportiert</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Export abgeschlossen, aber diese Dateien konnten nicht erstellt werden: %1</translation>
    </message>
</context>
</TS>
