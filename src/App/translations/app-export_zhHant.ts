<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>已複製 Markdown 大綱到剪貼簿</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>匯出成功（%1）</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>匯出完成，但第 %1 步的截圖無法讀取，已匯出為無圖步驟</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>匯出完成，但以下檔案未能產生：%1</translation>
    </message>
</context>
</TS>
