<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>튜토리얼 제목 입력…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>부제목 추가(선택, 표지에 표시)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>아직 단계가 없습니다</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Ctrl+Shift+R을 눌러 녹화 시작
또는 오른쪽에서 데모 보기</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>텍스트 단계</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>텍스트 전용 단계 삽입</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>새 빈 튜토리얼(Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>아래에 텍스트 설명 삽입</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>이 단계 복제</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>이 단계 삭제</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>단계 복제</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>단계 삭제</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>텍스트 전용 카드</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>이 단계 위로 이동</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>이 단계 아래로 이동</translation>
    </message>
</context>
</TS>
