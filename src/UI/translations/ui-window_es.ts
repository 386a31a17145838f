<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>¿Reiniciar Veltrana para cambiar el idioma de la interfaz?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>El nuevo idioma se aplicará la próxima vez que abras la app. El tutorial actual se guarda antes automáticamente.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Cargando proyecto…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Decodificando pasos y miniaturas…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Progreso de carga</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Herramienta local y sin conexión de tutoriales ilustrados</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana ya se está ejecutando; se ha traído su ventana al frente.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana ya se está ejecutando pero no responde. Ciérralo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>No se puede establecer el canal de instancia única (%1). Veltrana funciona con normalidad, pero al iniciarlo de nuevo puede abrirse una segunda instancia.</translation>
    </message>
</context>
</TS>
