<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Sélectionnez une étape à gauche</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Titre de cette étape…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Ajouter des instructions ou remarques (facultatif)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Étape précédente (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Étape suivante (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Étape texte seul (exportée comme carte de texte distincte)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Étape de texte sans titre</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Rédigez l’explication ou une remarque préalable de cette étape directement dans les champs ci-dessus.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Chargement de la capture de l’étape %1…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>La capture de l’étape %1 est illisible (fichier manquant ou endommagé)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Cliquez sur un contour, un masquage ou une note pour le déplacer ; ses réglages s’affichent à droite</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Cliquez sur un bouton de la capture pour ajuster son contour</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Faites glisser sur la capture pour délimiter la zone à masquer</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Faites glisser sur la capture pour tracer une flèche</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Cliquez n’importe où sur la capture pour y saisir une bulle</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Ctrl+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Zoom arrière (Ctrl+- ou pincement)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Cliquez pour ajuster à la fenêtre (Ctrl+0) · Pincement et glissement sur le pavé tactile</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Zoom avant (Ctrl++ ou écartement)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Capture d’écran de l’étape %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Zone masquée %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Supprimer cette zone masquée (Suppr)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Supprimer cette bulle de texte (Suppr)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Double-cliquez pour écrire</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Saisissez une note, Entrée pour terminer…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Outils du canevas</translation>
    </message>
</context>
</TS>
