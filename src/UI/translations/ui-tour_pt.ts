<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>交互界面演示</source>
        <translation>Tour interativo</translation>
    </message>
    <message>
        <source>欢迎使用 Veltrana</source>
        <translation>Bem-vindo ao Veltrana</translation>
    </message>
    <message>
        <source>要进入 30 秒交互界面演示吗？</source>
        <translation>Quer fazer o tour interativo de 30 segundos?</translation>
    </message>
    <message>
        <source>演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和顶部导出区，带你一眼看懂每个区域是干什么的。</source>
        <translation>O tour destaca na interface real, uma a uma, a lista de passos à esquerda, as caixas vermelhas da tela, as ferramentas de anotação embaixo, os ajustes de ocultação à direita e a área de exportação no topo, para você entender num relance para que serve cada uma.</translation>
    </message>
    <message>
        <source>本机录制权限尚未开启，演示结束后可一键前往配置。</source>
        <translation>As permissões de gravação ainda não estão ativadas neste computador; depois do tour você pode configurá-las com um clique.</translation>
    </message>
    <message>
        <source>跳过演示</source>
        <translation>Pular tour</translation>
    </message>
    <message>
        <source>进入交互演示</source>
        <translation>Iniciar tour</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>尚未开启录屏与辅助功能权限</source>
        <translation>Gravação de tela e acessibilidade não estão ativadas</translation>
    </message>
    <message>
        <source>去配置权限</source>
        <translation>Configurar permissões</translation>
    </message>
    <message>
        <source>这里开始记录与打开项目库</source>
        <translation>Aqui: gravar e abrir a biblioteca de projetos</translation>
    </message>
    <message>
        <source>这里切风格、批量打码、反馈与导出</source>
        <translation>Aqui: estilo, ocultação em lote, comentários e exportação</translation>
    </message>
</context>
</TS>
