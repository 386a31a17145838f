<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>인터랙티브 둘러보기</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Veltrana에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>30초 인터랙티브 둘러보기를 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>실제 화면에서 왼쪽 단계 목록, 캔버스의 빨간 상자, 아래쪽 주석 도구, 오른쪽 가리기 속성, 위쪽 내보내기 영역을 차례로 강조해 각 영역이 무엇을 하는지 한눈에 보여 줍니다.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>이 컴퓨터의 기록 권한이 아직 켜져 있지 않습니다. 둘러보기가 끝나면 한 번에 설정하러 갈 수 있습니다.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>둘러보기 건너뛰기</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>둘러보기 시작</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>화면 기록과 손쉬운 사용 권한이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>권한 설정하기</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>여기서 기록 시작과 프로젝트 보관함 열기</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>여기서 스타일, 일괄 가리기, 피드백과 내보내기</translation>
    </message>
</context>
</TS>
