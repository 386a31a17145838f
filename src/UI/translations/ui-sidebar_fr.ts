<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Saisissez le titre du tutoriel…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Ajouter un sous-titre (facultatif, affiché sur la couverture)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>Aucune étape pour l’instant</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Appuyez sur Ctrl+Maj+R pour enregistrer
ou essayez la démo à droite</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Étape texte</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Insérer une étape de texte seul</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>Nouveau tutoriel vide (Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Insérer une note de texte en dessous</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Dupliquer cette étape</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Supprimer cette étape</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Dupliquer l’étape</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Supprimer l’étape</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Carte de texte seul</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Monter cette étape</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Descendre cette étape</translation>
    </message>
</context>
</TS>
