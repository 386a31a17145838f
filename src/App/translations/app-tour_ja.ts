<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>ステップ一覧とチュートリアルのタイトル</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>現在のステップのタイトルと説明</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>インタラクティブなキャンバスと自動の赤枠</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>キャンバスの注釈ツールバー</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>右側のコンテキストインスペクタ</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>上部の記録・一括処理・書き出し</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>上部でチュートリアル全体のタイトルとサブタイトルを直接編集できます。下には各ステップが順に並び、クリックで切り替え、並べ替え・複製・削除、右クリックでテキストのみのステップを挿入できます。</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>現在のステップの自動生成されたタイトルと説明がここに表示され、クリックするとそのまま書き換えられます。長い画像、PDF、Markdown の書き出しにも反映されます。</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>記録中はクリックしたボタンに自動で赤枠が付き、2.2x の拡大鏡が作られます。キャンバス上の赤枠、マスク、テキストの吹き出しをクリックするとドラッグで移動でき、ダブルクリックで文字を編集できます。</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>選択、赤枠の付け直し、手動のマスク、矢印、テキストの吹き出しをいつでも切り替えられます（ショートカット Ctrl+1~Ctrl+5）。右端ではキャンバスを拡大縮小できます。</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>右側のパネルはキャンバスで選んだ要素に合わせて自動で切り替わります。拡大鏡の倍率調整、モザイク / ぼかし / 塗りつぶしの切り替え、同じ種類の機密情報を全ステップで一括マスクできます。</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>左上の「記録を開始（Ctrl+Shift+R）」でいつでも Linux のどのアプリも記録できます。右上では文章のスタイル切り替え、全体の一括マスク、5 種類の形式へのワンクリック書き出しができ、⋯ からこのツアーの再表示やフィードバックの送信もできます。</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ ステップ切り替え</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Shift+Z 取り消し・やり直し</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 ツール切り替え</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I インスペクタの表示切り替え</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Shift+R 記録の開始 / 完了</translation>
    </message>
</context>
</TS>
