<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>螢幕擷取失敗：%1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>找不到點按位置所在的顯示器。</translation>
    </message>
</context>
</TS>
