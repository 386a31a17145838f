<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>不具合の報告</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>機能の提案</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>使い方の質問</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>フィードバックの内容を 5 文字以上で入力してください。</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>連絡先メールアドレスの形式が正しくありません。確認するか空欄にしてください。</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>送信が多すぎます。しばらくしてからもう一度試すか、%1 に直接メールしてください。</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>ネットワークに接続できません。接続状況を確認するか、%1 に直接メールしてください。</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>フィードバックサーバーが現在処理できません（HTTP %1）。しばらくしてからもう一度試すか、%2 に直接メールしてください。</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>フィードバックサーバーのアドレス設定が無効です。%1 に直接メールしてください。</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>フィードバックは開発者のメールアドレス %1 に直接届きます。</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>フィードバックの種類</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>詳しい内容</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>例：あるアプリでクリックしたボタンが取り込まれなかった、書き出し設定を追加してほしい、強制終了した…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>連絡先メール（任意・返信用）</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>アプリのバージョンと Linux 環境情報を添付（スクリーンショットや個人データは含みません）</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>サポートのメールアドレスをコピー</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>メールアプリで送信</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>フィードバックを送信しました。ありがとうございます！</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>このフィードバックを %1 に届けました。メールアドレスを残していただいた場合は、できるだけ早く返信します。</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>メールアプリを開けませんでした。%1 に直接メールしてください。</translation>
    </message>
</context>
</TS>
