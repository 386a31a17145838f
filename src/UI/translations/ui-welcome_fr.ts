<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Cliquez comme d’habitude, le tutoriel s’écrit tout seul</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100 % local et hors ligne · Contours des boutons automatiques · Masquage OCR local des données sensibles</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Appuyez sur Ctrl+Maj+R pour commencer</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>La fenêtre principale se cache d’elle-même</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Utilisez l’app comme d’habitude</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Captures, contours, masquage</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Exportez en un clic</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / image longue Xiaohongshu</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Démarrer l’enregistrement (Ctrl+Maj+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>Voir une démo en 3 étapes</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Accessibilité et enregistrement de l’écran prêts</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>Les autorisations d’enregistrement ne sont pas encore activées</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Modèle local sur l’appareil disponible</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Moteur de règles hors ligne disponible</translation>
    </message>
</context>
</TS>
