<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Modelo local en el dispositivo</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Motor de reglas sin conexión</translation>
    </message>
</context>
</TS>
