<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>Impossible d’enregistrer la capture de l’étape copiée. Vérifiez l’espace disque.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Remarques / Prérequis</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Ajoutez ici des remarques, des raccourcis clavier ou des variables d’environnement (exporté comme une carte à part).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Carte de note</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Dernière étape supprimée</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Détection des contours de boutons : étape %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Détection des contours terminée : contour du bouton ajusté dans %1 / %2 étape</numerusform>
            <numerusform>Détection des contours terminée : contour du bouton ajusté dans %1 / %2 étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Texte de l’étape rédigé avec « %1 »</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>Toutes les étapes passées en « %1 » (%2)</translation>
    </message>
</context>
</TS>
