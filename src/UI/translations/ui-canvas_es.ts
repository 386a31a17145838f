<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Selecciona un paso a la izquierda</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Título de este paso…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Añade instrucciones o notas (opcional)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Paso anterior (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Paso siguiente (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Paso solo de texto (se exporta como tarjeta de texto aparte)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Paso de texto sin título</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Escribe la explicación o una nota previa de este paso en los campos de arriba.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Cargando la captura del paso %1…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>No se puede leer la captura del paso %1 (el archivo falta o está dañado)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Haz clic en un contorno, ocultación o nota para arrastrarlo; sus ajustes aparecen a la derecha</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Haz clic en cualquier botón de la captura para ajustar su contorno</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Arrastra sobre la captura para marcar la zona a ocultar</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Arrastra sobre la captura para dibujar una flecha</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Haz clic en cualquier punto de la captura para escribir una nota allí</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Alejar (Ctrl+- o pellizcar)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Haz clic para ajustar a la ventana (Ctrl+0) · Pellizca y arrastra en el panel táctil</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Acercar (Ctrl++ o separar los dedos)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Captura de pantalla del paso %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Cuadro de censura %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Eliminar este cuadro de censura (Supr)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Eliminar esta burbuja de texto (Supr)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Doble clic para escribir</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Escribe una nota y pulsa Intro para terminar…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Herramientas del lienzo</translation>
    </message>
</context>
</TS>
