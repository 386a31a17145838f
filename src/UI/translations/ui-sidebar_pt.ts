<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Digite o título do tutorial…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Adicionar um subtítulo (opcional, exibido na capa)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>Ainda não há passos</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Pressione Ctrl+Shift+R para gravar
ou veja a demonstração à direita</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Passo de texto</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Inserir um passo só de texto</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>Novo tutorial em branco (Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Inserir uma nota de texto abaixo</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Duplicar este passo</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Excluir este passo</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplicar passo</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Excluir passo</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Cartão só de texto</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Mover este passo para cima</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Mover este passo para baixo</translation>
    </message>
</context>
</TS>
