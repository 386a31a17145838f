<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>Wählen Sie links einen Schritt aus</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>Titel dieses Schritts…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>Anleitung oder Hinweise ergänzen (optional)…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>Vorheriger Schritt (Alt+↑)</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>Nächster Schritt (Alt+↓)</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>Reiner Textschritt (wird beim Export als eigene Textkarte gezeigt)</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>Unbenannter Textschritt</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>Schreiben Sie die Erklärung oder einen Vorabhinweis dieses Schritts direkt in die Felder oben.</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>Screenshot von Schritt %1 wird geladen…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>Der Screenshot von Schritt %1 kann nicht gelesen werden (Datei fehlt oder ist beschädigt)</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>Kontur, Schwärzung oder Notiz auf dem Screenshot anklicken und ziehen; rechts erscheinen ihre Einstellungen</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>Klicken Sie auf eine Schaltfläche im Screenshot, um ihre Kontur anzupassen</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>Ziehen Sie auf dem Screenshot einen Bereich zum Schwärzen auf</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>Ziehen Sie auf dem Screenshot einen Hervorhebungspfeil</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>Klicken Sie irgendwo auf den Screenshot, um dort eine Notiz zu tippen</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1 (Strg+%2) — %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>Verkleinern (Strg+- oder zusammenziehen)</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>Klicken zum Einpassen (Strg+0) · Zoomen und Verschieben mit zwei Fingern auf dem Touchpad</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>Vergrößern (Strg++ oder spreizen)</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>Screenshot von Schritt %1</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>Schwärzungsrahmen %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>Diesen Schwärzungsrahmen löschen (Entf)</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>Diese Textblase löschen (Entf)</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>Zum Schreiben doppelklicken</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>Notiz eingeben, mit der Eingabetaste abschließen…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>Leinwandwerkzeuge</translation>
    </message>
</context>
</TS>
