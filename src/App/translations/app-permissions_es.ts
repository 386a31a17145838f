<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>Reinicia Veltrana cuando termine la grabación.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana aún está procesando un paso o exportando. Reinicia cuando termine.</translation>
    </message>
</context>
</TS>
