<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>Esporta tutorial</translation>
    </message>
    <message numerus="yes">
        <source>将导出全部 %1 个步骤</source>
        <translation>
            <numerusform>Verrà esportato %1 passaggio</numerusform>
            <numerusform>Verranno esportati tutti i %1 passaggi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · resa 100% offline su questo computer, oscuramenti impressi in modo irreversibile</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>Crea un file .md e una cartella di immagini, da incollare direttamente in Feishu, Notion, Obsidian o in una issue di GitHub</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>Tutte le immagini incorporate in un solo file HTML: colleghi e clienti lo aprono con un doppio clic nel browser</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>Pagine A4 in alta definizione, per archiviare SOP, manuali di consegna e stampa</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>Immagine verticale larga 1080 px con schede arrotondate e ombreggiate, ideale per chat di gruppo e Xiaohongshu</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>Copertina 1080×1440 e una scheda 3:4 per passaggio, da trascinare direttamente in un post di Xiaohongshu</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>Tema visivo</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>Aggiungi un’intestazione con ambiente di sistema e statistiche (ideale per segnalare bug)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>Aggiungi una leggera filigrana Veltrana in fondo</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>File locali creati: %1</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Copia solo Markdown</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>Scegli cartella ed esporta</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>Esporta qui</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato di esportazione</translation>
    </message>
</context>
</TS>
