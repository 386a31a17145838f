<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>収録が終わってから Veltrana を再起動してください。</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana はまだステップの処理または書き出し中です。完了してから再起動してください。</translation>
    </message>
</context>
</TS>
