<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>%1 步</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>마지막 단계 실행 취소</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>기록 일시정지 (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>기록 계속 (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>완료 Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>기록 일시정지됨 · 재생을 눌러 계속</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>이 컴퓨터에서 캡처하고 개인정보를 검사하는 중…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>평소처럼 아무 앱이나 클릭하면 단계가 자동으로 만들어집니다</translation>
    </message>
</context>
</TS>
