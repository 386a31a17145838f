<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clique com o botão direito</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Clique duplo</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno do botão</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Círculo vermelho clássico</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / Chave secreta</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Campo de senha</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>Documento / N.º do cartão</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Ocultação manual</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Pixelização</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Guia SOP padrão</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Estilo recomendação do Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Relatório de reprodução de bug</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + imagens)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>Página HTML em arquivo único</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>Documento PDF paginado em alta resolução</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Imagem longa HD para Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Cartões 3:4 para Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Editorial creme</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Branco minimalista</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Tech noturno</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Tutorial sem título</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>Não foi possível criar a pasta do projeto: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>Não foi possível salvar a imagem da etapa: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>Manifesto do projeto não encontrado: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>Não foi possível ler a imagem da etapa: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>Não foi possível ler o manifesto do projeto: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>Não foi possível salvar o manifesto do projeto: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>Não foi possível apagar o projeto: %1</translation>
    </message>
</context>
</TS>
