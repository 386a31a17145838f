<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>本機裝置端模型</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>離線規則引擎</translation>
    </message>
</context>
</TS>
