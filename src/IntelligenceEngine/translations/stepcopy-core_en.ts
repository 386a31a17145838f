<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Local On-Device Model</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Offline Rule Engine</translation>
    </message>
</context>
</TS>
