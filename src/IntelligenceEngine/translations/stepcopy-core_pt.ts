<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Modelo local no dispositivo</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Mecanismo de regras offline</translation>
    </message>
</context>
</TS>
