<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>Neues leeres Tutorial</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Lokale Bibliothek öffnen …</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Markdown in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Veltrana beenden</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Werkzeug: Auswählen (Standard)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Werkzeug: Roter Rahmen / Kreis</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Werkzeug: Manuell schwärzen</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Werkzeug: Pfeil zeichnen</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Werkzeug: Text hinzufügen</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Alle Schritte nach sensiblen Daten durchsuchen (E-Mail / Telefon / Schlüssel)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Schaltflächenumrisse in allen Schritten erkennen</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Reinen Textschritt einfügen</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Aktuellen Schritt löschen</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Leinwand vergrößern</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Leinwand verkleinern</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Leinwandzoom zurücksetzen</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Informationen rechts ausblenden</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Informationen rechts einblenden</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Aufnahme starten (global Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Aufnahme beenden (global Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Aufnahme pausieren (global Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Aufnahme fortsetzen (global Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Hauptfenster während der Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>3-Schritte-Demo laden</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Veltrana-Website besuchen</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Über Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Aufnahme beenden (Strg+Umschalt+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Letzten Schritt zurücknehmen (%1 Schritte)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Haupteditor öffnen</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Lokale Bibliothek</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Berechtigungen</translation>
    </message>
</context>
</TS>
