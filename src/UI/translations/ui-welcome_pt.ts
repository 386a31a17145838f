<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>像平时一样点完操作，教程就写好了</source>
        <translation>Clique como sempre e o tutorial se escreve sozinho</translation>
    </message>
    <message>
        <source>100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码</source>
        <translation>100% local e offline · Contornos de botões automáticos · Ocultação OCR local de dados sensíveis</translation>
    </message>
    <message>
        <source>按下 Ctrl+Shift+R 开始</source>
        <translation>Pressione Ctrl+Shift+R para começar</translation>
    </message>
    <message>
        <source>主窗自动隐身不挡视线</source>
        <translation>A janela principal se oculta sozinha</translation>
    </message>
    <message>
        <source>正常点击目标软件</source>
        <translation>Use o app normalmente</translation>
    </message>
    <message>
        <source>自动抓图、贴合按钮、打码</source>
        <translation>Capturas, contornos, ocultação</translation>
    </message>
    <message>
        <source>一键导出即用</source>
        <translation>Exporte com um clique</translation>
    </message>
    <message>
        <source>PDF / Markdown / 小红书长图</source>
        <translation>PDF / Markdown / imagem longa do Xiaohongshu</translation>
    </message>
    <message>
        <source>开始记录操作（Ctrl+Shift+R）</source>
        <translation>Iniciar gravação (Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>先看 3 步演示</source>
        <translation>Ver uma demo de 3 etapas</translation>
    </message>
    <message>
        <source>辅助功能与录屏权限已就绪</source>
        <translation>Acessibilidade e gravação de tela prontas</translation>
    </message>
    <message>
        <source>尚未开启本机录制权限</source>
        <translation>As permissões de gravação ainda não estão ativadas</translation>
    </message>
    <message>
        <source>本地端侧模型可用</source>
        <translation>Modelo local no dispositivo disponível</translation>
    </message>
    <message>
        <source>离线规则引擎可用</source>
        <translation>Mecanismo de regras offline disponível</translation>
    </message>
</context>
</TS>
