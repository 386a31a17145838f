<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message numerus="yes">
        <source>%1 步</source>
        <translation>
            <numerusform>%1 étape</numerusform>
            <numerusform>%1 étapes</numerusform>
        </translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Annuler la dernière étape</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>Mettre l’enregistrement en pause (Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>Reprendre l’enregistrement (Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>Terminer Ctrl+Maj+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>Enregistrement en pause · cliquez sur lecture pour reprendre</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>Capture et recherche de données privées sur cet ordinateur…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>Cliquez normalement dans n’importe quelle app pour créer les étapes automatiquement</translation>
    </message>
</context>
</TS>
