<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Turn on two permissions on this computer and tutorials write themselves</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana runs 100% offline. Screenshots and control details never leave your computer.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Captures where you click anywhere on screen and reads the name of the clicked button or menu.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Grant Accessibility</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Screen Recording</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Takes a sharp screenshot of the current window the moment you click (the control bar is left out).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Grant Screen Recording</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>Already allowed screen recording, but this isn't green yet?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana connects to the desktop's display service when it starts. Restart with the button on the right to apply it now.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Checking screen recording live…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>Checked again when you return to this window.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Refresh Status</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Get Started</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Set Up Later</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>This is a Wayland session: Veltrana needs an X11 (Xorg) session to capture clicks and screenshots. Switch on the login screen, then open it again.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>The accessibility bus (at-spi2-core) was not found. Install it, then open Veltrana again.</translation>
    </message>
</context>
</TS>
