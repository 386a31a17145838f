<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Recorrido interactivo</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Bienvenido a Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>¿Quieres hacer el recorrido interactivo de 30 segundos?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>El recorrido resalta en la interfaz real, una a una, la lista de pasos a la izquierda, los recuadros rojos del lienzo, las herramientas de anotación abajo, los ajustes de ocultación a la derecha y la zona de exportación arriba, para que veas de un vistazo para qué sirve cada una.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>Los permisos de grabación aún no están activados en este equipo; al terminar el recorrido podrás configurarlos con un clic.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Omitir recorrido</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Iniciar recorrido</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>La grabación de pantalla y la accesibilidad no están activadas</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Configurar permisos</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Aquí: grabar y abrir la biblioteca de proyectos</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Aquí: estilo, ocultación por lotes, comentarios y exportación</translation>
    </message>
</context>
</TS>
