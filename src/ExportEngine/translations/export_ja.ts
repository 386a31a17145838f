<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>書き出しの書き込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>このチュートリアルにはステップがありません。ステップを記録または追加してから書き出してください。</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>PNG エンコードに失敗しました：%1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>ステップ %1 の PNG エンコードに失敗しました</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>PDF コンテキストを作成できません</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>長い画像のキャンバスを作成できません</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>長い画像の生成に失敗しました</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>同じ名前のファイルがすでに存在します：%1</translation>
    </message>
</context>
</TS>
