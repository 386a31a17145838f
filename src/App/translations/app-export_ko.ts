<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Markdown 개요를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>내보내기 완료 (%1)</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>내보내기를 마쳤지만 %1단계의 스크린샷을 읽을 수 없어 이미지 없이 내보냈습니다</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>내보내기를 마쳤지만 다음 파일을 만들지 못했습니다: %1</translation>
    </message>
</context>
</TS>
