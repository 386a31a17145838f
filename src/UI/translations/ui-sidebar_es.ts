<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Escribe el título del tutorial…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Añadir un subtítulo (opcional, se muestra en la portada)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>Aún no hay pasos</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Pulsa Ctrl+Mayús+R para grabar
o prueba la demo de la derecha</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Paso de texto</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Insertar un paso solo de texto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>Nuevo tutorial en blanco (Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Insertar una nota de texto debajo</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Duplicar este paso</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Eliminar este paso</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicar paso</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Eliminar paso</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Tarjeta solo de texto</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Subir este paso</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Bajar este paso</translation>
    </message>
</context>
</TS>
