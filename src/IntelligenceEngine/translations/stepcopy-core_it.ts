<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Modello locale sul dispositivo</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Motore di regole offline</translation>
    </message>
</context>
</TS>
