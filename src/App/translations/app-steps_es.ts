<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>No se pudo guardar la captura del paso copiado. Comprueba el espacio en disco.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Notas / Requisitos previos</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Añade aquí avisos, atajos de teclado o variables de entorno (se exporta como una tarjeta aparte).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Tarjeta de nota</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Último paso eliminado</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Detectando contornos de botones: paso %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Detección de contornos completada: contorno del botón ajustado en %1 / %2 paso</numerusform>
            <numerusform>Detección de contornos completada: contorno del botón ajustado en %1 / %2 pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Texto del paso generado con «%1»</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>Todos los pasos cambiados a «%1» (%2)</translation>
    </message>
</context>
</TS>
