<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Projekt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Letzte Bearbeitung rückgängig gemacht</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Bearbeitung wiederhergestellt</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>Neues leeres Tutorial erstellt</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>%1 Bildschirmfoto konnte nicht gespeichert werden und ist verloren.</numerusform>
            <numerusform>%1 Bildschirmfotos konnten nicht gespeichert werden und sind verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 Bildschirmfoto wurde noch nicht in „%2“ gespeichert. Prüfen Sie, ob der Ordner beschreibbar ist, und beenden Sie dann; wenn Sie jetzt erneut beenden, wird es verworfen.</numerusform>
            <numerusform>%1 Bildschirmfotos wurden noch nicht in „%2“ gespeichert. Prüfen Sie, ob der Ordner beschreibbar ist, und beenden Sie dann; wenn Sie jetzt erneut beenden, werden sie verworfen.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Projekt wird geöffnet…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Schrittliste wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Erste Seite wird in hoher Auflösung gerendert (%1 Schritt)…</numerusform>
            <numerusform>Erste Seite wird in hoher Auflösung gerendert (%1 Schritte)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Vorschaubild %1 / %2 wird erstellt…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Projekt „%1“ geöffnet (%2 Schritt)</numerusform>
            <numerusform>Projekt „%1“ geöffnet (%2 Schritte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Lokalen Proxy unter Linux einrichten und Tutorial exportieren</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Veltrana-Demo · Pfeile, Textnotizen, manuelles Schwärzen und 4 Exportformate</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>„Einstellungen“ öffnen und auf „Netzwerk“ klicken</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>In der Seitenleiste „Netzwerk“ wählen und die Details der aktuellen WLAN-Verbindung öffnen.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>API-Schlüssel-Seite öffnen (sensible Daten automatisch geschwärzt)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>Die lokale OCR erkennt E-Mails und</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>Schlüssel und verdeckt sie automatisch; auch die Lupe bleibt sicher.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>API Key kopieren</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Auf „Exportieren“ klicken für Markdown / PDF / Langbild</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>Alles wird auf diesem Computer gerendert, nichts wird hochgeladen: eine hochwertige Anleitung in Sekunden.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Lokale OCR-Schwärzung</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>3-Schritte-Demo geladen: Pfeile und Notizen, Rückgängig und 4 Exportformate ausprobieren</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Demo wird geladen…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Die Bildschirmfotos der Demo werden gezeichnet…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>%1 Demo-Bildschirmfotos konnten nicht gespeichert werden. Bitte den freien Speicherplatz prüfen.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>Markierungseinstellungen und zusätzliche Anmerkungen dieses Schritts zurückgesetzt</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Bearbeitbarer Rahmen erstellt; zum Ändern der Größe Ecken oder Kanten ziehen</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>Schaltflächenrahmen dieses Schritts entfernt (Strg+Z macht es rückgängig)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>Markierungsrahmen und -kreis dieses Schritts ausgeblendet (rechts jederzeit wieder einschaltbar)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>Schaltfläche erkannt und Rahmen angepasst</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>An der Klickstelle wurde keine eigene Schaltfläche gefunden; der Kreis bleibt</translation>
    </message>
</context>
</TS>
