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
        <translation>Zurück zu den Schrittoptionen</translation>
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
        <translation>Schrittoptionen</translation>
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
        <translation>Umriss</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Klassischer Ring</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Aus</translation>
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
    <message>
        <source>已选中：%1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Im Rahmen erkannter Text: „%1“</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Art der Schwärzung</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Auf das ganze Tutorial anwenden</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>„%1“ in allen Schritten schwärzen</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Nach Text suchen: findet „%1“ in allen Schritten und schwärzt es, auch an anderer Stelle</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Diese Position in allen Schritten schwärzen</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Wendet diese Schwärzung an derselben Stelle aller Schritte an (für Avatare, Seitenleisten, feste Ecken)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Diese Schwärzung löschen</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Ziehen Sie im Bildschirmfoto einen Rahmen auf, um zu schwärzen; danach hier mit einem Klick auf das ganze Tutorial anwenden.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Sensible Texte in diesem Schritt finden (E-Mail / Telefon / Schlüssel)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>Alle Schwärzungen dieses Schritts (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Notiztext eingeben…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Farbstil</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Ziehen Sie im Bildschirmfoto, um einen hervorgehobenen Pfeil mit weißem Rand zu zeichnen, der auf jedem Hintergrund sichtbar bleibt.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Pfeile in diesem Schritt (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Pfeil #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>Dies ist eine reine Textkarte: Titel und Text bearbeiten Sie oben auf der Arbeitsfläche; beim Export wird sie automatisch gesetzt.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Diese Textkarte löschen</translation>
    </message>
</context>
</TS>
