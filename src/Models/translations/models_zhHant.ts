<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>點擊</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>右鍵點擊</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>按兩下</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>按鈕輪廓</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>經典紅圈</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / 金鑰</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>密碼欄位</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>證件 / 卡號</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>手動遮蔽</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>馬賽克</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>純色遮蓋</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>紅底</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>標準 SOP 教學</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>小紅書種草風格</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Bug 重現報告</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown（.md + 圖片）</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>單一檔案 HTML 網頁</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>高畫質分頁 PDF 文件</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>小紅書高畫質長圖（PNG）</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>小紅書 3:4 多圖卡片（PNG）</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>奶油雜誌風</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>極簡純白</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>暗夜極客</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>未命名圖文教學</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>無法建立專案資料夾：%1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>無法儲存步驟圖片：%1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>找不到專案清單檔案：%1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>無法讀取步驟圖片：%1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (副本)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>無法讀取專案清單：%1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>無法儲存專案清單：%1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>無法刪除專案：%1</translation>
    </message>
</context>
</TS>
