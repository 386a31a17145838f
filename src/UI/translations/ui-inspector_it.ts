<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>Nessun passaggio selezionato</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Torna alle impostazioni del passaggio</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Ripristina l’evidenziazione e le annotazioni extra di questo passaggio</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Impostazioni del passaggio</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Fai clic su un elemento dello screenshot per le sue opzioni</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Evidenziazione del clic e contorno</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Trascina le 8 maniglie per ridimensionare</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Oscuramento privacy</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Trascina sullo screenshot per oscurare un’area</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Oscura in tutti i passaggi per testo o posizione fissa</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Tieni premuto e trascina per disegnare una freccia</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Note di testo</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Fai doppio clic su una nota per modificarla, trascinala per spostarla</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Evidenziazione del clic</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Dimensione del cerchio</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Regola contorno</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Rimuovi contorno</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Rileva pulsante</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Disegna a mano</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Badge e lente</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Mostra numero del passaggio</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Mostra lente d’ingrandimento</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Annotazioni di questo passaggio</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Riscrivi questo passaggio come «%1»</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Origine del passaggio</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Stile di evidenziazione</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Riadatta al pulsante</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Rimuovi contorno (usa un cerchio)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Disegna un contorno a mano</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Trascina le 8 maniglie attorno al riquadro rosso per ridimensionarlo; trascina l’interno per spostarlo.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Fai clic su un pulsante dello screenshot per adattarvi il contorno.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>已选中：%1</source>
        <translation>Selezionato: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Testo riconosciuto nel riquadro: «%1»</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Stile di oscuramento</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Applica a tutto il tutorial</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>Oscura «%1» in tutti i passaggi</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Cerca per testo: trova «%1» in tutti i passaggi e lo oscura, anche se si è spostato</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Oscura questa posizione in tutti i passaggi</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Applica questo oscuramento nella stessa posizione dello schermo di ogni passaggio (avatar, barre laterali, angoli fissi)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Elimina questo oscuramento</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Tieni premuto e trascina sullo screenshot per disegnare un oscuramento; poi applicalo qui a tutto il tutorial con un clic.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Rileva testo sensibile in questo passaggio (e-mail / telefono / chiavi)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>Tutti gli oscuramenti di questo passaggio (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Testo della nota</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Inserisci il testo…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Stile colore</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Tieni premuto e trascina sullo screenshot per disegnare una freccia evidenziata con bordo bianco, visibile su ogni sfondo.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Frecce di questo passaggio (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Freccia #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>Questa è una scheda di solo testo: modificane titolo e testo in cima all’area di lavoro; viene impaginata automaticamente all’esportazione.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Elimina questa scheda di testo</translation>
    </message>
</context>
</TS>
