<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Export Tutorial</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>%1 step will be exported</numerusform>
            <numerusform>All %1 steps will be exported</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100% rendered offline on this computer, redactions burned in for good</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Creates a .md file and an image folder, ready to paste into Feishu, Notion, Obsidian or a GitHub issue</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Every image embedded in one HTML file: colleagues and clients just double-click to open it in a browser</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>A4 pages in high resolution, for standard SOP archives, handover manuals and printing</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>A portrait image 1080 px wide with rounded, shadowed cards, made for group chats and Xiaohongshu at a glance</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>1080×1440 cover plus one 3:4 card per step, ready to drop into a Xiaohongshu post</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Visual theme</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Add a system and step statistics header (good for bug reports)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Add a light Veltrana watermark at the bottom</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>Local files created: %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Copy Markdown only</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Choose Folder and Export</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Export Here</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Export format</translation>
    </message>
</context>
</TS>
