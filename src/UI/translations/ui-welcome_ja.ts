<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>いつも通り操作するだけで、チュートリアルが完成</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% ローカル・オフライン動作 · ボタン輪郭を自動認識 · ローカル OCR で機密情報をマスク</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Ctrl+Shift+R で開始</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>メインウインドウは自動で隠れて邪魔しません</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>いつも通りアプリを操作</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>自動でキャプチャ、ボタンに合わせ、マスク</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>ワンクリックで書き出し</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / 小紅書ロング画像</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>操作の記録を開始（Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>3 ステップのデモを見る</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>アクセシビリティと画面収録の権限は準備完了</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>このコンピュータの記録権限がまだオフです</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>ローカルのオンデバイスモデルが利用可能</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>オフラインのルールエンジンが利用可能</translation>
    </message>
</context>
</TS>
