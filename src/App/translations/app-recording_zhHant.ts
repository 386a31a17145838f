<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>點擊任意軟體自動產生步驟</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>正在記錄點擊 · 隨時按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暫停</translation>
    </message>
    <message>
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>錄製完成，共擷取 %1 個步驟</translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>已暫停記錄</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>已繼續記錄點擊</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>第 %1 步截圖儲存到磁碟失敗，請檢查磁碟空間。</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>%1 操作圖文教學</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · 已遮蔽 %1 處</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>有 %1 個步驟的截圖未能完成文字辨識，這些步驟未自動遮蔽</translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>正在開啟專案，開啟完成後再開始錄製</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium 及以它為基礎的程式（如 Electron 應用程式）預設不公開控制項名稱：請用 --force-renderer-accessibility 參數重新啟動它，步驟才能寫出所點的控制項</translation>
    </message>
</context>
</TS>
