<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message numerus="yes">
        <source>%1 步</source>
        <translation>
            <numerusform>%1 passo</numerusform>
            <numerusform>%1 passi</numerusform>
        </translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Annulla l’ultimo passaggio</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>Metti in pausa la registrazione (Ctrl+Maiusc+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>Riprendi la registrazione (Ctrl+Maiusc+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>Fine Ctrl+Maiusc+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>Registrazione in pausa · fai clic su riproduci per riprendere</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>Acquisizione e ricerca di dati privati su questo computer…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>Fai clic come sempre in qualsiasi app per creare i passaggi automaticamente</translation>
    </message>
</context>
</TS>
