<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Enter a tutorial title…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Add a subtitle (optional, shown on the cover page)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>No steps yet</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Press Ctrl+Shift+R to start recording
or try the demo on the right</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Text step</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Insert a text-only step</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>New blank tutorial (Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Insert a text note below</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Duplicate this step</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Delete this step</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicate step</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Delete step</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Text-only card</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Move this step up</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Move this step down</translation>
    </message>
</context>
</TS>
