<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>Reinicie o Veltrana quando a gravação terminar.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>O Veltrana ainda está processando uma etapa ou exportando. Reinicie quando terminar.</translation>
    </message>
</context>
</TS>
