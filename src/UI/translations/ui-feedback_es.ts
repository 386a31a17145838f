<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Describe tus comentarios con al menos 5 caracteres.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>El correo de contacto no parece correcto. Revísalo o déjalo vacío.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Demasiados envíos. Inténtalo más tarde o escribe directamente a %1.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>La red no está disponible. Comprueba tu conexión o escribe directamente a %1.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>El servidor de comentarios no puede procesarlo ahora (HTTP %1). Inténtalo más tarde o escribe directamente a %2.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>La dirección configurada del servidor de comentarios no es válida. Escribe directamente a %1.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>Tus comentarios llegan directamente al desarrollador en %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Tipo de comentario</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>Por ejemplo: un clic en alguna aplicación no capturó el botón, te gustaría un nuevo ajuste de exportación o la aplicación se cerró de golpe…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>Correo de contacto (opcional, para responderte)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>Incluir versión de la app e información de Linux (sin capturas ni datos privados)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Copiar correo de soporte</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>Correo copiado</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Enviar con la app de correo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Comentarios enviados. ¡Gracias!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>Hemos entregado estos comentarios a %1. Si dejaste un correo, te responderemos pronto.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>No se pudo abrir una app de correo. Escribe directamente a %1.</translation>
    </message>
</context>
</TS>
