<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Lista de passos e título do tutorial</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Título e descrição do passo atual</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Tela interativa e caixas vermelhas automáticas</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Ferramentas de anotação da tela</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Inspetor contextual à direita</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Gravação, ações em lote e exportação no topo</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>No topo, edite diretamente o título e o subtítulo do tutorial. Abaixo, cada passo aparece em ordem: clique para alternar, reordene, duplique, exclua ou insira um passo só de texto com o botão direito.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>Aqui aparecem o título e a descrição gerados do passo atual; clique para reescrevê-los. Eles também aparecem nas exportações em imagem longa, PDF e Markdown.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>Durante a gravação, cada botão clicado recebe uma caixa vermelha e uma lupa de 2.2x. Clique numa caixa vermelha, num bloco de ocultação ou num balão de texto da tela para arrastá-lo, ou clique duas vezes para editar o texto.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Alterne a qualquer momento entre selecionar, remarcar a caixa vermelha, ocultar manualmente, desenhar setas e adicionar balões de texto (atalhos Ctrl+1~Ctrl+5); na extrema direita, ajuste o zoom da tela.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>O painel à direita acompanha o que você seleciona na tela: ajuste o zoom da lupa, alterne entre pixelização / desfoque / cor sólida ou oculte com um clique todos os dados sensíveis do mesmo tipo.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>“Iniciar gravação (Ctrl+Shift+R)”, no canto superior esquerdo, grava qualquer aplicativo Linux a qualquer momento; no canto superior direito, mude o estilo do texto, oculte dados em todos os passos, exporte para 5 formatos com um clique e, em ⋯, reveja este tour ou envie comentários.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ trocar de passo</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Shift+Z desfazer, refazer</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 trocar de ferramenta</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I mostrar ou ocultar o inspetor</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Shift+R iniciar / concluir a gravação</translation>
    </message>
</context>
</TS>
