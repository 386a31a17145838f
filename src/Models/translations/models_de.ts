<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Schaltflächenkontur</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Klassischer roter Kreis</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / Geheimschlüssel</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Passwortfeld</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>Ausweis / Kartennummer</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Manuelle Schwärzung</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Verwischen</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Standard-SOP-Anleitung</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Xiaohongshu-Empfehlungsstil</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Bug-Reproduktionsbericht</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + Bilder)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>HTML-Seite in einer Datei</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>Hochauflösendes PDF mit Seiten</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Xiaohongshu-Langbild in HD (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Xiaohongshu-Kartenset 3:4 (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Warmes Magazin</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Minimalistisch Weiß</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Nacht-Tech</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Unbenannte Anleitung</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>Der Projektordner konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>Das Schrittbild konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>Projektmanifest nicht gefunden: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>Das Schrittbild konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>Das Projektmanifest konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>Das Projektmanifest konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>Das Projekt konnte nicht gelöscht werden: %1</translation>
    </message>
</context>
</TS>
