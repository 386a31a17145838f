<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Zwei Berechtigungen auf diesem Computer aktivieren – und Anleitungen entstehen automatisch</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana läuft zu 100 % offline. Screenshots und Bedienelement-Infos verlassen nie Ihren Computer.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Bedienungshilfen (Accessibility)</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Erfasst, wo Sie auf dem Bildschirm klicken, und liest den Namen der angeklickten Taste oder des Menüs.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Bedienungshilfen erlauben</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Bildschirmaufnahme (Screen Recording)</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Nimmt im Moment des Klicks ein scharfes Bild des aktuellen Fensters auf (ohne die Steuerleiste).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Bildschirmaufnahme erlauben</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>Bildschirmaufnahme schon erlaubt, aber hier noch nicht grün?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana verbindet sich beim Start mit dem Anzeigedienst des Desktops. Starten Sie mit der Taste rechts neu, damit es sofort gilt.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Bildschirmaufnahme wird live geprüft …</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>Die Berechtigungen werden beim Zurückkehren zu diesem Fenster erneut geprüft.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Loslegen</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Später einrichten</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>Dies ist eine Wayland-Sitzung: Veltrana braucht eine X11-(Xorg-)Sitzung, um Klicks und Screenshots aufzunehmen. Wechseln Sie im Anmeldebildschirm und öffnen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>Der Bedienungshilfen-Bus (at-spi2-core) wurde nicht gefunden. Installieren Sie ihn und öffnen Sie Veltrana erneut.</translation>
    </message>
</context>
</TS>
