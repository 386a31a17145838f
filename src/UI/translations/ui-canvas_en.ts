<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Select a step on the left</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Title of this step…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Add instructions or notes (optional)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Previous step (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Next step (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Text-only step (exported as a separate text card)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Untitled text step</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Write this step's explanation or a preliminary note in the fields above.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Loading the full screenshot of step %1…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>The screenshot of step %1 cannot be read (the file is missing or damaged)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Click a contour, redaction or note on the screenshot to drag it; its settings appear on the right</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Click any button on the screenshot to fit its contour</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Drag on the screenshot to mark an area to redact</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Drag on the screenshot to draw a highlight arrow</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Click anywhere on the screenshot to type a note bubble there</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Zoom out (Ctrl+- or pinch)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Click to fit the window (Ctrl+0) · Pinch and drag on the touchpad to zoom and move</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Zoom in (Ctrl++ or spread)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Screenshot of step %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Redaction box %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Delete this redaction box (Delete)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Delete this text bubble (Delete)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Double-click to type</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Type a note, press Enter to finish…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Canvas tools</translation>
    </message>
</context>
</TS>
