<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>請在左側選擇一個步驟</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>輸入這一步的操作標題…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>補充操作說明或注意事項（選填）…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>上一步（Alt+↑）</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>下一步（Alt+↓）</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>純文字說明步驟（匯出時將作為獨立說明卡呈現）</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>未命名說明步驟</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>可直接在上方輸入框編寫本步的說明內容或前置提示。</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>正在載入第 %1 步高清截圖…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>第 %1 步的截圖無法讀取（檔案遺失或已損壞）</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>點選截圖上的紅框、打碼或文字即可拖動調整，右側即時顯示對應設定</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>點擊截圖任意按鈕，自動貼合按鈕輪廓</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>在截圖上按住拖曳框選打碼區域</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>在截圖上按住拖曳拉出醒目箭頭</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>點擊截圖任意位置，原地直接輸入文字氣泡</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1（Ctrl+%2）— %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>縮小（Ctrl+- 或雙指捏合）</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>點擊重設為適應視窗（Ctrl+0）· 支援觸控板雙指縮放與拖動</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>放大（Ctrl++ 或雙指張開）</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>適應</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>第 %1 步截圖</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>打碼框 %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>刪除此打碼框（Delete）</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>刪除此文字氣泡（Delete）</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>按兩下輸入文字</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>輸入說明文字，按 Enter 完成…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>畫布工具</translation>
    </message>
</context>
</TS>
