<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>Couldn’t create the global click listener (XInput2). Make sure you’re running an X11 desktop session.</translation>
    </message>
</context>
</TS>
