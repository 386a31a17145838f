<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>왼쪽에서 단계를 선택하세요</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>이 단계의 제목 입력…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>설명이나 주의 사항 추가(선택)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>이전 단계(Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>다음 단계(Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>텍스트 전용 단계(내보낼 때 별도 설명 카드로 표시)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>제목 없는 설명 단계</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>위 입력란에 이 단계의 설명이나 사전 안내를 바로 작성할 수 있습니다.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>%1단계 고해상도 스크린샷을 불러오는 중…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>%1단계 스크린샷을 읽을 수 없습니다(파일이 없거나 손상됨)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>스크린샷의 윤곽, 가림 또는 텍스트를 클릭해 드래그로 조정하면 오른쪽에 설정이 표시됩니다</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>스크린샷의 버튼을 클릭하면 버튼 윤곽에 자동으로 맞춥니다</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>스크린샷에서 드래그하여 가릴 영역을 선택하세요</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>스크린샷에서 드래그하여 강조 화살표를 그리세요</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>스크린샷의 원하는 위치를 클릭해 바로 말풍선을 입력하세요</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1(Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>축소(Ctrl+- 또는 핀치)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>클릭하면 창에 맞춤(Ctrl+0) · 터치패드 핀치 확대/축소와 드래그 지원</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>확대(Ctrl++ 또는 벌리기)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>%1단계 스크린샷</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>가림 상자 %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>이 가림 상자 삭제(Delete)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>이 말풍선 삭제(Delete)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>두 번 클릭하여 입력</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>설명을 입력하고 Enter로 완료…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>캔버스 도구</translation>
    </message>
</context>
</TS>
