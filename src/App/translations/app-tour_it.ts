<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Elenco dei passaggi e titolo del tutorial</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Titolo e descrizione del passaggio corrente</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Area di disegno interattiva e riquadri rossi automatici</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Strumenti di annotazione dell’area di disegno</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Pannello contestuale delle proprietà a destra</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Registrazione, azioni in blocco ed esportazione in alto</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>In alto puoi modificare titolo e sottotitolo dell’intero tutorial. Sotto sono elencati tutti i passaggi in ordine: fai clic per passare da uno all’altro, riordinali, duplicali, eliminali o inserisci un passaggio di solo testo con il clic destro.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>Qui compaiono il titolo e la descrizione generati del passaggio corrente; fai clic per riscriverli. Compaiono anche nelle esportazioni in immagine lunga, PDF e Markdown.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>Durante la registrazione ogni pulsante cliccato riceve un riquadro rosso e una lente 2.2x. Fai clic su un riquadro rosso, un oscuramento o un fumetto di testo per trascinarlo, oppure doppio clic per modificarne il testo.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Passa in ogni momento tra selezione, nuovo riquadro rosso, oscuramento manuale, frecce e fumetti di testo (scorciatoie Ctrl+1~Ctrl+5); all’estrema destra puoi ingrandire l’area di disegno.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>Il pannello a destra segue ciò che selezioni nell’area di disegno: regola l’ingrandimento della lente, passa tra pixel / sfocatura / colore pieno oppure oscura con un clic tutti i dati sensibili dello stesso tipo.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>«Avvia registrazione (Ctrl+Maiusc+R)» in alto a sinistra registra in qualsiasi momento qualunque app Linux; in alto a destra puoi cambiare lo stile del testo, oscurare tutti i passaggi, esportare in 5 formati con un clic e, con ⋯, rivedere questa guida o inviare un feedback.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ cambia passaggio</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Maiusc+Z annulla, ripeti</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 cambia strumento</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I mostra o nascondi il pannello</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Maiusc+R avvia / termina la registrazione</translation>
    </message>
</context>
</TS>
