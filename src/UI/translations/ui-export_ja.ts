<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>図解チュートリアルを書き出す</translation>
    </message>
    <message>
        <source>将导出全部 %1 个步骤</source>
        <translation>全 %1 ステップを書き出します</translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100% このコンピュータでオフライン描画、プライバシーのマスクは元に戻せない形で焼き込み</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>.md ファイルと画像フォルダを作成。Feishu、Notion、Obsidian、GitHub Issue にそのまま貼り付けられます</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>すべての画像を 1 つの HTML ファイルに埋め込み。同僚や顧客はダブルクリックするだけでブラウザで見られます</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>A4 高解像度のベクターページ組版。標準 SOP の保管、納品マニュアル、印刷に最適</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>幅 1080px の縦長高解像度画像。角丸と影付きのカードで、WeChat グループや小紅書でひと目で分かります</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>1080×1440 の表紙＋ステップごとの 3:4 画像セット。そのまま小紅書の投稿にドラッグできます</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>ビジュアルテーマ</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>システム環境とステップ統計のヘッダーを追加（バグ再現レポート向け）</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>下部に Veltrana の薄い透かしを追加</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>%1 個のローカルファイルを作成しました</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Markdown のみコピー</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>保存先を選んで書き出す</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>書き出し中…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>ここに書き出す</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>書き出し形式</translation>
    </message>
</context>
</TS>
