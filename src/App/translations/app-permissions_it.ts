<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>Riavvia Veltrana al termine della registrazione.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana sta ancora elaborando un passaggio o esportando. Riavvia quando ha finito.</translation>
    </message>
</context>
</TS>
