<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Projets enregistrés (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Tout reste dans le dossier de données utilisateur de cet ordinateur, rien n'est envoyé en ligne, et le dernier projet se rouvre au lancement.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>Nouveau tutoriel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>Aucun projet enregistré pour l'instant</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Ouvert actuellement</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 étape</numerusform>
            <numerusform>%1 étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Mis à jour le %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>Supprimer le projet « %1 » ?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 étape et toutes les captures seront placées dans la corbeille, d'où vous pourrez les restaurer.</numerusform>
            <numerusform>Les %1 étapes et toutes les captures seront placées dans la corbeille, d'où vous pourrez les restaurer.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
