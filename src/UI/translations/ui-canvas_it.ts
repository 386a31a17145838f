<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Seleziona un passaggio a sinistra</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Titolo di questo passaggio…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Aggiungi istruzioni o note (facoltativo)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Passaggio precedente (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Passaggio successivo (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Passaggio solo testo (esportato come scheda di testo separata)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Passaggio di testo senza titolo</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Scrivi la spiegazione o una nota preliminare di questo passaggio nei campi qui sopra.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Caricamento dello screenshot del passaggio %1…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>Impossibile leggere lo screenshot del passaggio %1 (file mancante o danneggiato)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Fai clic su un contorno, un oscuramento o una nota per trascinarlo; le impostazioni appaiono a destra</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Fai clic su un pulsante dello screenshot per adattarne il contorno</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Trascina sullo screenshot per delimitare l’area da oscurare</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Trascina sullo screenshot per tracciare una freccia</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Fai clic in un punto dello screenshot per scrivere lì una nota</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Riduci (Ctrl+- o pizzica)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Fai clic per adattare alla finestra (Ctrl+0) · Pizzica e trascina sul touchpad</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Ingrandisci (Ctrl++ o allarga)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Screenshot del passaggio %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Riquadro oscurato %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Elimina questo riquadro oscurato (Canc)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Elimina questa nuvoletta di testo (Canc)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Doppio clic per scrivere</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Scrivi una nota, Invio per terminare…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Strumenti dell’area di lavoro</translation>
    </message>
</context>
</TS>
