<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Échec de l’enregistrement du projet : %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Dernière modification annulée</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Modification rétablie</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
</context>
</TS>
