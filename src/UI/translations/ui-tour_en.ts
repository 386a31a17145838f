<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Interactive tour</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Welcome to Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>Take the 30-second interactive tour?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>The tour highlights the real interface one area at a time: the step list on the left, the canvas’s red boxes, the annotation tools at the bottom, the redaction settings on the right and the export area at the top, so you see at a glance what each one does.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>Recording permissions are not enabled on this computer yet; after the tour you can set them up in one click.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Skip Tour</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Start Tour</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>Screen recording and accessibility are not enabled</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Set Up Permissions</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Start recording and open the project library here</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Style, batch redaction, feedback and export here</translation>
    </message>
</context>
</TS>
