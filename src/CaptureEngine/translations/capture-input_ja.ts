<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>capture</name>
    <message>
        <source>无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。</source>
        <translation>グローバルクリック監視（XInput2）を作成できませんでした。X11 のデスクトップセッションで実行していることを確認してください。</translation>
    </message>
</context>
</TS>
