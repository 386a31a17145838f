<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Progetti salvati (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Tutto resta nella cartella dei dati utente di questo computer, nulla viene caricato nel cloud e l'ultimo progetto si riapre all'avvio.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>Nuovo tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>Nessun progetto salvato per ora</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Aperto ora</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 passaggio</numerusform>
            <numerusform>%1 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Aggiornato il %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>Eliminare il progetto «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 passaggio e ogni screenshot verranno spostati nel cestino, da cui potrai ripristinarli.</numerusform>
            <numerusform>Tutti i %1 passaggi e ogni screenshot verranno spostati nel cestino, da cui potrai ripristinarli.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
