<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Right-click</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Button Outline</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Classic Red Circle</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone Number</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / Secret Key</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Password Field</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>ID / Card Number</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Manual Redaction</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Pixelate</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Gaussian Blur</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Solid Block</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Standard SOP Guide</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Xiaohongshu Recommendation Style</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Bug Reproduction Report</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + images)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>Single-File HTML Page</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>High-Resolution Paged PDF</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Xiaohongshu HD Long Image (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Xiaohongshu 3:4 Card Set (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Warm Editorial</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Crisp Minimal</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Midnight Tech</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Untitled Tutorial</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>Couldn’t create the project folder: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>Couldn’t save the step image: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>Project manifest not found: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>Couldn’t read the step image: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (Copy)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>Couldn’t read the project manifest: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>Couldn’t save the project manifest: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>Couldn’t delete the project: %1</translation>
    </message>
</context>
</TS>
