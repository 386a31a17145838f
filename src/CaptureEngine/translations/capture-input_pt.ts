<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>Não foi possível criar o monitoramento global de cliques (XInput2). Verifique se você está usando uma sessão de desktop X11.</translation>
    </message>
</context>
</TS>
