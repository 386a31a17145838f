<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>Rilevamento del testo sensibile, passaggio %1 di %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>Oscuramento automatico di %2 %1 (Ctrl+Z per annullare)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>in %1 passaggio</numerusform>
            <numerusform>in %1 passaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 dato sensibile</numerusform>
            <numerusform>%1 dati sensibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>Nessun nuovo indirizzo e-mail, numero di telefono o API Key trovato in %1 passaggio</numerusform>
            <numerusform>Nessun nuovo indirizzo e-mail, numero di telefono o API Key trovato in %1 passaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>Il riconoscimento del testo non è terminato sulla schermata di %1 passaggio; quel passaggio non è stato controllato</numerusform>
            <numerusform>Il riconoscimento del testo non è terminato sulle schermate di %1 passaggi; quei passaggi non sono stati controllati</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>Ricerca di «%1» in tutti i passaggi, passaggio %2 di %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>«%2» oscurato automaticamente in %1 passaggio (%3 in totale · Ctrl+Z per annullare)</numerusform>
            <numerusform>«%2» oscurato automaticamente in %1 passaggi (%3 in totale · Ctrl+Z per annullare)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>Il testo «%1» non è stato trovato negli altri passaggi</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>%1 dato sensibile oscurato automaticamente in questo passaggio</numerusform>
            <numerusform>%1 dati sensibili oscurati automaticamente in questo passaggio</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>Nessun indirizzo e-mail, numero di telefono o API Key trovato in questo passaggio</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>Il riconoscimento del testo non è disponibile; verifica che i dati di riconoscimento cinesi e inglesi siano installati</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>La schermata di questo passaggio non può essere usata per il riconoscimento del testo</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>Il riconoscimento del testo non è riuscito; riprova</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>passaggi</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>passaggi di «%1»</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Oscuramento copiato in %1 %2 (Ctrl+Z per annullare)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>Gli altri %1 contengono già questo oscuramento; niente da aggiungere</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>Tutti gli oscuramenti usano già lo stile «%1»</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>%1 oscuramento è passato a «%2»</numerusform>
            <numerusform>Tutti i %1 oscuramenti sono passati a «%2»</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>Rimossi %1 oscuramenti automatici da tutto il tutorial (quelli manuali e dei campi password restano; Ctrl+Z per annullare)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>Non ci sono oscuramenti automatici da rimuovere</translation>
    </message>
</context>
</TS>
