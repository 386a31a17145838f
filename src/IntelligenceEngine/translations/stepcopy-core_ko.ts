<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>로컬 온디바이스 모델</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>오프라인 규칙 엔진</translation>
    </message>
</context>
</TS>
