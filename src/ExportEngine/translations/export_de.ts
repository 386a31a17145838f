<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Export konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>Dieses Tutorial enthält noch keine Schritte. Nehmen Sie zuerst Schritte auf oder fügen Sie welche hinzu und exportieren Sie dann.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>PNG-Kodierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>PNG-Kodierung von Schritt %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>PDF-Kontext konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>Leinwand für das lange Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Langes Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>Eine Datei mit diesem Namen existiert bereits: %1</translation>
    </message>
</context>
</TS>
