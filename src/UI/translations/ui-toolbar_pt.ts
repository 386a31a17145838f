<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Concluir gravação</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Atalho global Ctrl+Shift+R: inicie ou conclua a gravação em qualquer app</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Pausar ou retomar a gravação (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Navegar ou alternar projetos locais (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Configurar permissões</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Clique para ver o estado das permissões de acessibilidade e gravação de tela</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Alternar o estilo de escrita de todo o tutorial (SOP padrão / Xiaohongshu / Relatório de bug)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Ocultar texto sensível, ajustar contornos de botões ou unificar estilos em todas as etapas</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Preferências, permissões, tour e feedback</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Mostrar ou ocultar o inspetor (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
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
        <translation>Relatório de bug</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Estilo de escrita do tutorial</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Refinar tudo com o modelo local no dispositivo</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Reescrever todas as etapas no estilo atual</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Processamento inteligente de todas as etapas</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Detectar texto sensível em todas as etapas (e-mail / telefone / chaves)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Ajustar contornos de botões em todas as etapas</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Estilo de ocultação para todas as etapas</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Alterar tudo para “%1”</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Limpar todas as ocultações automáticas</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Ocultar texto sensível automaticamente ao gravar</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Ocultar a janela principal ao começar a gravar</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Copiar Markdown para a área de transferência (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Permissões neste computador</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Tour interativo…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Enviar feedback…</translation>
    </message>
</context>
</TS>
