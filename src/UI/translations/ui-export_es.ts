<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Exportar tutorial</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>Se exportará %1 paso</numerusform>
            <numerusform>Se exportarán los %1 pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100 % renderizado sin conexión en este equipo, censuras grabadas de forma irreversible</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Crea un archivo .md y una carpeta de imágenes, listos para pegar en Feishu, Notion, Obsidian o una issue de GitHub</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Todas las imágenes incrustadas en un único archivo HTML: colegas y clientes lo abren con doble clic en el navegador</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>Páginas A4 en alta definición, para archivar SOP, manuales de entrega e imprimir</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>Imagen vertical de 1080 px de ancho con tarjetas redondeadas y sombreadas, ideal para chats de grupo y Xiaohongshu</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>Portada de 1080×1440 y una tarjeta 3:4 por paso, lista para arrastrar a una publicación de Xiaohongshu</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Tema visual</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Añadir cabecera con entorno del sistema y estadísticas (ideal para informes de errores)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Añadir una marca de agua ligera de Veltrana abajo</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>Archivos locales creados: %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Copiar solo Markdown</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Elegir carpeta y exportar</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Exportar aquí</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato de exportación</translation>
    </message>
</context>
</TS>
