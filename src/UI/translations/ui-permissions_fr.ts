<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Activez deux autorisations sur cet ordinateur et les tutoriels s’écrivent tout seuls</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana fonctionne 100 % hors ligne. Les captures et les infos des contrôles ne quittent jamais votre ordinateur.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Capte l’endroit où vous cliquez à l’écran et lit le nom du bouton ou du menu cliqué.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Prend une capture nette de la fenêtre active au moment du clic (la barre de contrôle est exclue).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Autoriser l’enregistrement</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>Enregistrement de l’écran déjà autorisé, mais toujours pas vert ici ?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana se connecte au service d’affichage du bureau au démarrage. Redémarrez avec le bouton à droite pour l’appliquer tout de suite.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Vérification en direct de l’enregistrement de l’écran…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>Les autorisations sont revérifiées quand vous revenez à cette fenêtre.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Actualiser l’état</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Configurer plus tard</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>Ceci est une session Wayland : Veltrana a besoin d’une session X11 (Xorg) pour capter les clics et les captures. Changez de session à l’écran de connexion, puis rouvrez-le.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>Le bus d’accessibilité (at-spi2-core) est introuvable. Installez-le, puis rouvrez Veltrana.</translation>
    </message>
</context>
</TS>
