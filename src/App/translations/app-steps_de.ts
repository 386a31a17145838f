<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>Der Screenshot des kopierten Schritts konnte nicht gespeichert werden. Bitte prüfen Sie den Speicherplatz.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Hinweise / Voraussetzungen</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Ergänze hier Hinweise, Tastenkürzel oder Umgebungsvariablen (wird beim Export als eigene Karte dargestellt).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Hinweiskarte</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Letzter Schritt entfernt</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Schaltflächenumrisse werden erkannt: Schritt %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Umrisserkennung abgeschlossen: Schaltflächenumriss in %1 / %2 Schritt angepasst</numerusform>
            <numerusform>Umrisserkennung abgeschlossen: Schaltflächenumriss in %1 / %2 Schritten angepasst</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Schritttext mit „%1“ erstellt</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>Alle Schritte auf „%1“ umgestellt (%2)</translation>
    </message>
</context>
</TS>
