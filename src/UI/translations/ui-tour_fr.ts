<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Visite interactive</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Bienvenue dans Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>Voulez-vous suivre la visite interactive de 30 secondes ?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>La visite met en évidence, dans la vraie interface, la liste des étapes à gauche, les cadres rouges du canevas, les outils d’annotation en bas, les réglages de masquage à droite et la zone d’export en haut, pour comprendre d’un coup d’œil à quoi sert chaque zone.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>Les autorisations d’enregistrement ne sont pas encore activées sur cet ordinateur ; après la visite, configurez-les en un clic.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Passer la visite</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Commencer la visite</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>L’enregistrement d’écran et l’accessibilité ne sont pas activés</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Configurer les autorisations</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Ici : enregistrer et ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Ici : style, masquage groupé, avis et export</translation>
    </message>
</context>
</TS>
