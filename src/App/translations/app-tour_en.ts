<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Step outline and tutorial title</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Current step title and description</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Interactive canvas and automatic red boxes</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Canvas annotation tools</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Context inspector on the right</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Recording, batch actions and export at the top</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>Edit the whole tutorial’s title and subtitle at the top. Below, every step is listed in order: click to switch, reorder, duplicate, delete, or right-click to insert a text-only step.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>The current step’s generated title and description appear here; click to rewrite them. They appear in long images, PDF and Markdown exports too.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>While recording, every clicked button gets a red box and a 2.2x magnifier. Click a red box, redaction or text bubble on the canvas to drag it, or double-click to edit its text.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Switch at any time between select, re-marking the red box, drawing a redaction, arrows and text bubbles (shortcuts Ctrl+1~Ctrl+5); zoom the canvas on the far right.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>The right panel follows what you select on the canvas: set the magnifier’s zoom, switch between pixelate / blur / solid redaction, or redact every match of the same kind in one click.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>“Start Recording (Ctrl+Shift+R)” at the top left records any Linux app at any time; at the top right, switch the writing style, redact all steps, export to 5 formats in one click, and use ⋯ to replay this tour or send feedback.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ switch steps</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Shift+Z undo, redo</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 switch tools</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I show or hide the inspector</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Shift+R start / finish recording</translation>
    </message>
</context>
</TS>
