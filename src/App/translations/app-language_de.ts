<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>Bitte erst die Aufnahme beenden und dann neu starten, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>Veltrana kann nicht automatisch neu starten. Bitte Veltrana beenden und erneut öffnen.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana verarbeitet noch Schritte oder exportiert. Bitte danach neu starten, um die Sprache zu wechseln.</translation>
    </message>
</context>
</TS>
