<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>Nuevo tutorial en blanco</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Abrir biblioteca local…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Copiar Markdown al portapapeles</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Salir de Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Herramienta: Seleccionar (predeterminada)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Herramienta: Recuadro / círculo rojo</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Herramienta: Ocultar manualmente</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Herramienta: Dibujar flecha</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Herramienta: Añadir texto</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Buscar datos sensibles en todos los pasos (correo / teléfono / claves)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Detectar contornos de botones en todos los pasos</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Insertar paso solo de texto</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Eliminar paso actual</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Ampliar lienzo</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Reducir lienzo</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Restablecer zoom del lienzo</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Ocultar inspector</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Mostrar inspector</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Iniciar grabación (global Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Finalizar grabación (global Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Pausar grabación (global Ctrl+Mayús+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Reanudar grabación (global Ctrl+Mayús+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Ocultar la ventana principal al grabar</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>Cargar tutorial de demostración de 3 pasos</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Visitar el sitio web de Veltrana</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Acerca de Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Finalizar grabación (Ctrl+Mayús+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Deshacer último paso (%1 pasos)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Abrir editor principal</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Biblioteca local</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Permisos</translation>
    </message>
</context>
</TS>
