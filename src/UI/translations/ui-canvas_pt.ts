<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Selecione um passo à esquerda</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Título deste passo…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Adicione instruções ou observações (opcional)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Passo anterior (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Próximo passo (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Passo só de texto (exportado como cartão de texto separado)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Passo de texto sem título</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Escreva a explicação ou uma nota prévia deste passo nos campos acima.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Carregando a captura do passo %1…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>Não é possível ler a captura do passo %1 (arquivo ausente ou danificado)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Clique num contorno, ocultação ou nota para arrastá-lo; os ajustes aparecem à direita</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Clique em qualquer botão da captura para ajustar o contorno</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Arraste na captura para marcar a área a ocultar</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Arraste na captura para desenhar uma seta</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Clique em qualquer ponto da captura para digitar uma nota ali</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Reduzir (Ctrl+- ou pinçar)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Clique para ajustar à janela (Ctrl+0) · Pinçar e arrastar no touchpad</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Ampliar (Ctrl++ ou afastar os dedos)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Captura de tela do passo %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Caixa de ocultação %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Excluir esta caixa de ocultação (Delete)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Excluir este balão de texto (Delete)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Clique duas vezes para digitar</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Digite uma nota e pressione Enter para concluir…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Ferramentas da tela</translation>
    </message>
</context>
</TS>
