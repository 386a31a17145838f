<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>Kein Schritt ausgewählt</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Zurück zu den Schritteinstellungen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Hervorhebung und zusätzliche Anmerkungen dieses Schritts zurücksetzen</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Schritteinstellungen</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Klicken Sie ein Element im Bildschirmfoto an, um dessen Einstellungen zu sehen</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Klick-Hervorhebung und Umriss</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Größe über die 8 Griffpunkte im Bildschirmfoto ändern</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Datenschutz-Schwärzung</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Im Bildschirmfoto einen Bereich aufziehen, um ihn zu schwärzen</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Über alle Schritte nach Text oder fester Position schwärzen</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Im Bildschirmfoto ziehen, um einen Pfeil zu zeichnen</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Textnotizen</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Notiz doppelklicken zum Bearbeiten, ziehen zum Verschieben</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Schaltflächenumriss</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Klassischer Ring</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Klick-Hervorhebung</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Ringgröße</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Umriss anpassen</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Umriss entfernen</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Schaltfläche erkennen</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Von Hand aufziehen</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Nummer und Lupe</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Schrittnummer anzeigen</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Lupe anzeigen</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Anmerkungen in diesem Schritt</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Hinweispfeile</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Diesen Schritt als „%1“ umformulieren</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Herkunft des Schritts</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Art der Hervorhebung</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Erneut an Schaltfläche anpassen</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Umriss entfernen (kleinen Ring nutzen)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Umriss von Hand aufziehen</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Ziehen Sie die 8 Griffpunkte um den roten Rahmen, um die Größe zu ändern; ziehen Sie innen, um ihn zu verschieben.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Klicken Sie im Bildschirmfoto auf eine Schaltfläche, um den Umriss daran anzupassen.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Eingeklappt</translation>
    </message>
</context>
</TS>
