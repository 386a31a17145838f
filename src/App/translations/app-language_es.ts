<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>Termina la grabación y luego reinicia para cambiar el idioma.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>Veltrana no puede reiniciarse automáticamente. Ciérralo y vuelve a abrir Veltrana.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana todavía está procesando pasos o exportando. Reinicia cuando termine para cambiar el idioma.</translation>
    </message>
</context>
</TS>
