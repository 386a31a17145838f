<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Terminer l’enregistrement</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Raccourci global Ctrl+Maj+R : démarrer ou terminer l’enregistrement depuis n’importe quelle app</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Mettre en pause ou reprendre l’enregistrement (Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Parcourir ou changer de projet local (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Configurer les autorisations</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Cliquez pour voir l’état des autorisations d’accessibilité et d’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Rétablir (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Changer le style de rédaction de tout le tutoriel (SOP standard / Xiaohongshu / Rapport de bug)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Masquer le texte sensible, ajuster les contours des boutons ou uniformiser les styles sur toutes les étapes</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Préférences, autorisations, visite guidée et commentaires</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Afficher ou masquer l’inspecteur (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>Rapport de bug</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Style de rédaction du tutoriel</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Réécrire tout le tutoriel avec le modèle local sur l’appareil</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Réécrire toutes les étapes dans le style actuel</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Traitement intelligent de toutes les étapes</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Détecter le texte sensible partout (e-mail / téléphone / clés)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Ajuster les contours des boutons partout</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Style de masquage pour toutes les étapes</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Tout passer en « %1 »</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Effacer tous les masquages automatiques</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Masquer automatiquement le texte sensible pendant l’enregistrement</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Masquer la fenêtre principale au début de l’enregistrement</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Copier le Markdown dans le presse-papiers (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Autorisations sur cet ordinateur</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Visite interactive…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Envoyer des commentaires…</translation>
    </message>
</context>
</TS>
