<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>New Blank Tutorial</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Open Local Library…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Copy Markdown to Clipboard</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Quit Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous Step</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next Step</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Tool: Select (Default)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Tool: Red Box / Circle</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Tool: Manual Redaction</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Tool: Draw Arrow</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Tool: Add Text</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Scan All Steps for Sensitive Text (Email / Phone / Keys)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Detect Button Outlines in All Steps</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Insert Text-Only Step</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Delete Current Step</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Zoom In Canvas</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Zoom Out Canvas</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Reset Canvas Zoom</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Hide Inspector</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Show Inspector</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Start Recording (Global Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Finish Recording (Global Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Pause Recording (Global Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Resume Recording (Global Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Hide Main Window While Recording</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>Load 3-Step Demo Tutorial</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Visit the Veltrana Website</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>About Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Finish Recording (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Undo Last Step (%1 Steps)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Open Main Editor</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Local Library</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Permissions</translation>
    </message>
</context>
</TS>
