<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>ボタンの輪郭</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>クラシックな赤丸</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>トークン / シークレットキー</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>パスワード欄</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>身分証 / カード番号</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>手動マスク</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>赤タグ</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>標準 SOP マニュアル</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>小紅書おすすめ投稿風</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>バグ再現レポート</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown（.md + 画像）</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>単一ファイルの HTML ページ</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>高解像度のページ分割 PDF</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>小紅書向け高画質縦長画像（PNG）</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>小紅書向け 3:4 カードセット（PNG）</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>クリーム系マガジン</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>ミニマルホワイト</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>ミッドナイトテック</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>無題のチュートリアル</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>プロジェクトフォルダを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>ステップの画像を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>プロジェクトのマニフェストファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>ステップの画像を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (コピー)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>プロジェクトのマニフェストを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>プロジェクトのマニフェストを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>プロジェクトを削除できませんでした：%1</translation>
    </message>
</context>
</TS>
