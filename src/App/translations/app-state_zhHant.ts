<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>儲存專案失敗：%1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>已復原上一步編輯</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>已重做編輯</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>打碼</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>已新建空白教學</translation>
    </message>
    <message>
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>有 %1 張截圖未能儲存到磁碟，已無法復原。</translation>
    </message>
    <message>
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>有 %1 張截圖尚未儲存到「%2」。請確認該資料夾可以寫入後再結束；再次結束將捨棄這些截圖。</translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>正在開啟專案…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>正在讀取步驟清單…</translation>
    </message>
    <message>
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>正在渲染首頁高清畫面（共 %1 步）…</translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>正在產生縮圖 %1 / %2…</translation>
    </message>
    <message>
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>已開啟專案「%1」（共 %2 步）</translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Linux 一鍵設定本機代理與匯出教學</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Veltrana 示範範例 · 支援箭頭標註、文字氣泡、手動打碼與 4 種格式匯出</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>開啟「設定」並點擊「網路」</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>在左側邊欄找到「網路」選項，進入目前 Wi-Fi 連線詳細頁。</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>進入 API 金鑰頁（敏感資訊已自動打碼）</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>本機 OCR 自動辨識電子郵件與</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>金鑰並自動遮擋，局部放大鏡同樣安全。</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>複製 API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>點擊「匯出」產生 Markdown / PDF / 小紅書長圖</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>全部渲染均在本機完成，0 後端上傳，秒出高清圖文說明書。</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>一鍵匯出</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>本機 OCR 自動打碼區</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>已載入 3 步示範教學，可直接體驗箭頭/氣泡標註、復原堆疊與 4 種格式匯出</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>正在載入示範教學…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>正在繪製示範截圖…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>示範教學有 %1 張截圖未能儲存到磁碟，請檢查磁碟空間。</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>已重設目前步驟的紅圈參數與額外標註</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>已建立可編輯輪廓框，可直接拖動四角或四邊調整大小</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>已取消目前步驟的按鈕輪廓框（可按 Ctrl+Z 復原）</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>已隱藏目前步驟的醒目紅框與紅圈（可隨時在右側重新開啟）</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>已智慧辨識並貼合按鈕外框</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>該點擊處未偵測到獨立按鈕邊界，已保留紅圈標註</translation>
    </message>
</context>
</TS>
