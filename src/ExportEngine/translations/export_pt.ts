<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Falha ao gravar a exportação: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>Este tutorial não tem passos. Grave ou adicione passos antes de exportar.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>Falha na codificação PNG: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>Falha na codificação PNG do passo %1</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>Não foi possível criar o contexto PDF</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>Não foi possível criar a tela da imagem longa</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Falha ao gerar a imagem longa</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>Já existe um arquivo com este nome: %1</translation>
    </message>
</context>
</TS>
