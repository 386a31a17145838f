<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>互動介面示範</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>歡迎使用 Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>要進入 30 秒互動介面示範嗎？</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>示範會在真實介面上逐一標示左側步驟欄、畫布紅框、底部標註工具、右側打碼屬性和頂部匯出區，帶你一眼看懂每個區域的用途。</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>本機錄製權限尚未開啟，示範結束後可一鍵前往設定。</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>略過示範</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>進入互動示範</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>尚未開啟螢幕錄製與輔助使用權限</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>前往設定權限</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>這裡開始記錄與開啟專案庫</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>這裡切換風格、批次打碼、回饋與匯出</translation>
    </message>
</context>
</TS>
