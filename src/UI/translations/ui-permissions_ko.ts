<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>이 컴퓨터에서 두 가지 권한만 켜면 튜토리얼이 자동으로 만들어집니다</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana는 100% 오프라인으로 실행되며, 스크린샷과 컨트롤 정보는 절대 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>손쉬운 사용(Accessibility)</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>화면 어디서든 클릭 위치를 포착하고 클릭한 버튼/메뉴 이름을 읽습니다.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>손쉬운 사용 허용</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>화면 기록(Screen Recording)</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>클릭하는 순간 현재 창을 고화질로 캡처합니다(컨트롤 바는 자동 제외).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>화면 기록 허용</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>화면 기록을 허용했는데 아직 초록색이 아닌가요?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana는 시작할 때 데스크톱 디스플레이 서비스에 연결됩니다. 오른쪽 버튼으로 다시 시작하면 바로 적용됩니다.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>화면 기록 권한을 실시간으로 확인하는 중…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>이 창으로 돌아오면 권한 상태를 자동으로 확인합니다.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>나중에 설정</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>현재 Wayland 세션입니다. Veltrana가 클릭과 스크린샷을 캡처하려면 X11(Xorg) 세션이 필요합니다. 로그인 화면에서 전환한 뒤 다시 여세요.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>접근성 버스(at-spi2-core)를 찾을 수 없습니다. 설치한 뒤 Veltrana를 다시 여세요.</translation>
    </message>
</context>
</TS>
