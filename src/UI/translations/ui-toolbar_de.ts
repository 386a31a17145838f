<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Globales Tastenkürzel Strg+Umschalt+R: Aufnahme in jeder App starten oder beenden</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Aufnahme pausieren oder fortsetzen (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Lokale Projekte durchsuchen oder wechseln (Strg+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Berechtigungen einrichten</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Klicken, um den Status der Bedienungshilfen- und Bildschirmaufnahme-Berechtigung zu sehen</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Widerrufen (Strg+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Schreibstil des ganzen Tutorials wechseln (Standard-SOP / Xiaohongshu / Fehlerbericht)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Sensible Texte schwärzen, Schaltflächenkonturen erkennen oder Stile vereinheitlichen – für alle Schritte</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Einstellungen, Berechtigungen, Tour und Feedback</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Informationsbereich ein- oder ausblenden (Strg+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Schreibstil des ganzen Tutorials</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Alle Schritte mit dem lokalen On-Device-Modell überarbeiten</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Alle Schritte im aktuellen Stil neu schreiben</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Intelligente Verarbeitung aller Schritte</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Sensible Texte in allen Schritten finden (E-Mail / Telefon / Schlüssel)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Schaltflächenkonturen in allen Schritten anpassen</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Schwärzungsstil für alle Schritte</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Alle auf „%1“ ändern</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Alle automatischen Schwärzungen entfernen</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Sensible Texte bei der Aufnahme automatisch schwärzen</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Hauptfenster beim Start der Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Markdown in die Zwischenablage kopieren (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Berechtigungen auf diesem Computer</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Interaktive Tour …</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Feedback senden …</translation>
    </message>
</context>
</TS>
