<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>録画が終わってから再起動して言語を切り替えてください。</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>自動で再起動できません。Veltrana を終了してから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana はステップの処理または書き出しの途中です。完了してから再起動して言語を切り替えてください。</translation>
    </message>
</context>
</TS>
