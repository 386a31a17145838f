<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>내보내기 쓰기 실패: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>현재 튜토리얼에 단계가 없습니다. 단계를 녹화하거나 추가한 후 내보내세요.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>PNG 인코딩 실패: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>%1단계 PNG 인코딩 실패</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>PDF 컨텍스트를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>긴 이미지 캔버스를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>긴 이미지 생성 실패</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>같은 이름의 파일이 이미 있습니다: %1</translation>
    </message>
</context>
</TS>
