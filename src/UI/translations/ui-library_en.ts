<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Saved Projects (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Kept in this computer's user data folder, never uploaded; the latest project reopens at launch.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>New Tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>No saved projects yet</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Currently Open</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Updated %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Delete Project</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>Delete the project “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 step and every screenshot will be moved to the Trash, where you can restore them.</numerusform>
            <numerusform>All %1 steps and every screenshot will be moved to the Trash, where you can restore them.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
