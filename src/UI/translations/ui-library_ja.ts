<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>保存済みプロジェクト（.veltproj）</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>すべてこのコンピュータのユーザーデータフォルダに保存され、クラウドへのアップロードはゼロ。起動時に最近のプロジェクトを自動で復元します。</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>新規チュートリアル</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>保存されたプロジェクトはまだありません</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>現在開いています</translation>
    </message>
    <message>
        <source>%1 个步骤</source>
        <translation>%1 ステップ</translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>プロジェクト「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>全 %1 ステップとすべてのスクリーンショットがゴミ箱に移動されます。ゴミ箱から復元できます。</translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
