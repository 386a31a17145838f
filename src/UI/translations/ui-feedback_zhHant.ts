<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>問題回報</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>功能建議</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>使用諮詢</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>請至少輸入 5 個字描述你的回饋內容。</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>聯絡信箱格式不太正確，請檢查或留空。</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>提交過於頻繁，請稍後再試，或直接寄信至 %1。</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>目前網路無法使用，請檢查連線狀態，或直接寄信至 %1。</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>回饋伺服器暫時無法處理（HTTP %1），請稍後再試，或直接寄信至 %2。</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>回饋伺服器位址設定無效，請直接寄信至 %1。</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>傳送回饋與建議</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>你的回饋會直接傳送到開發者信箱 %1。</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>回饋類型</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>詳細描述</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>例如：在某個軟體裡點擊沒有抓到按鈕、希望新增某項匯出設定，或遇到了閃退問題…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>聯絡信箱（選填，方便回覆你）</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>附帶軟體版本與 Linux 環境資訊（不含截圖或隱私資料）</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>複製支援信箱</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>已複製信箱</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>用郵件 App 傳送</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>傳送回饋</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>正在傳送…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>回饋已傳送，感謝你！</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>我們已將這則回饋送達 %1。如果你留下了信箱，我們會盡快回覆你。</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>未能開啟郵件 App，請直接寄信至 %1。</translation>
    </message>
</context>
</TS>
