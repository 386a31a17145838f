<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>画面の取り込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>クリックした位置のディスプレイが見つかりません。</translation>
    </message>
</context>
</TS>
