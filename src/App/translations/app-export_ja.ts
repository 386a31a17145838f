<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>已复制 Markdown 大纲到剪贴板</source>
        <translation>Markdown のアウトラインをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>导出成功（%1）</source>
        <translation>書き出しました（%1）</translation>
    </message>
    <message>
        <source>导出完成，但第 %1 步的截图无法读取，已导出为无图步骤</source>
        <translation>書き出しは完了しましたが、ステップ %1 のスクリーンショットを読み込めなかったため、画像なしで書き出しました</translation>
    </message>
    <message>
        <source>导出完成，但以下文件未能生成：%1</source>
        <translation>書き出しは完了しましたが、次のファイルを作成できませんでした：%1</translation>
    </message>
</context>
</TS>
