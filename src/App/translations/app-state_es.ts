<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>No se pudo guardar el proyecto: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Se deshizo la última edición</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Se rehízo la edición</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>Nuevo tutorial en blanco creado</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>No se pudo guardar %1 captura en el disco y se ha perdido.</numerusform>
            <numerusform>No se pudieron guardar %1 capturas en el disco y se han perdido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 captura aún no se ha guardado en «%2». Comprueba que se puede escribir en la carpeta y sal después; si vuelves a salir ahora, se descartará.</numerusform>
            <numerusform>%1 capturas aún no se han guardado en «%2». Comprueba que se puede escribir en la carpeta y sal después; si vuelves a salir ahora, se descartarán.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Abriendo el proyecto…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Leyendo la lista de pasos…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Renderizando la primera página en alta resolución (%1 paso)…</numerusform>
            <numerusform>Renderizando la primera página en alta resolución (%1 pasos)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Generando miniatura %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Proyecto «%1» abierto (%2 paso)</numerusform>
            <numerusform>Proyecto «%1» abierto (%2 pasos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Configurar un proxy local y exportar un tutorial en Linux</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Demo de Veltrana · flechas, notas, ocultación manual y 4 formatos de exportación</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>Abre «Configuración» y haz clic en «Red»</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>Busca «Red» en la barra lateral y abre los detalles de la conexión Wi-Fi actual.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>Abre la página de claves API (datos sensibles ocultos automáticamente)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>El OCR local detecta correos y</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>claves y los oculta automáticamente; la lupa también es segura.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>Copiar API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Haz clic en «Exportar» para crear Markdown / PDF / imagen larga</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>Todo se renderiza en este equipo, sin subir nada: una guía de calidad en segundos.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Zona ocultada por OCR local</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>Demo de 3 pasos cargada: prueba flechas y notas, deshacer y 4 formatos de exportación</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Cargando la demostración…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Dibujando las capturas de la demostración…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>No se pudieron guardar %1 capturas de la demo. Comprueba el espacio en disco.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>Se restablecieron los ajustes del resaltado y las anotaciones adicionales del paso</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Se creó un contorno editable; arrastra sus esquinas o bordes para cambiar su tamaño</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>Se quitó el contorno del botón del paso (pulsa Ctrl+Z para deshacer)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>Se ocultaron el recuadro y el círculo de resaltado del paso (puedes volver a activarlos a la derecha)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>Se detectó el botón y se ajustó su contorno</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>No se encontró un botón independiente en el clic; se mantiene el círculo</translation>
    </message>
</context>
</TS>
