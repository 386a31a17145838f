<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Gespeicherte Projekte (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Alles bleibt im Benutzerdatenordner dieses Computers, nichts wird hochgeladen, und beim Start öffnet sich das letzte Projekt wieder.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>Neues Tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>Noch keine gespeicherten Projekte</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Aktuell geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Aktualisiert %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>Projekt „%1“ löschen?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 Schritt und sämtliche Screenshots kommen in den Papierkorb und lassen sich dort wiederherstellen.</numerusform>
            <numerusform>Alle %1 Schritte und sämtliche Screenshots kommen in den Papierkorb und lassen sich dort wiederherstellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
