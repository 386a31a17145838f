<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>機密テキストを検出中 %1 / %2 ステップ…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>%1 %2を自動でマスクしました（Ctrl+Z で取り消し）</translation>
    </message>
    <message>
        <source>在 %1 个步骤中</source>
        <translation>%1 ステップで</translation>
    </message>
    <message>
        <source>%1 处敏感信息</source>
        <translation>%1 か所の機密情報</translation>
    </message>
    <message>
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>全 %1 ステップで新しいメールアドレス / 電話番号 / API Key は見つかりませんでした</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>%1 ステップのスクリーンショットで文字認識が完了しなかったため、これらのステップは未確認です</translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>全ステップで「%1」を検索中 %2 / %3 ステップ…</translation>
    </message>
    <message>
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>%1 ステップで「%2」を自動でマスクしました（計 %3 か所 · Ctrl+Z で取り消し）</translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>他のステップに「%1」は見つかりませんでした</translation>
    </message>
    <message>
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>このステップで %1 か所の機密情報を自動でマスクしました</translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>このステップにメールアドレス / 電話番号 / API Key は見つかりませんでした</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>文字認識エンジンを利用できません。中国語と英語の認識データがインストールされているか確認してください</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>このステップのスクリーンショットは文字認識に使用できません</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>文字認識に失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>すべてのステップ</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>「%1」のステップ</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>このマスクを %1 個の%2に同期しました（Ctrl+Z で取り消し）</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>他の%1にはすでにこのマスク領域があります。追加は不要です</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>すべてのマスクはすでに「%1」スタイルです</translation>
    </message>
    <message>
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>全 %1 か所のマスクを「%2」に切り替えました</translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>全体の自動マスク %1 か所を一括削除しました（手動とパスワード欄のマスクは保持、Ctrl+Z で取り消し）</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>削除できる自動マスクはありません</translation>
    </message>
</context>
</TS>
