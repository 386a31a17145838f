<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (副本)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>複製步驟的截圖儲存失敗，請檢查磁碟空間。</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>補充說明 / 前置條件</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>在這裡補充注意事項、快捷鍵提示或環境變數說明（匯出時自動呈現為獨立卡片）。</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>說明卡片</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>已撤銷上一步</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>正在辨識按鈕輪廓 %1 / %2 步…</translation>
    </message>
    <message>
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>全篇按鈕輪廓辨識完成：共貼合 %1 / %2 個步驟的按鈕外框</translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>已使用「%1」產生步驟文案</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>全部步驟已切換為「%1」（%2）</translation>
    </message>
</context>
</TS>
