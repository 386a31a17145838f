<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Exporter le tutoriel</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>%1 étape sera exportée</numerusform>
            <numerusform>Les %1 étapes seront exportées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · rendu 100 % hors ligne sur cet ordinateur, masquages incrustés de façon irréversible</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Crée un fichier .md et un dossier d’images, à coller directement dans Feishu, Notion, Obsidian ou une issue GitHub</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Toutes les images intégrées dans un seul fichier HTML : collègues et clients l’ouvrent d’un double-clic dans le navigateur</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>Pages A4 en haute définition, pour l’archivage de procédures, les manuels de livraison et l’impression</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>Image verticale de 1080 px de large avec cartes arrondies et ombrées, idéale pour les groupes de discussion et Xiaohongshu</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>Couverture 1080×1440 et une carte 3:4 par étape, à glisser directement dans une publication Xiaohongshu</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Thème visuel</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Ajouter un en-tête d’environnement système et de statistiques (idéal pour les bugs)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Ajouter un léger filigrane Veltrana en bas</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>Fichiers locaux créés : %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Copier le Markdown seulement</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Choisir un dossier et exporter</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Exporter ici</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Format d’exportation</translation>
    </message>
</context>
</TS>
