<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>任意のアプリでクリックすると手順が自動で作成されます</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>クリックを記録中 · Ctrl+Shift+R で完了、Ctrl+Shift+P で一時停止</translation>
    </message>
    <message>
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>記録が完了しました：%1 件の手順をキャプチャしました</translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>記録を一時停止しました</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>クリックの記録を再開しました</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>手順 %1 のスクリーンショットをディスクに保存できませんでした。ディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>%1 操作ガイド</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 か所をマスク</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>%1 件の手順のスクリーンショットで文字認識が完了できなかったため、これらの手順は自動マスクされていません</translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>プロジェクトを開いています。開き終わってから記録を開始してください</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium とそれを基にしたプログラム（Electron アプリなど）は既定ではコントロール名を公開しません。--force-renderer-accessibility を付けて起動し直すと、ステップにクリックした対象の名前が入ります</translation>
    </message>
</context>
</TS>
