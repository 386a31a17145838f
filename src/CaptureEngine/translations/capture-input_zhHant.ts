<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>無法建立全域點擊監聽（XInput2），請確認目前在 X11 桌面工作階段中執行。</translation>
    </message>
</context>
</TS>
