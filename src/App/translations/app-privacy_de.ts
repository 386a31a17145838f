<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>Sensible Texte werden erkannt, Schritt %1 von %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>%2 %1 automatisch unkenntlich gemacht (Strg+Z zum Rückgängigmachen)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>in %1 Schritt</numerusform>
            <numerusform>in %1 Schritten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 sensible Angabe</numerusform>
            <numerusform>%1 sensible Angaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>In %1 Schritt wurden keine neuen E-Mail-Adressen, Telefonnummern oder API Keys gefunden</numerusform>
            <numerusform>In %1 Schritten wurden keine neuen E-Mail-Adressen, Telefonnummern oder API Keys gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>Auf dem Screenshot von %1 Schritt wurde die Texterkennung nicht abgeschlossen; dieser Schritt wurde nicht geprüft</numerusform>
            <numerusform>Auf den Screenshots von %1 Schritten wurde die Texterkennung nicht abgeschlossen; diese Schritte wurden nicht geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>Alle Schritte werden nach „%1“ durchsucht, Schritt %2 von %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>„%2“ in %1 Schritt automatisch unkenntlich gemacht (insgesamt %3 · Strg+Z zum Rückgängigmachen)</numerusform>
            <numerusform>„%2“ in %1 Schritten automatisch unkenntlich gemacht (insgesamt %3 · Strg+Z zum Rückgängigmachen)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>Der Text „%1“ wurde in anderen Schritten nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>%1 sensible Angabe in diesem Schritt automatisch unkenntlich gemacht</numerusform>
            <numerusform>%1 sensible Angaben in diesem Schritt automatisch unkenntlich gemacht</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>In diesem Schritt wurden keine E-Mail-Adressen, Telefonnummern oder API Keys gefunden</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>Die Texterkennung ist nicht verfügbar; prüfen Sie, ob die chinesischen und englischen Erkennungsdaten installiert sind</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>Der Screenshot dieses Schritts kann nicht für die Texterkennung verwendet werden</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>Die Texterkennung ist fehlgeschlagen; bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>„%1“-Schritte</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Diese Schwärzung wurde in %1 %2 übernommen (Strg+Z zum Rückgängigmachen)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>Die anderen %1 enthalten diesen Bereich bereits; nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>Alle Schwärzungen nutzen bereits den Stil „%1“</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>%1 Schwärzung auf „%2“ umgestellt</numerusform>
            <numerusform>Alle %1 Schwärzungen auf „%2“ umgestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>%1 automatische Schwärzungen im ganzen Tutorial entfernt (manuelle und Passwortfeld-Schwärzungen bleiben; Strg+Z zum Rückgängigmachen)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>Es gibt keine automatischen Schwärzungen zum Entfernen</translation>
    </message>
</context>
</TS>
