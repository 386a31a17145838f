<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Click through your task as usual, and the tutorial writes itself</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% local and offline · Automatic button contours · Local OCR redaction of sensitive text</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Press Ctrl+Shift+R to start</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>The main window steps out of the way</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Click through the app as usual</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Screenshots, contours, redaction</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Export in one click</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / Xiaohongshu long image</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Start Recording (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>See a 3-Step Demo</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Accessibility and screen recording are ready</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>Recording permissions are not on yet</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Local on-device model available</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Offline rule engine available</translation>
    </message>
</context>
</TS>
