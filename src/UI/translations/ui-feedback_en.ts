<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Bug Report</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Feature Request</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Please describe your feedback in at least 5 characters.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>The contact email doesn't look right. Check it or leave it empty.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Too many submissions. Try again later, or email %1 directly.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>The network is unavailable. Check your connection, or email %1 directly.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>The feedback server can't handle this right now (HTTP %1). Try again later, or email %2 directly.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>The feedback server address setting is invalid. Please email %1 directly.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>Your feedback goes straight to the developer at %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Feedback Type</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>For example: a click in some app didn't catch the button, you'd like a new export setting, or the app crashed…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>Contact email (optional, so we can reply)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>Include app version and Linux system info (no screenshots or private data)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Copy Support Email</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>Email Copied</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Send with Mail App</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Feedback sent. Thank you!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>We've delivered this feedback to %1. If you left an email address, we'll reply soon.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>Couldn't open a mail app. Please email %1 directly.</translation>
    </message>
</context>
</TS>
