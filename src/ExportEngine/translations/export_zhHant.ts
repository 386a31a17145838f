<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>匯出寫入失敗：%1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>目前教學沒有任何步驟，請先錄製或新增步驟後再匯出。</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>PNG 編碼失敗：%1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>第 %1 步 PNG 編碼失敗</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>無法建立 PDF 內容</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>無法建立長圖畫布</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>產生長圖失敗</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>已存在同名檔案：%1</translation>
    </message>
</context>
</TS>
