<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>インタラクティブツアー</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Veltrana へようこそ</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>30 秒のインタラクティブツアーを見ますか？</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>実際の画面で、左のステップ一覧、キャンバスの赤枠、下部の注釈ツール、右のマスク設定、上部の書き出しエリアを順に強調し、各エリアの役割がひと目でわかります。</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>このコンピュータの記録権限はまだ有効ではありません。ツアーの後、ワンクリックで設定できます。</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>ツアーを始める</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>画面収録とアクセシビリティの権限が未設定です</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>権限を設定</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>ここで記録の開始とプロジェクトライブラリ</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>ここでスタイル・一括マスク・フィードバック・書き出し</translation>
    </message>
</context>
</TS>
