<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Projetos salvos (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Tudo fica na pasta de dados do usuário deste computador, nada é enviado para a nuvem e o projeto mais recente reabre ao iniciar.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>Novo tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>Ainda não há projetos salvos</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Aberto agora</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 etapa</numerusform>
            <numerusform>%1 etapas</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Atualizado em %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Excluir projeto</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>Excluir o projeto “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 etapa e todas as capturas serão movidas para a lixeira, onde poderão ser restauradas.</numerusform>
            <numerusform>As %1 etapas e todas as capturas serão movidas para a lixeira, onde poderão ser restauradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
