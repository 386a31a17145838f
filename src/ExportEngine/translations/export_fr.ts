<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Échec de l’écriture de l’export : %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>Ce tutoriel ne contient aucune étape. Enregistrez ou ajoutez des étapes avant d’exporter.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>Échec de l’encodage PNG : %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>Échec de l’encodage PNG de l’étape %1</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>Impossible de créer le contexte PDF</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>Impossible de créer le canevas de l’image longue</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Échec de la création de l’image longue</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>Un fichier portant ce nom existe déjà : %1</translation>
    </message>
</context>
</TS>
