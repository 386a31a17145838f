<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>Novo tutorial em branco</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>Abrir biblioteca local…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Copiar Markdown para a área de transferência</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Sair do Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>Ferramenta: Selecionar (padrão)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>Ferramenta: Caixa / círculo vermelho</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>Ferramenta: Ocultar manualmente</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>Ferramenta: Desenhar seta</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>Ferramenta: Adicionar texto</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Procurar dados sensíveis em todos os passos (e-mail / telefone / chaves)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>Detectar contornos de botões em todos os passos</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>Inserir passo só de texto</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>Excluir passo atual</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>Ampliar tela</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>Reduzir tela</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>Redefinir zoom da tela</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>Ocultar inspetor</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>Mostrar inspetor</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>Iniciar gravação (global Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>Concluir gravação (global Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>Pausar gravação (global Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>Retomar gravação (global Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>Ocultar a janela principal ao gravar</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>Carregar tutorial de demonstração de 3 passos</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Visitar o site do Veltrana</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Sobre o Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>Concluir gravação (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>Desfazer último passo (%1 passos)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>Abrir editor principal</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>Biblioteca local</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>Permissões</translation>
    </message>
</context>
</TS>
