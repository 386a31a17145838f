<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>전역 클릭 감지(XInput2)를 생성할 수 없습니다. X11 데스크톱 세션에서 실행 중인지 확인하세요.</translation>
    </message>
</context>
</TS>
