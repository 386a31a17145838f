<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>Ningún paso seleccionado</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Volver a los ajustes del paso</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Restablecer el resaltado y las anotaciones extra de este paso</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Ajustes del paso</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Haz clic en un elemento de la captura para ver sus ajustes</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Resaltado del clic y contorno</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Arrastra los 8 tiradores para cambiar el tamaño</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Ocultación de privacidad</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Arrastra sobre la captura para ocultar una zona</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Oculta en todos los pasos por texto o posición fija</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Mantén pulsado y arrastra para dibujar una flecha</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Notas de texto</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Haz doble clic en una nota para editarla, arrástrala para moverla</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Círculo clásico</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Resaltado del clic</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Tamaño del círculo</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Ajustar contorno</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Quitar contorno</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Detectar botón</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Dibujar a mano</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Insignia y lupa</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Mostrar número de paso</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Mostrar lupa</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Anotaciones de este paso</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Reescribir este paso como «%1»</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Origen del paso</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Estilo de resaltado</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Volver a ajustar al botón</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Quitar contorno (usar un círculo)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Dibujar un contorno a mano</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Arrastra los 8 tiradores del recuadro rojo para cambiar su tamaño; arrastra el interior para moverlo.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Haz clic en cualquier botón de la captura para ajustar el contorno.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>已选中：%1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Texto reconocido en el recuadro: «%1»</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Estilo de ocultación</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Aplicar a todo el tutorial</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>Ocultar «%1» en todos los pasos</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Buscar por texto: encuentra «%1» en todos los pasos y lo oculta, aunque cambie de lugar</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Ocultar esta posición en todos los pasos</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Aplica esta ocultación en la misma posición de la pantalla de cada paso (avatares, barras laterales, esquinas fijas)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Eliminar esta ocultación</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Mantén pulsado y arrastra sobre la captura para dibujar una ocultación; luego aplícala aquí a todo el tutorial con un clic.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Detectar texto sensible en este paso (correo / teléfono / claves)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>Todas las ocultaciones de este paso (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Escribe el texto…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Estilo de color</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Mantén pulsado y arrastra sobre la captura para dibujar una flecha resaltada con borde blanco que se ve sobre cualquier fondo.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Flechas de este paso (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Flecha #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>Esta es una tarjeta solo de texto: edita su título y texto en la parte superior del lienzo; se maqueta automáticamente al exportar.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Eliminar esta tarjeta de texto</translation>
    </message>
</context>
</TS>
