<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>Nenhuma etapa selecionada</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Voltar às definições da etapa</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Repor o destaque e as anotações extra desta etapa</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Definições da etapa</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Clique num elemento da captura para ver as suas definições</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Destaque do clique e contorno</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Arraste as 8 alças para redimensionar</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Ocultação de privacidade</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Arraste sobre a captura para ocultar uma área</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Oculte em todas as etapas por texto ou posição fixa</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Prima e arraste na captura para desenhar uma seta</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Notas de texto</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Clique duas vezes numa nota para a editar, arraste para a mover</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Círculo clássico</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Destaque do clique</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Tamanho do círculo</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Ajustar contorno</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Remover contorno</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Detetar botão</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Desenhar à mão</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Distintivo e lupa</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Mostrar número da etapa</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Mostrar lupa</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Anotações desta etapa</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Reescrever esta etapa como “%1”</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Origem da etapa</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Controlo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Estilo de destaque</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Voltar a ajustar ao botão</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Remover contorno (usar um círculo)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Desenhar um contorno à mão</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Arraste as 8 alças à volta da caixa vermelha para a redimensionar; arraste o interior para a mover.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Clique em qualquer botão da captura para ajustar o contorno.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>已选中：%1</source>
        <translation>Selecionado: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Texto reconhecido na caixa: “%1”</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Estilo de ocultação</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Aplicar a todo o tutorial</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>Ocultar “%1” em todas as etapas</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Procurar por texto: encontra “%1” em todas as etapas e oculta-o, mesmo noutra posição</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Ocultar esta posição em todas as etapas</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Aplica esta ocultação na mesma posição do ecrã de cada etapa (avatares, barras laterais, cantos fixos)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Eliminar esta ocultação</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Prima e arraste na captura para desenhar uma ocultação; depois aplique-a aqui a todo o tutorial com um clique.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Detetar texto sensível nesta etapa (e-mail / telefone / chaves)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>Todas as ocultações desta etapa (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Texto da nota</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Escreva o texto…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Estilo de cor</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Prima e arraste na captura para desenhar uma seta destacada com contorno branco, visível em qualquer fundo.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Setas desta etapa (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Seta #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>Este é um cartão só de texto: edite o título e o texto no topo da tela; é paginado automaticamente ao exportar.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Eliminar este cartão de texto</translation>
    </message>
</context>
</TS>
