<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Activa dos permisos en este equipo y los tutoriales se crean solos</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>Veltrana funciona 100 % sin conexión. Las capturas y los datos de los controles nunca salen de tu equipo.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Captura dónde haces clic en la pantalla y lee el nombre del botón o menú pulsado.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Autorizar accesibilidad</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Toma una captura nítida de la ventana actual en el momento del clic (sin la barra de control).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Autorizar grabación</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Autorizado</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>¿Ya permitiste la grabación de pantalla y aquí aún no está en verde?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>Veltrana se conecta al servicio de pantalla del escritorio al iniciarse. Reinicia con el botón de la derecha para aplicarlo ya.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Comprobando la grabación de pantalla en directo…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>Los permisos se vuelven a comprobar al volver a esta ventana.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Configurar más tarde</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>Esta es una sesión Wayland: Veltrana necesita una sesión X11 (Xorg) para capturar clics y pantallas. Cambia en la pantalla de inicio de sesión y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>No se encontró el bus de accesibilidad (at-spi2-core). Instálalo y vuelve a abrir Veltrana.</translation>
    </message>
</context>
</TS>
