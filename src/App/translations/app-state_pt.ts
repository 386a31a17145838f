<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Falha ao salvar o projeto: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Última edição desfeita</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Edição refeita</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
</context>
</TS>
