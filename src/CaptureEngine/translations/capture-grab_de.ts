<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>Bildschirmaufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>Der Bildschirm, auf dem geklickt wurde, wurde nicht gefunden.</translation>
    </message>
</context>
</TS>
