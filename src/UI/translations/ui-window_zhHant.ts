<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>重新啟動 Veltrana 以切換介面語言？</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>新語言會在下次開啟時生效。目前的教學會先自動儲存。</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>正在處理</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>正在載入專案…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>正在解碼步驟與縮圖…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>載入進度</translation>
    </message>
    <message>
        <source>共 %1 步</source>
        <translation>共 %1 步</translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>本機離線圖文教學工具</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana 已在執行，已切換到它的視窗。</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana 已在執行，但沒有回應。請關閉它後再試。</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>無法建立單一實例通道（%1）。Veltrana 照常執行，但再次啟動時可能開啟第二個實例。</translation>
    </message>
</context>
</TS>
