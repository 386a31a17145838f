<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Attiva due autorizzazioni su questo computer e i tutorial si creano da soli</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana funziona al 100% offline. Screenshot e dati dei controlli non lasciano mai il tuo computer.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Rileva dove fai clic sullo schermo e legge il nome del pulsante o del menu cliccato.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Autorizza accessibilità</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Registrazione schermo</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Scatta un'immagine nitida della finestra attuale al momento del clic (esclusa la barra di controllo).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Autorizza registrazione</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Autorizzato</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>Hai già consentito la registrazione dello schermo ma qui non è ancora verde?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana si collega al servizio di visualizzazione del desktop all'avvio. Riavvia con il pulsante a destra per applicarlo subito.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Verifica in tempo reale della registrazione schermo…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>Le autorizzazioni vengono ricontrollate quando torni a questa finestra.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Configura più tardi</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>Questa è una sessione Wayland: Veltrana ha bisogno di una sessione X11 (Xorg) per rilevare clic e screenshot. Cambia sessione nella schermata di accesso e riaprilo.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>Il bus di accessibilità (at-spi2-core) non è stato trovato. Installalo e riapri Veltrana.</translation>
    </message>
</context>
</TS>
