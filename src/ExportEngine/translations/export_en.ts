<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Export write failed: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>This tutorial has no steps yet. Record or add steps before exporting.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>PNG encoding failed: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>PNG encoding failed for step %1</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>Could not create the PDF context</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>Could not create the long image canvas</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Could not create the long image</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>A file with this name already exists: %1</translation>
    </message>
</context>
</TS>
