<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Click any app to add steps</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Recording clicks · Press Ctrl+Shift+R to finish, Ctrl+Shift+P to pause</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Recording finished: %1 step captured</numerusform>
            <numerusform>Recording finished: %1 steps captured</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Recording paused</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Recording clicks again</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>Could not save the screenshot of step %1 to disk. Please check the free disk space.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>%1 Step-by-Step Guide</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 redacted</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>Text recognition failed on the screenshot of %1 step; this step was not redacted automatically</numerusform>
            <numerusform>Text recognition failed on the screenshots of %1 steps; these steps were not redacted automatically</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>Opening a project — start recording once it has opened</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium and programs built on it (such as Electron apps) name no controls by default: start them again with --force-renderer-accessibility so the steps name what you click</translation>
    </message>
</context>
</TS>
