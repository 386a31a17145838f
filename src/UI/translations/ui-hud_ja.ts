<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>%1 步</source>
        <translation>%1 ステップ</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>直前のステップを取り消す</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>記録を一時停止（Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>記録を再開（Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>完了 Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>記録を一時停止中 · 再生をクリックで再開</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>このコンピューターでキャプチャしてプライバシー情報をスキャン中…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>いつもどおりアプリをクリックするだけでステップが自動作成されます</translation>
    </message>
</context>
</TS>
