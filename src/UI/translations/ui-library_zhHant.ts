<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>本機歷史工程（.veltproj）</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>全部儲存在本機使用者資料目錄，0 雲端上傳，啟動時自動恢復最近專案。</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>新建教學</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>尚無儲存的歷史工程</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>目前開啟</translation>
    </message>
    <message>
        <source>%1 个步骤</source>
        <translation>%1 個步驟</translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>更新於 %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>複製副本</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>刪除工程</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>刪除工程「%1」？</translation>
    </message>
    <message>
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>共 %1 個步驟及全部截圖會被移到回收站，可在回收站中復原。</translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
