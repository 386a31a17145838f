<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>No se pudo capturar la pantalla: %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>No se encontró la pantalla donde se hizo clic.</translation>
    </message>
</context>
</TS>
