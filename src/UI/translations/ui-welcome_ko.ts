<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>평소처럼 클릭만 하면 튜토리얼이 완성됩니다</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% 로컬 오프라인 실행 · 버튼 윤곽 자동 인식 · 로컬 OCR 민감 정보 가리기</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Ctrl+Shift+R를 눌러 시작</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>메인 창이 자동으로 숨어 시야를 가리지 않습니다</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>평소처럼 앱을 클릭</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>자동 캡처, 버튼 맞춤, 가리기</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>클릭 한 번으로 내보내기</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / 샤오훙수 긴 이미지</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>동작 기록 시작 (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>3단계 데모 보기</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>손쉬운 사용 및 화면 기록 권한 준비됨</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>이 컴퓨터의 기록 권한이 아직 꺼져 있습니다</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>로컬 온디바이스 모델 사용 가능</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>오프라인 규칙 엔진 사용 가능</translation>
    </message>
</context>
</TS>
