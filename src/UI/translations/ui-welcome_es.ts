<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Haz clic como siempre y el tutorial se escribe solo</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100 % local y sin conexión · Contornos de botones automáticos · Ocultación OCR local de datos sensibles</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Pulsa Ctrl+Mayús+R para empezar</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>La ventana principal se oculta sola</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Usa la app como siempre</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Capturas, contornos, ocultación</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Exporta con un clic</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / imagen larga de Xiaohongshu</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Iniciar grabación (Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>Ver una demo de 3 pasos</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Accesibilidad y grabación de pantalla listas</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>Los permisos de grabación aún no están activados</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Modelo local en el dispositivo disponible</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Motor de reglas sin conexión disponible</translation>
    </message>
</context>
</TS>
