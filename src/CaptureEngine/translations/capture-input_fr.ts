<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>Impossible de créer l’écoute globale des clics (XInput2). Vérifiez que vous utilisez une session de bureau X11.</translation>
    </message>
</context>
</TS>
