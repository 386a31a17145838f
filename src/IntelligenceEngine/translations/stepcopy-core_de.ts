<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Lokales On-Device-Modell</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Offline-Regel-Engine</translation>
    </message>
</context>
</TS>
