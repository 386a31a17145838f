<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>Acquisizione dello schermo non riuscita: %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>Impossibile trovare lo schermo su cui è avvenuto il clic.</translation>
    </message>
</context>
</TS>
