<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Finish Recording</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Global shortcut Ctrl+Shift+R: start or finish recording from any app</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Pause or resume recording (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Browse or switch local projects (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Set Up Permissions</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Click to see the accessibility and screen recording permission status</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Switch the writing style of the whole tutorial (Standard SOP / Xiaohongshu / Bug Report)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Redact sensitive text, fit button contours or unify styles across all steps</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Preferences, permissions, tour and feedback</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Show or hide the inspector (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>Bug Report</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Writing Style of the Whole Tutorial</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Polish All Steps with the Local On-Device Model</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Rewrite All Steps in the Current Style</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Smart Processing for All Steps</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Find Sensitive Text in All Steps (Email / Phone / Keys)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Fit Button Contours in All Steps</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Redaction Style for All Steps</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Change All to “%1”</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Clear All Automatic Redactions</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Redact Sensitive Text While Recording</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Hide the Main Window When Recording Starts</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow System</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Copy Markdown to Clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Permissions on This Computer</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Interactive Tour…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Send Feedback…</translation>
    </message>
</context>
</TS>
