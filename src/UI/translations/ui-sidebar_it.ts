<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Inserisci il titolo del tutorial…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Aggiungi un sottotitolo (facoltativo, mostrato in copertina)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>Ancora nessun passaggio</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Premi Ctrl+Maiusc+R per registrare
o guarda la demo a destra</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Passo di testo</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Inserisci un passaggio di solo testo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>Nuovo tutorial vuoto (Ctrl+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Inserisci una nota di testo sotto</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Duplica questo passaggio</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Elimina questo passaggio</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Duplica passaggio</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Elimina passaggio</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Scheda di solo testo</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Sposta su questo passaggio</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Sposta giù questo passaggio</translation>
    </message>
</context>
</TS>
