<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>プロジェクトの保存に失敗しました：%1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>直前の編集を取り消しました</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>編集をやり直しました</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>新しい空のチュートリアルを作成しました</translation>
    </message>
    <message>
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>%1 枚のスクリーンショットをディスクに保存できず、復元できません。</translation>
    </message>
    <message>
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>%1 枚のスクリーンショットがまだ「%2」に保存されていません。フォルダーに書き込めることを確認してから終了してください。今もう一度終了すると破棄されます。</translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>プロジェクトを開いています…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>手順リストを読み込んでいます…</translation>
    </message>
    <message>
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>最初のページを高解像度でレンダリング中（全 %1 ステップ）…</translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>サムネイルを生成中 %1 / %2…</translation>
    </message>
    <message>
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>プロジェクト「%1」を開きました（全 %2 ステップ）</translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Linux でローカルプロキシを設定してチュートリアルを書き出す</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Veltrana デモ · 矢印、テキストメモ、手動マスク、4 形式の書き出しに対応</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>「設定」を開いて「ネットワーク」をクリック</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>サイドバーで「ネットワーク」を選び、現在の Wi-Fi 接続の詳細を開きます。</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>API キーのページを開く（機密情報は自動でマスク済み）</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>ローカル OCR がメールアドレスと</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>キーを自動で検出して隠します。拡大鏡も安全です。</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>API Key をコピー</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>「書き出し」をクリックして Markdown / PDF / 縦長画像を作成</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>すべてのレンダリングはこのコンピューター上で行われ、アップロードはゼロ。数秒で高品質な手順書に。</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>ローカル OCR 自動マスク領域</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>3 ステップのデモを読み込みました。矢印やメモ、元に戻す、4 形式の書き出しを試せます</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>デモを読み込んでいます…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>デモのスクリーンショットを描いています…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>デモの %1 枚のスクリーンショットをディスクに保存できませんでした。ディスクの空き容量を確認してください。</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>現在のステップの赤丸の設定と追加の注釈をリセットしました</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>編集可能な枠を作成しました。四隅や四辺をドラッグしてサイズを調整できます</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>現在のステップのボタン枠を取り消しました（Ctrl+Z で元に戻せます）</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>現在のステップの赤枠と赤丸を非表示にしました（右側でいつでも再表示できます）</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>ボタンを検出して枠を合わせました</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>クリック位置に独立したボタンの境界が見つからないため、赤丸のままにしました</translation>
    </message>
</context>
</TS>
