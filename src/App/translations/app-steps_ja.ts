<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (コピー)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>複製したステップのスクリーンショットを保存できませんでした。ディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>補足説明 / 前提条件</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>ここに注意事項、ショートカットのヒント、環境変数の説明を追加します（書き出し時は独立したカードになります）。</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>説明カード</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>直前のステップを取り消しました</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>ボタンの輪郭を検出中 %1 / %2 ステップ…</translation>
    </message>
    <message>
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>全体のボタン輪郭検出が完了しました：%1 / %2 ステップのボタン外枠をフィットしました</translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>「%1」でステップの文章を生成しました</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>すべてのステップを「%1」に切り替えました（%2）</translation>
    </message>
</context>
</TS>
