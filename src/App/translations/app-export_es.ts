<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Esquema Markdown copiado al portapapeles</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Exportación completada (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Exportación terminada, pero no se pudo leer la captura del paso %1; se exportó sin imagen</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Exportación terminada, pero no se pudieron crear estos archivos: %1</translation>
    </message>
</context>
</TS>
