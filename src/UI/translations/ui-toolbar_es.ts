<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Finalizar grabación</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Atajo global Ctrl+Mayús+R: inicia o finaliza la grabación desde cualquier app</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Pausar o reanudar la grabación (Ctrl+Mayús+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Explorar o cambiar de proyecto local (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Configurar permisos</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Haz clic para ver el estado de los permisos de accesibilidad y grabación de pantalla</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Rehacer (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Cambiar el estilo de redacción de todo el tutorial (SOP estándar / Xiaohongshu / Informe de error)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Ocultar texto sensible, ajustar contornos de botones o unificar estilos en todos los pasos</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Preferencias, permisos, recorrido y comentarios</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Mostrar u ocultar el inspector (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Estilo de redacción del tutorial</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Pulir todo con el modelo local en el dispositivo</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Reescribir todos los pasos en el estilo actual</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Procesamiento inteligente de todos los pasos</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Detectar texto sensible en todos los pasos (correo / teléfono / claves)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Ajustar contornos de botones en todos los pasos</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Estilo de ocultación para todos los pasos</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Cambiar todo a «%1»</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Borrar todas las ocultaciones automáticas</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Ocultar texto sensible automáticamente al grabar</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Ocultar la ventana principal al empezar a grabar</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Copiar Markdown al portapapeles (Ctrl+Mayús+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Permisos en este equipo</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Recorrido interactivo…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Enviar comentarios…</translation>
    </message>
</context>
</TS>
