<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>Reiniciar o Veltrana para mudar o idioma da interface?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>O novo idioma entra em vigor na próxima abertura. O tutorial atual é salvo antes automaticamente.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Carregando projeto…</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Decodificando etapas e miniaturas…</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Progresso do carregamento</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 etapa</numerusform>
            <numerusform>%1 etapas</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Ferramenta local e offline de tutoriais ilustrados</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>O Veltrana já está em execução; a janela dele foi trazida para a frente.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>O Veltrana já está em execução, mas não responde. Feche-o e tente novamente.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>Não é possível estabelecer o canal de instância única (%1). O Veltrana funciona normalmente, mas abri-lo novamente pode iniciar uma segunda instância.</translation>
    </message>
</context>
</TS>
