<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>開啟兩項本機權限即可自動產生教學</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana 100% 離線執行，截圖與控制項資訊絕不離開你的電腦。</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>輔助使用（Accessibility）</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>用於擷取全域滑鼠點按位置，並讀取被點按的按鈕／選單名稱。</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>前往授權輔助使用</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>螢幕錄製（Screen Recording）</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>用於在點按瞬間擷取目前視窗的高畫質畫面（自動排除控制列）。</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>前往授權螢幕錄製</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>已經允許螢幕錄製，但這裡仍未變綠？</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana 在啟動時連接桌面的顯示服務，點右側按鈕一鍵重新啟動即可立即生效。</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>立即重新啟動生效</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>正在即時檢測螢幕錄製權限…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>授權狀態會在切回視窗時自動檢測。</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>即時重新整理狀態</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>稍後設定</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>目前是 Wayland 工作階段：Veltrana 需要 X11（Xorg）工作階段才能擷取點按與截圖，請在登入畫面切換後重新開啟。</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>找不到輔助使用匯流排（at-spi2-core），請安裝後重新開啟 Veltrana。</translation>
    </message>
</context>
</TS>
