<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>正在辨識內建敏感詞 %1 / %2 步…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>已%1自動遮蔽 %2（可 Ctrl+Z 還原）</translation>
    </message>
    <message>
        <source>在 %1 个步骤中</source>
        <translation>在 %1 個步驟中</translation>
    </message>
    <message>
        <source>%1 处敏感信息</source>
        <translation>%1 處敏感資訊</translation>
    </message>
    <message>
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>全篇 %1 步未發現新的電子郵件 / 手機號碼 / API Key</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>有 %1 個步驟的截圖未能完成文字辨識，這些步驟未經檢查</translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>全篇搜尋「%1」%2 / %3 步…</translation>
    </message>
    <message>
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>已在 %1 個步驟中自動遮蔽「%2」（共 %3 處 · Ctrl+Z 可還原）</translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>其他步驟未發現文字「%1」</translation>
    </message>
    <message>
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>目前步驟已自動遮蔽 %1 處敏感資訊</translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>目前步驟未發現電子郵件 / 手機號碼 / API Key</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>文字辨識引擎無法使用，請確認已安裝中文與英文辨識資料</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>這一步的截圖無法用於文字辨識</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>文字辨識失敗，請稍後再試</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>全部步驟</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>「%1」步驟</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>已將此遮蔽同步到 %1 個%2（可 Ctrl+Z 還原）</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>其他%1已包含此遮蔽區域，無需重複新增</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>全篇遮蔽已是「%1」樣式</translation>
    </message>
    <message>
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>已將全篇 %1 處遮蔽統一切換為「%2」</translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>已批次清除全篇 %1 處自動遮蔽（保留手動與密碼欄遮蔽，可 Ctrl+Z 還原）</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>目前沒有可清理的自動遮蔽記錄</translation>
    </message>
</context>
</TS>
