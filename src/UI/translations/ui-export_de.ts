<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Anleitung exportieren</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>%1 Schritt wird exportiert</numerusform>
            <numerusform>Alle %1 Schritte werden exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100 % offline auf diesem Computer gerendert, Schwärzungen unumkehrbar eingebrannt</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Erstellt eine .md-Datei und einen Bilderordner, direkt einfügbar in Feishu, Notion, Obsidian oder ein GitHub-Issue</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Alle Bilder in einer einzigen HTML-Datei: Kollegen und Kunden öffnen sie per Doppelklick im Browser</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>A4-Seiten in hoher Auflösung, ideal für SOP-Archive, Übergabehandbücher und den Druck</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>Hochformat-Langbild, 1080 px breit, mit abgerundeten Schattenkarten, ideal für Gruppenchats und Xiaohongshu</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>1080×1440-Titelbild plus eine 3:4-Karte pro Schritt, direkt in einen Xiaohongshu-Beitrag ziehen</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Visuelles Design</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Kopfzeile mit Systemumgebung und Schrittstatistik (für Fehlerberichte)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Dezentes Veltrana-Wasserzeichen unten hinzufügen</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>Lokale Dateien erstellt: %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Nur Markdown kopieren</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Ordner wählen und exportieren</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Hierhin exportieren</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Exportformat</translation>
    </message>
</context>
</TS>
