<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>Restart Veltrana to switch the interface language?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>The new language takes effect the next time Veltrana opens. The current tutorial is saved first.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Loading project…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Decoding steps and thumbnails…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Loading progress</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Local, offline illustrated tutorial tool</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana is already running; its window was brought forward.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana is already running but does not answer. Quit it and try again.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>The single-instance channel cannot be set up (%1). Veltrana runs as usual, but starting it again may open a second instance.</translation>
    </message>
</context>
</TS>
