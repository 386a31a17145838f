<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Estrutura Markdown copiada para a área de transferência</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Exportação concluída (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Exportação concluída, mas não foi possível ler a captura do passo %1; ele foi exportado sem imagem</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Exportação concluída, mas não foi possível criar estes arquivos: %1</translation>
    </message>
</context>
</TS>
