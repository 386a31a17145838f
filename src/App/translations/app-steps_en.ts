<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>Could not save the screenshot of the copied step. Please check the disk space.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Notes / Prerequisites</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Add notes, shortcut tips or environment variables here (exported as a separate card).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Note card</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Last step removed</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Detecting button outlines: step %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Button outline detection finished: fitted the button outline in %1 / %2 step</numerusform>
            <numerusform>Button outline detection finished: fitted the button outline in %1 / %2 steps</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Step text written with “%1”</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>All steps switched to “%1” (%2)</translation>
    </message>
</context>
</TS>
