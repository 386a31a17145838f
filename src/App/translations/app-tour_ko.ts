<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>단계 목록과 튜토리얼 제목</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>현재 단계 제목과 설명</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>인터랙티브 캔버스와 자동 빨간 상자</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>캔버스 주석 도구 막대</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>오른쪽 상황별 속성 패널</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>상단의 기록, 일괄 처리와 내보내기</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>상단에서 튜토리얼 전체의 제목과 부제목을 바로 수정할 수 있습니다. 아래에는 모든 단계가 순서대로 나열되며, 클릭해 전환하고 순서 변경, 복제, 삭제하거나 오른쪽 클릭으로 텍스트 전용 단계를 삽입할 수 있습니다.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>현재 단계의 자동 생성된 제목과 설명이 여기에 표시되며, 클릭하면 바로 고쳐 쓸 수 있습니다. 긴 이미지, PDF, Markdown으로 내보낼 때도 함께 표시됩니다.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>기록 중에는 클릭한 버튼에 자동으로 빨간 상자가 씌워지고 2.2x 돋보기가 만들어집니다. 캔버스의 빨간 상자, 가림 상자, 텍스트 말풍선을 클릭하면 드래그로 옮기거나 더블클릭으로 글자를 고칠 수 있습니다.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>선택, 빨간 상자 다시 표시, 직접 가리기, 화살표, 텍스트 말풍선 추가를 언제든 전환할 수 있습니다(단축키 Ctrl+1~Ctrl+5). 맨 오른쪽에서 캔버스를 확대/축소할 수 있습니다.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>오른쪽 패널은 캔버스에서 선택한 요소에 따라 자동으로 바뀝니다. 돋보기 배율 조정, 모자이크 / 흐림 / 단색 가리기 전환, 같은 종류의 민감한 정보를 전체 일괄로 가릴 수 있습니다.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>왼쪽 위의 “기록 시작(Ctrl+Shift+R)”으로 언제든 모든 Linux 앱을 기록할 수 있습니다. 오른쪽 위에서는 문구 스타일 전환, 전체 일괄 가리기, 5가지 형식으로 한 번에 내보내기를 할 수 있고, ⋯ 에서 이 둘러보기를 다시 보거나 피드백을 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ 단계 전환</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Shift+Z 실행 취소·다시 실행</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 도구 전환</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I 속성 패널 표시/숨기기</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Shift+R 기록 시작 / 완료</translation>
    </message>
</context>
</TS>
