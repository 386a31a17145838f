<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>匯出圖文教學</translation>
    </message>
    <message>
        <source>将导出全部 %1 个步骤</source>
        <translation>將匯出全部 %1 個步驟</translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100% 本機離線算繪，隱私遮蓋不可逆燒錄</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>產生 .md 文件與圖片目錄，直接貼入飛書、Notion、Obsidian 或 GitHub Issue</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>圖片全部內嵌為單一 HTML 檔案，傳給同事／客戶按兩下即可在瀏覽器中檢視</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>A4 高畫質向量分頁排版，適合標準 SOP 歸檔、交付手冊與列印</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>寬 1080px 直式高畫質長圖，自帶圓角陰影卡片，適合微信群組與小紅書一圖看懂</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>1080×1440 封面＋分步 3:4 多圖套圖，直接拖入小紅書發布圖文筆記</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>排版視覺主題</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>附加系統環境與步驟統計標頭（適合 Bug 重現報告）</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>附加底部 Veltrana 淺浮水印</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>已成功產生 %1 個本機檔案</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>在檔案管理員中檢視</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>僅拷貝 Markdown</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>選擇儲存位置並匯出</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>正在匯出…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>匯出到此處</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>匯出格式</translation>
    </message>
</context>
</TS>
