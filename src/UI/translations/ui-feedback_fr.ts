<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Décrivez votre retour en au moins 5 caractères.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>L’adresse e-mail de contact semble incorrecte. Vérifiez-la ou laissez le champ vide.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Trop d’envois. Réessayez plus tard ou écrivez directement à %1.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>Le réseau est indisponible. Vérifiez votre connexion ou écrivez directement à %1.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>Le serveur de retours ne peut pas traiter la demande pour le moment (HTTP %1). Réessayez plus tard ou écrivez directement à %2.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>L’adresse du serveur de retours configurée n’est pas valide. Écrivez directement à %1.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Envoyer un retour</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>Votre retour est envoyé directement au développeur à %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Type de retour</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>Par exemple : un clic dans une application n’a pas capturé le bouton, vous souhaitez un nouveau réglage d’export, ou l’application a planté…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>E-mail de contact (facultatif, pour vous répondre)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>Joindre la version de l’app et les infos Linux (sans captures ni données privées)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Copier l’e-mail du support</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>E-mail copié</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Envoyer avec l’app Mail</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Retour envoyé. Merci !</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>Nous avons transmis ce retour à %1. Si vous avez laissé une adresse e-mail, nous vous répondrons rapidement.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>Impossible d’ouvrir une app de messagerie. Écrivez directement à %1.</translation>
    </message>
</context>
</TS>
