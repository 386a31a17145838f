<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>Impossibile salvare lo screenshot del passaggio copiato. Controlla lo spazio su disco.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Note / Prerequisiti</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Aggiungi qui avvertenze, scorciatoie da tastiera o variabili d’ambiente (esportato come scheda separata).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Scheda nota</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Ultimo passaggio rimosso</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Rilevamento dei contorni dei pulsanti: passaggio %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Rilevamento dei contorni completato: contorno del pulsante adattato in %1 / %2 passaggio</numerusform>
            <numerusform>Rilevamento dei contorni completato: contorno del pulsante adattato in %1 / %2 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Testo del passaggio generato con «%1»</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>Tutti i passaggi convertiti in «%1» (%2)</translation>
    </message>
</context>
</TS>
