<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>Starten Sie Veltrana nach dem Ende der Aufnahme neu.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana verarbeitet noch einen Schritt oder exportiert. Starten Sie neu, wenn es fertig ist.</translation>
    </message>
</context>
</TS>
