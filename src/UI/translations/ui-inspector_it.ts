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
        <translation>Fai clic su un elemento dello screenshot per le sue impostazioni</translation>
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
        <translation>Contorno del pulsante</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Cerchio classico</translation>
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
</context>
</TS>
