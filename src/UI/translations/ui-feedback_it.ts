<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Descrivi il tuo feedback con almeno 5 caratteri.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>L’email di contatto non sembra corretta. Controllala o lascia il campo vuoto.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Troppi invii. Riprova più tardi o scrivi direttamente a %1.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>La rete non è disponibile. Controlla la connessione o scrivi direttamente a %1.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>Il server dei feedback non può elaborarlo ora (HTTP %1). Riprova più tardi o scrivi direttamente a %2.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>L’indirizzo impostato del server dei feedback non è valido. Scrivi direttamente a %1.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>Il tuo feedback arriva direttamente allo sviluppatore a %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Tipo di feedback</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>Ad esempio: un clic in un’app non ha catturato il pulsante, vorresti una nuova impostazione di esportazione, oppure l’app si è chiusa all’improvviso…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>Email di contatto (facoltativa, per risponderti)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>Includi versione dell’app e informazioni su Linux (senza screenshot né dati privati)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Copia email di supporto</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>Email copiata</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Invia con l’app Mail</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Feedback inviato. Grazie!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>Abbiamo recapitato questo feedback a %1. Se hai lasciato un’email, ti risponderemo presto.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>Impossibile aprire un’app di posta. Scrivi direttamente a %1.</translation>
    </message>
</context>
</TS>
