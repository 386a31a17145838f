<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>No step selected</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Back to step settings</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Reset this step’s highlight settings and extra annotations</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Step settings</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Click an element in the screenshot for its own settings</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Click highlight and outline</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Drag the 8 handles on the screenshot to resize</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Privacy masking</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Drag on the screenshot to mask an area</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Mask across all steps by text or by fixed position</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Press and drag on the screenshot to draw an arrow</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Text notes</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Double-click a note to edit it, drag to move it</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Button outline</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Classic ring</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Click highlight</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Ring size</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Adjust outline</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Remove outline</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Detect button</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Draw by hand</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Badge and zoom</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Show step number</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Show zoom callout</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Annotations on this step</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Rewrite this step as “%1”</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Step source</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Highlight style</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Fit to the button again</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Remove outline (use a small ring)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Draw an outline by hand</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Drag the 8 handles around the red box on the screenshot to resize it; drag inside it to move it.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Click any button on the screenshot to fit the outline to it.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Collapsed</translation>
    </message>
</context>
</TS>
