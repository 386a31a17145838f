<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>錄製結束後再重新啟動 Veltrana。</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana 仍在處理步驟或匯出，完成後再重新啟動。</translation>
    </message>
</context>
</TS>
