<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>步驟大綱與教學標題</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>目前步驟標題與說明</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>互動畫布與自動紅框</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>畫布標註工具列</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>右側情境屬性欄</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>頂部錄製、批次處理與匯出</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>頂部可直接修改整篇教學的標題和副標題；下方依序列出每一步，點擊切換，也支援調整順序、複製、刪除或按右鍵插入純文字步驟。</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>這裡顯示目前步驟自動產生的標題和描述，點擊即可直接改寫；匯出長圖、PDF 或 Markdown 時都會同步顯示。</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>錄製時會自動給點擊的按鈕套上紅框並產生 2.2x 放大鏡。直接點擊畫布裡的紅框、打碼塊或文字氣泡，就能拖動位置或按兩下改字。</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>隨時切換選取、重標紅框、手動框選打碼、畫箭頭和新增文字氣泡（快速鍵 Ctrl+1~Ctrl+5），最右側可以縮放畫布檢視。</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>右側面板會跟著你在畫布選取的元素自動切換：調整放大鏡倍率、切換馬賽克 / 模糊 / 純色打碼，或一鍵將同類敏感資訊全篇批次打碼。</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>左上角「開始記錄（Ctrl+Shift+R）」可隨時錄製任何 Linux 軟體；右上角支援切換文案風格、全篇批次打碼、一鍵匯出 5 種格式，點 ⋯ 還能隨時重看示範或傳送意見回饋。</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ 切換步驟</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Shift+Z 復原重做</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 切換工具</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I 顯示或隱藏屬性欄</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Shift+R 開始 / 完成記錄</translation>
    </message>
</context>
</TS>
