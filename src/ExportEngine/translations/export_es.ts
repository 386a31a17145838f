<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Error al escribir la exportación: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>Este tutorial no tiene pasos. Graba o añade pasos antes de exportar.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>Error al codificar PNG: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>Error al codificar el PNG del paso %1</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>No se pudo crear el contexto PDF</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>No se pudo crear el lienzo de la imagen larga</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Error al generar la imagen larga</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>Ya existe un archivo con este nombre: %1</translation>
    </message>
</context>
</TS>
