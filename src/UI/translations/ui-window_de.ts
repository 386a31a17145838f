<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>重新启动 Veltrana 以切换界面语言？</source>
        <translation>Veltrana neu starten, um die Sprache der Oberfläche zu wechseln?</translation>
    </message>
    <message>
        <source>新语言会在下次打开时生效。当前教程会先自动保存。</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start. Das aktuelle Tutorial wird vorher automatisch gesichert.</translation>
    </message>
    <message>
        <source>立即重新启动</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>正在载入工程…</source>
        <translation>Projekt wird geladen …</translation>
    </message>
    <message>
        <source>正在解码步骤与缩略图…</source>
        <translation>Schritte und Miniaturen werden decodiert …</translation>
    </message>
    <message>
        <source>载入进度</source>
        <translation>Ladefortschritt</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 步</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>本地离线图文教程工具</source>
        <translation>Lokales Offline-Werkzeug für bebilderte Anleitungen</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，已切换到它的窗口。</source>
        <translation>Veltrana läuft bereits; sein Fenster wurde nach vorn geholt.</translation>
    </message>
    <message>
        <source>Veltrana 已在运行，但没有回应。请关闭它后再试。</source>
        <translation>Veltrana läuft bereits, antwortet aber nicht. Beenden Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。</source>
        <translation>Der Einzelinstanz-Kanal kann nicht eingerichtet werden (%1). Veltrana läuft normal, aber ein erneuter Start kann eine zweite Instanz öffnen.</translation>
    </message>
</context>
</TS>
