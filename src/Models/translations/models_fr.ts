<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contour du bouton</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Cercle rouge classique</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Jeton / Clé secrète</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Champ de mot de passe</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>Pièce d’identité / N° de carte</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Masquage manuel</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Pixellisation</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Foncé</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Guide SOP standard</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Style recommandation Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Rapport de reproduction de bug</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + images)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>Page HTML en un seul fichier</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>Document PDF paginé haute résolution</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Image longue HD Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Cartes Xiaohongshu 3:4 (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Éditorial crème</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Blanc minimaliste</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Tech nocturne</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Tutoriel sans titre</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>Impossible de créer le dossier du projet : %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>Impossible d’enregistrer l’image de l’étape : %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>Manifeste du projet introuvable : %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>Impossible de lire l’image de l’étape : %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>Impossible de lire le manifeste du projet : %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>Impossible d’enregistrer le manifeste du projet : %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>Impossible de supprimer le projet : %1</translation>
    </message>
</context>
</TS>
