<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Bitte beschreiben Sie Ihr Feedback mit mindestens 5 Zeichen.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>Die Kontakt-E-Mail-Adresse scheint nicht zu stimmen. Prüfen Sie sie oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Zu viele Einsendungen. Versuchen Sie es später erneut oder schreiben Sie direkt an %1.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>Das Netzwerk ist nicht erreichbar. Prüfen Sie Ihre Verbindung oder schreiben Sie direkt an %1.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>Der Feedback-Server kann das gerade nicht verarbeiten (HTTP %1). Versuchen Sie es später erneut oder schreiben Sie direkt an %2.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>Die eingestellte Adresse des Feedback-Servers ist ungültig. Bitte schreiben Sie direkt an %1.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>Ihr Feedback geht direkt an die Entwickler unter %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Art des Feedbacks</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>Zum Beispiel: Ein Klick in einem Programm hat die Schaltfläche nicht erfasst, Sie wünschen sich eine neue Exporteinstellung oder das Programm ist abgestürzt…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>Kontakt-E-Mail (optional, für eine Antwort)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>App-Version und Linux-Infos anhängen (keine Bildschirmfotos oder privaten Daten)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Support-E-Mail kopieren</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>E-Mail kopiert</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Mit Mail-App senden</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Feedback gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>Wir haben dieses Feedback an %1 zugestellt. Wenn Sie eine E-Mail-Adresse angegeben haben, antworten wir Ihnen bald.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>Keine Mail-App ließ sich öffnen. Bitte schreiben Sie direkt an %1.</translation>
    </message>
</context>
</TS>
