<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Failed to save the project: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Undid the last edit</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Redid the edit</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Redact</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>New blank tutorial created</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>%1 screenshot could not be saved to disk and is lost.</numerusform>
            <numerusform>%1 screenshots could not be saved to disk and are lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 screenshot has not been saved to “%2” yet. Make sure the folder can be written to, then quit; quitting again now discards it.</numerusform>
            <numerusform>%1 screenshots have not been saved to “%2” yet. Make sure the folder can be written to, then quit; quitting again now discards them.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Opening project…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Reading the step list…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Rendering the first page in high resolution (%1 step)…</numerusform>
            <numerusform>Rendering the first page in high resolution (%1 steps)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Generating thumbnail %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Opened project “%1” (%2 step)</numerusform>
            <numerusform>Opened project “%1” (%2 steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Set up a local proxy and export a tutorial on Linux</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Veltrana demo · arrows, text notes, manual redaction and 4 export formats</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>Open “Settings” and click “Network”</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>Find “Network” in the sidebar and open the details of the current Wi-Fi connection.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>Open the API key page (sensitive data redacted automatically)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>Local OCR detects emails and</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>keys and hides them automatically; the zoom callout stays safe too.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>Copy API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Click “Export” to create Markdown / PDF / a long image</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>All rendering happens on this computer, nothing is uploaded: a polished guide in seconds.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Local OCR redaction</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>Loaded the 3-step demo: try arrows and notes, undo and 4 export formats</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Loading the demo…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Drawing the demo screenshots…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>%1 demo screenshots could not be saved to disk. Please check the free disk space.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>Reset the current step's highlight settings and extra annotations</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Created an editable outline; drag its corners or edges to resize it</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>Removed the current step's button outline (press Ctrl+Z to undo)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>Hid the current step's highlight box and ring (turn them back on at the right at any time)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>Detected the button and fitted its outline</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>No separate button found at the click; kept the ring</translation>
    </message>
</context>
</TS>
