<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>Não foi possível salvar a captura da etapa copiada. Verifique o espaço em disco.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>Observações / Pré-requisitos</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>Adicione aqui avisos, dicas de atalhos ou variáveis de ambiente (exportado como um cartão separado).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>Cartão de nota</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>Última etapa removida</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>Detectando contornos de botões: etapa %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>
            <numerusform>Detecção de contornos concluída: contorno do botão ajustado em %1 / %2 etapa</numerusform>
            <numerusform>Detecção de contornos concluída: contorno do botão ajustado em %1 / %2 etapas</numerusform>
        </translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>Texto da etapa gerado com “%1”</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>Todas as etapas alteradas para “%1” (%2)</translation>
    </message>
</context>
</TS>
