<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message numerus="yes">
        <source>%1 步</source>
        <translation>
            <numerusform>%1 passo</numerusform>
            <numerusform>%1 passos</numerusform>
        </translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Desfazer o último passo</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>Pausar a gravação (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>Retomar a gravação (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>Concluir Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>Gravação pausada · clique em reproduzir para retomar</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>Capturando e verificando dados privados neste computador…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>Clique normalmente em qualquer app para criar os passos automaticamente</translation>
    </message>
</context>
</TS>
