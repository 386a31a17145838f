<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>このコンピュータで2つの権限をオンにするだけで、チュートリアルが自動で作成されます</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana は 100% オフラインで動作し、スクリーンショットやコントロールの情報がコンピュータの外に出ることはありません。</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>アクセシビリティ（Accessibility）</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>画面上のどこでもクリック位置を取得し、クリックしたボタンやメニューの名前を読み取ります。</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>アクセシビリティを許可</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>画面収録（Screen Recording）</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>クリックした瞬間に現在のウインドウを高画質で撮影します（コントロールバーは自動で除外）。</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>画面収録を許可</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>画面収録を許可したのに、まだ緑になりませんか？</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana は起動時にデスクトップの表示サービスに接続します。右のボタンで再起動するとすぐに反映されます。</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>画面収録の権限をリアルタイムで確認しています…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>このウインドウに戻ると、許可の状態が自動で確認されます。</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>使い始める</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>あとで設定</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>現在は Wayland セッションです。Veltrana がクリックとスクリーンショットを取得するには X11（Xorg）セッションが必要です。ログイン画面で切り替えてから開き直してください。</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>アクセシビリティバス（at-spi2-core）が見つかりません。インストールしてから Veltrana を開き直してください。</translation>
    </message>
</context>
</TS>
