<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>프로젝트를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>마지막 편집을 실행 취소했습니다</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>편집을 다시 실행했습니다</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
</context>
</TS>
