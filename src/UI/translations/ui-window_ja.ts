<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>インターフェイスの言語を切り替えるために Veltrana を再起動しますか？</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>新しい言語は次回の起動時に反映されます。現在のチュートリアルは先に自動保存されます。</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>プロジェクトを読み込み中…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>ステップとサムネールをデコード中…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>読み込みの進行状況</translation>
    </message>
    <message>
        <source>共 %1 步</source>
        <translation>全 %1 ステップ</translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>ローカル・オフラインの図解チュートリアルツール</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana はすでに実行中です。そのウインドウを前面に表示しました。</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana はすでに実行中ですが応答しません。終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>単一インスタンスの通信路を用意できません（%1）。Veltrana は通常どおり動作しますが、もう一度起動すると 2 つ目のインスタンスが開くことがあります。</translation>
    </message>
</context>
</TS>
