<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Exportar tutorial</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>%1 passo será exportado</numerusform>
            <numerusform>Todos os %1 passos serão exportados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100% renderizado offline neste computador, ocultações gravadas de forma irreversível</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Cria um arquivo .md e uma pasta de imagens, prontos para colar no Feishu, Notion, Obsidian ou numa issue do GitHub</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Todas as imagens incorporadas num único arquivo HTML: colegas e clientes abrem com um duplo clique no navegador</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>Páginas A4 em alta definição, para arquivo de SOP, manuais de entrega e impressão</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>Imagem vertical com 1080 px de largura e cartões arredondados e sombreados, ideal para grupos de conversa e Xiaohongshu</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>Capa de 1080×1440 e um cartão 3:4 por passo, pronto para arrastar para uma publicação no Xiaohongshu</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Tema visual</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Adicionar cabeçalho com ambiente do sistema e estatísticas (ideal para relatórios de bug)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Adicionar uma marca d’água leve do Veltrana no rodapé</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>Arquivos locais criados: %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Copiar só o Markdown</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Escolher pasta e exportar</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Exportar aqui</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato de exportação</translation>
    </message>
</context>
</TS>
