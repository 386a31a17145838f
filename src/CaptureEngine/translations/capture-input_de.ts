<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>Die globale Klickerkennung (XInput2) konnte nicht erstellt werden. Stellen Sie sicher, dass eine X11-Desktopsitzung läuft.</translation>
    </message>
</context>
</TS>
