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
        <translation>Outline</translation>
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
    <message>
        <source>已选中：%1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Text found in the box: “%1”</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Mask style</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Apply to the whole tutorial</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>Mask “%1” in every step</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Search by text: finds “%1” in every step and masks it, wherever it moved</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Mask this position in every step</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Applies this mask at the same position on every step’s screen (for avatars, sidebars, fixed corners)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Delete this mask</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Press and drag on the screenshot to draw a mask; then apply it to the whole tutorial here in one click.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Find sensitive text in this step (email / phone / keys)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>All masks in this step (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Note text</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Enter the note text…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Colour style</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Press and drag on the screenshot to draw a highlighted arrow with a white edge that stays visible on any background.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Arrows in this step (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Arrow #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>This is a text-only card: edit its title and text at the top of the canvas; it is laid out automatically on export.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Delete this text card</translation>
    </message>
</context>
</TS>
