<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>Échec de la capture d’écran : %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>Impossible de trouver l’écran où le clic a eu lieu.</translation>
    </message>
</context>
</TS>
