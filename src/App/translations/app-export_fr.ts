<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Plan Markdown copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>Export réussi (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>Export terminé, mais la capture de l’étape %1 n’a pas pu être lue ; l’étape a été exportée sans image</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>Export terminé, mais ces fichiers n’ont pas pu être créés : %1</translation>
    </message>
</context>
</TS>
