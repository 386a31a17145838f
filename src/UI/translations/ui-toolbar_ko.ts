<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>기록 시작</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>기록 완료</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>전역 단축키 Ctrl+Shift+R: 어떤 앱에서든 기록을 시작하거나 완료</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시정지</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>기록 일시정지 또는 계속 (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>로컬 프로젝트 보기 또는 전환 (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>권한 설정</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>클릭하여 손쉬운 사용 및 화면 기록 권한 상태 보기</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>다시 실행 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>튜토리얼 전체의 글쓰기 스타일 전환 (표준 SOP / 샤오훙수 / 버그 보고)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>모든 단계에 민감한 텍스트 가리기, 버튼 윤곽 인식, 스타일 통일을 일괄 실행</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>환경설정, 권한, 둘러보기 및 피드백</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>오른쪽 속성 패널 보기 또는 숨기기 (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP 스타일</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>샤오훙수</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>전체 문체 전환</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>로컬 온디바이스 모델로 전체 다시 다듬기</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>현재 스타일로 전체 문구 다시 쓰기</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>전체 스마트 처리</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>전체 민감한 텍스트 찾기 (이메일 / 전화 / 키)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>전체 버튼 윤곽 스마트 맞춤</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>전체 가리기 스타일 통일</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>모두 “%1”(으)로 변경</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>자동 인식 가리기 모두 지우기</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>기록 중 민감한 텍스트 자동 가리기</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>기록 시작 시 메인 창 자동 숨기기</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Markdown을 클립보드에 복사 (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>이 컴퓨터의 권한 설정</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>인터랙티브 둘러보기…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>피드백 보내기…</translation>
    </message>
</context>
</TS>
