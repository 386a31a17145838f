<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>화면 캡처 실패: %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>클릭한 위치의 디스플레이를 찾을 수 없습니다.</translation>
    </message>
</context>
</TS>
