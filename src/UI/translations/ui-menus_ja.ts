<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>新規空白チュートリアル</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>ローカルライブラリを開く…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Markdown をクリップボードにコピー</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Veltrana を終了</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>前のステップ</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>ツール：選択（デフォルト）</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>ツール：赤枠 / 赤丸</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>ツール：手動でぼかす</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>ツール：矢印を描く</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>ツール：テキストを追加</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>全ステップの機密情報をスキャン（メール / 電話 / キー）</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>全ステップのボタン輪郭を自動検出</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>テキストのみのステップを挿入</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>現在のステップを削除</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>キャンバスを拡大</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>キャンバスを縮小</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>キャンバスの拡大率をリセット</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>右側のインスペクタを隠す</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>右側のインスペクタを表示</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>記録を開始（グローバル Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>記録を完了（グローバル Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>記録を一時停止（グローバル Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>記録を再開（グローバル Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>記録開始時にメインウインドウを隠す</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>3 ステップのデモを読み込む</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Veltrana の Web サイトを開く</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Veltrana について</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>記録を完了（Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>直前のステップを取り消す（現在 %1 ステップ）</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>メインエディタを開く</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>ローカルライブラリ</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>権限設定</translation>
    </message>
</context>
</TS>
