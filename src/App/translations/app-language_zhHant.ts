<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>錄製結束後再重新啟動以切換語言。</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>無法自動重新啟動，請結束後重新開啟 Veltrana。</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana 仍在處理步驟或匯出，完成後再重新啟動以切換語言。</translation>
    </message>
</context>
</TS>
