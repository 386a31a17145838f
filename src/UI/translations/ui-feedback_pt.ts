<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>Descreva o seu feedback com pelo menos 5 caracteres.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>O e-mail de contacto não parece correto. Verifique-o ou deixe-o vazio.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>Demasiados envios. Tente mais tarde ou escreva diretamente para %1.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>A rede não está disponível. Verifique a ligação ou escreva diretamente para %1.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>O servidor de feedback não consegue processar agora (HTTP %1). Tente mais tarde ou escreva diretamente para %2.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>O endereço configurado do servidor de feedback é inválido. Escreva diretamente para %1.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>O seu feedback vai diretamente para o programador em %1.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>Tipo de feedback</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>Por exemplo: um clique numa aplicação não captou o botão, gostaria de uma nova definição de exportação, ou a aplicação fechou inesperadamente…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>E-mail de contacto (opcional, para lhe respondermos)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>Incluir a versão da app e informações do Linux (sem capturas nem dados privados)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>Copiar e-mail de suporte</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>E-mail copiado</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>Enviar com a app de e-mail</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>A enviar…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>Feedback enviado. Obrigado!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>Entregámos este feedback a %1. Se deixou um e-mail, responderemos em breve.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>Não foi possível abrir uma app de e-mail. Escreva diretamente para %1.</translation>
    </message>
</context>
</TS>
