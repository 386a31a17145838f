<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>像平常一樣點完操作，教學就寫好了</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% 本機離線執行 · 自動辨識按鈕輪廓 · 本機 OCR 敏感資訊遮蔽</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>按下 Ctrl+Shift+R 開始</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>主視窗自動隱藏不擋視線</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>正常點擊目標軟體</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>自動擷圖、貼合按鈕、遮蔽</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>一鍵匯出即可使用</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / 小紅書長圖</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>開始記錄操作（Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>先看 3 步示範</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>輔助使用與螢幕錄製權限已就緒</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>尚未開啟本機錄製權限</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>本機端側模型可用</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>離線規則引擎可用</translation>
    </message>
</context>
</TS>
