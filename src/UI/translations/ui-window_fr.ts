<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>Redémarrer Veltrana pour changer la langue de l’interface ?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>La nouvelle langue s’applique à la prochaine ouverture. Le tutoriel en cours est d’abord enregistré.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Chargement du projet…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Décodage des étapes et des vignettes…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Progression du chargement</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 étape</numerusform>
            <numerusform>%1 étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Outil local et hors ligne de tutoriels illustrés</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana est déjà ouvert ; sa fenêtre a été mise au premier plan.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana est déjà ouvert mais ne répond pas. Quittez-le puis réessayez.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>Le canal d’instance unique ne peut pas être établi (%1). Veltrana fonctionne normalement, mais le relancer peut ouvrir une deuxième instance.</translation>
    </message>
</context>
</TS>
