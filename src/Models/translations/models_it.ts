<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno del pulsante</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Cerchio rosso classico</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / Chiave segreta</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Campo password</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>Documento / N. carta</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Oscuramento manuale</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Pixelatura</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Guida SOP standard</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Stile consiglio Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Report di riproduzione bug</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + immagini)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>Pagina HTML in un unico file</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>Documento PDF impaginato ad alta risoluzione</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Immagine lunga HD per Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Schede 3:4 per Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Editoriale crema</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Bianco minimal</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Tech notturno</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Tutorial senza titolo</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>Impossibile creare la cartella del progetto: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>Impossibile salvare l’immagine del passaggio: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>Manifest del progetto non trovato: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>Impossibile leggere l’immagine del passaggio: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>Impossibile leggere il manifest del progetto: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>Impossibile salvare il manifest del progetto: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>Impossibile eliminare il progetto: %1</translation>
    </message>
</context>
</TS>
