<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Schrittübersicht und Anleitungstitel</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Titel und Beschreibung des aktuellen Schritts</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Interaktive Leinwand und automatische rote Rahmen</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Anmerkungswerkzeuge der Leinwand</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Kontextbezogene Eigenschaften rechts</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Aufnahme, Stapelaktionen und Export oben</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>Oben bearbeiten Sie Titel und Untertitel der ganzen Anleitung. Darunter stehen alle Schritte der Reihe nach: Klicken zum Wechseln, Umordnen, Duplizieren, Löschen oder per Rechtsklick einen reinen Textschritt einfügen.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>Hier stehen der automatisch erzeugte Titel und die Beschreibung des aktuellen Schritts; ein Klick genügt zum Umschreiben. Sie erscheinen auch im Langbild-, PDF- und Markdown-Export.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>Beim Aufnehmen erhält jede geklickte Schaltfläche einen roten Rahmen und eine 2.2x-Lupe. Klicken Sie auf einen roten Rahmen, eine Schwärzung oder eine Textblase, um sie zu ziehen, oder doppelklicken Sie, um den Text zu ändern.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Wechseln Sie jederzeit zwischen Auswählen, rotem Rahmen, Schwärzen, Pfeilen und Textblasen (Tastenkürzel Strg+1~Strg+5); ganz rechts zoomen Sie die Leinwand.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>Das rechte Feld folgt Ihrer Auswahl auf der Leinwand: Lupenzoom einstellen, zwischen Verpixeln / Weichzeichnen / Vollfarbe wechseln oder gleichartige vertrauliche Angaben in allen Schritten mit einem Klick schwärzen.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>„Aufnahme starten (Strg+Umschalt+R)“ oben links nimmt jederzeit jedes Linux-Programm auf; oben rechts wechseln Sie den Textstil, schwärzen alle Schritte, exportieren mit einem Klick in 5 Formate und können über ⋯ diese Tour erneut ansehen oder Feedback senden.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ Schritt wechseln</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Strg+Z / Strg+Umschalt+Z Schritt zurück/vor</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Strg+1~Strg+5 Werkzeug wechseln</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Strg+Alt+I Eigenschaften ein/aus</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Strg+Umschalt+R Aufnahme starten / beenden</translation>
    </message>
</context>
</TS>
