<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>Impossibile creare il rilevamento globale dei clic (XInput2). Assicurati di usare una sessione desktop X11.</translation>
    </message>
</context>
</TS>
