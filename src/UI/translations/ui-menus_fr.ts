<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>Nouveau tutoriel vierge</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Ouvrir la bibliothèque locale…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Copier le Markdown dans le presse-papiers</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Quitter Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Outil : Sélection (par défaut)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Outil : Cadre / cercle rouge</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Outil : Masquage manuel</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Outil : Dessiner une flèche</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Outil : Ajouter du texte</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Analyser toutes les étapes (e-mail / téléphone / clés)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Détecter les contours des boutons dans toutes les étapes</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Insérer une étape texte</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Supprimer l’étape actuelle</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Agrandir le canevas</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Réduire le canevas</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Réinitialiser le zoom du canevas</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Masquer l’inspecteur</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Afficher l’inspecteur</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Démarrer l’enregistrement (global Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Terminer l’enregistrement (global Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Mettre en pause (global Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Reprendre l’enregistrement (global Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Masquer la fenêtre principale pendant l’enregistrement</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>Charger la démo en 3 étapes</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Visiter le site de Veltrana</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>À propos de Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Terminer l’enregistrement (Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Annuler la dernière étape (%1 étapes)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Ouvrir l’éditeur principal</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Bibliothèque locale</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Autorisations</translation>
    </message>
</context>
</TS>
