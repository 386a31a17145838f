<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Klicken Sie in einer beliebigen App, um automatisch Schritte zu erstellen</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Klicks werden aufgezeichnet · Strg+Umschalt+R beendet, Strg+Umschalt+P pausiert</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Aufzeichnung beendet: %1 Schritt erfasst</numerusform>
            <numerusform>Aufzeichnung beendet: %1 Schritte erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Aufzeichnung pausiert</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Klicks werden wieder aufgezeichnet</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>Der Screenshot von Schritt %1 konnte nicht gespeichert werden. Bitte prüfen Sie den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>%1 – Schritt-für-Schritt-Anleitung</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 geschwärzt</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>Die Texterkennung ist auf dem Screenshot von %1 Schritt fehlgeschlagen; dieser Schritt wurde nicht automatisch geschwärzt</numerusform>
            <numerusform>Die Texterkennung ist auf den Screenshots von %1 Schritten fehlgeschlagen; diese Schritte wurden nicht automatisch geschwärzt</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>Ein Projekt wird geöffnet – starten Sie die Aufnahme, sobald es geöffnet ist</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium und darauf aufbauende Programme (etwa Electron-Apps) nennen ihre Bedienelemente standardmäßig nicht: Starten Sie sie mit --force-renderer-accessibility neu, damit die Schritte nennen, worauf Sie klicken</translation>
    </message>
</context>
</TS>
