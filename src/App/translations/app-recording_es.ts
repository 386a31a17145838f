<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Haz clic en cualquier app para crear pasos automáticamente</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Grabando clics · Pulsa Ctrl+Mayús+R para terminar, Ctrl+Mayús+P para pausar</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Grabación terminada: %1 paso capturado</numerusform>
            <numerusform>Grabación terminada: %1 pasos capturados</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Grabando clics de nuevo</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>No se pudo guardar en el disco la captura del paso %1. Comprueba el espacio libre en disco.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>Guía paso a paso de %1</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 ocultos</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>El reconocimiento de texto falló en la captura de %1 paso; ese paso no se ocultó automáticamente</numerusform>
            <numerusform>El reconocimiento de texto falló en las capturas de %1 pasos; esos pasos no se ocultaron automáticamente</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>Abriendo un proyecto: empieza a grabar cuando se haya abierto</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium y los programas basados en él (como las apps de Electron) no dan nombre a sus controles de forma predeterminada: vuelve a iniciarlos con --force-renderer-accessibility para que los pasos indiquen dónde haces clic</translation>
    </message>
</context>
</TS>
