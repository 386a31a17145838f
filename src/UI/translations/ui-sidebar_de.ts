<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>输入教程标题…</source>
        <translation>Titel der Anleitung eingeben…</translation>
    </message>
    <message>
        <source>添加副标题（可选，显示在封面页）</source>
        <translation>Untertitel hinzufügen (optional, auf dem Deckblatt)</translation>
    </message>
    <message>
        <source>还没有步骤</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>按 Ctrl+Shift+R 开始录制
或点右侧先看演示</source>
        <translation>Mit Strg+Umschalt+R die Aufnahme starten
oder rechts die Demo ansehen</translation>
    </message>
    <message>
        <source>插文字步</source>
        <translation>Textschritt</translation>
    </message>
    <message>
        <source>插入一条纯文字说明步骤</source>
        <translation>Einen reinen Textschritt einfügen</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>新建空白教程（Ctrl+N）</source>
        <translation>Neue leere Anleitung (Strg+N)</translation>
    </message>
    <message>
        <source>在下方插入文字说明</source>
        <translation>Texthinweis darunter einfügen</translation>
    </message>
    <message>
        <source>复制此步骤</source>
        <translation>Diesen Schritt duplizieren</translation>
    </message>
    <message>
        <source>删除此步骤</source>
        <translation>Diesen Schritt löschen</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>复制步骤</source>
        <translation>Schritt duplizieren</translation>
    </message>
    <message>
        <source>删除步骤</source>
        <translation>Schritt löschen</translation>
    </message>
    <message>
        <source>纯文字说明卡片</source>
        <translation>Reine Textkarte</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>上移此步骤</source>
        <translation>Schritt nach oben verschieben</translation>
    </message>
    <message>
        <source>下移此步骤</source>
        <translation>Schritt nach unten verschieben</translation>
    </message>
</context>
</TS>
