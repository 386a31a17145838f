<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Esquema de pasos y título del tutorial</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Título y descripción del paso actual</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Lienzo interactivo y recuadros rojos automáticos</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Herramientas de anotación del lienzo</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Inspector contextual a la derecha</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Grabación, acciones por lotes y exportación arriba</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>Arriba puedes editar el título y el subtítulo de todo el tutorial. Debajo aparecen todos los pasos en orden: haz clic para cambiar, reordénalos, duplícalos, elimínalos o inserta un paso solo de texto con el clic derecho.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>Aquí se muestran el título y la descripción generados del paso actual; haz clic para reescribirlos. También aparecen al exportar a imagen larga, PDF o Markdown.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>Al grabar, cada botón pulsado recibe un recuadro rojo y una lupa de 2.2x. Haz clic en un recuadro rojo, un bloque de ocultación o una burbuja de texto del lienzo para arrastrarlo, o doble clic para cambiar el texto.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Cambia cuando quieras entre seleccionar, volver a marcar el recuadro rojo, ocultar a mano, dibujar flechas y añadir burbujas de texto (atajos Ctrl+1~Ctrl+5); a la derecha puedes hacer zoom en el lienzo.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>El panel derecho sigue lo que seleccionas en el lienzo: ajusta el aumento de la lupa, cambia entre pixelado / desenfoque / color sólido u oculta con un clic todos los datos sensibles del mismo tipo.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>«Iniciar grabación (Ctrl+Mayús+R)», arriba a la izquierda, graba cualquier aplicación de Linux en cualquier momento; arriba a la derecha puedes cambiar el estilo del texto, ocultar datos en todos los pasos, exportar a 5 formatos con un clic y, con ⋯, volver a ver este recorrido o enviar comentarios.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ cambiar de paso</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Mayús+Z deshacer, rehacer</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 cambiar de herramienta</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I mostrar u ocultar el inspector</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Mayús+R iniciar / terminar la grabación</translation>
    </message>
</context>
</TS>
