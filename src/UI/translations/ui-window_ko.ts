<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>인터페이스 언어를 바꾸려면 Veltrana를 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>새 언어는 다음에 열 때 적용됩니다. 현재 튜토리얼은 먼저 자동으로 저장됩니다.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>프로젝트를 불러오는 중…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>단계와 미리보기 이미지를 디코딩하는 중…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>불러오기 진행률</translation>
    </message>
    <message>
        <source>共 %1 步</source>
        <translation>총 %1단계</translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>로컬 오프라인 그림 튜토리얼 도구</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana가 이미 실행 중이어서 그 창을 앞으로 가져왔습니다.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana가 이미 실행 중이지만 응답하지 않습니다. 종료한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>단일 인스턴스 채널을 만들 수 없습니다(%1). Veltrana는 평소처럼 실행되지만 다시 시작하면 두 번째 인스턴스가 열릴 수 있습니다.</translation>
    </message>
</context>
</TS>
