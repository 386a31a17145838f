<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Cliquez dans n'importe quelle app pour créer des étapes automatiquement</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Enregistrement des clics · Ctrl+Maj+R pour terminer, Ctrl+Maj+P pour mettre en pause</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Enregistrement terminé : %1 étape capturée</numerusform>
            <numerusform>Enregistrement terminé : %1 étapes capturées</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Enregistrement en pause</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Enregistrement des clics repris</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>Impossible d'enregistrer la capture de l'étape %1 sur le disque. Vérifiez l'espace disque disponible.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>Guide pas à pas de %1</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 masquées</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>La reconnaissance de texte a échoué sur la capture de %1 étape ; cette étape n'a pas été masquée automatiquement</numerusform>
            <numerusform>La reconnaissance de texte a échoué sur les captures de %1 étapes ; ces étapes n'ont pas été masquées automatiquement</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>Ouverture d’un projet en cours : lancez l’enregistrement une fois qu’il est ouvert</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium et les programmes qui en dérivent (comme les apps Electron) ne nomment pas leurs commandes par défaut : relancez-les avec --force-renderer-accessibility pour que les étapes nomment ce que vous cliquez</translation>
    </message>
</context>
</TS>
