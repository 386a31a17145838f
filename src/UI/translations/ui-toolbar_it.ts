<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ui</name>
    <message>
        <source>开始记录</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>完成记录</source>
        <translation>Termina registrazione</translation>
    </message>
    <message>
        <source>全局快捷键 Ctrl+Shift+R：在任意软件下随时开始或完成记录</source>
        <translation>Scorciatoia globale Ctrl+Maiusc+R: avvia o termina la registrazione da qualsiasi app</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>暂停或继续记录（Ctrl+Shift+P）</source>
        <translation>Metti in pausa o riprendi la registrazione (Ctrl+Maiusc+P)</translation>
    </message>
    <message>
        <source>项目库</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>浏览或切换本地历史工程（Ctrl+O）</source>
        <translation>Sfoglia o cambia progetto locale (Ctrl+O)</translation>
    </message>
    <message>
        <source>配置权限</source>
        <translation>Configura permessi</translation>
    </message>
    <message>
        <source>点击查看辅助功能与屏幕录制授权状态</source>
        <translation>Fai clic per vedere lo stato dei permessi di accessibilità e registrazione dello schermo</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Shift+Z）</source>
        <translation>Ripeti (Ctrl+Maiusc+Z)</translation>
    </message>
    <message>
        <source>切换整篇教程的写作风格（标准 SOP / 小红书 / Bug 报告）</source>
        <translation>Cambia lo stile di scrittura dell’intero tutorial (SOP standard / Xiaohongshu / Segnalazione bug)</translation>
    </message>
    <message>
        <source>对整篇所有步骤执行批量敏感词打码、按钮轮廓识别或样式统一</source>
        <translation>Oscura testo sensibile, adatta i contorni dei pulsanti o uniforma gli stili in tutti i passaggi</translation>
    </message>
    <message>
        <source>偏好开关、权限、引导与反馈</source>
        <translation>Preferenze, permessi, tour e feedback</translation>
    </message>
    <message>
        <source>显示或隐藏右侧属性栏（Ctrl+Alt+I）</source>
        <translation>Mostra o nascondi l’inspector (Ctrl+Alt+I)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>SOP 风格</source>
        <translation>SOP</translation>
    </message>
    <message>
        <source>小红书</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 报告</source>
        <translation>Segnalazione bug</translation>
    </message>
    <message>
        <source>全篇批量</source>
        <translation>In blocco</translation>
    </message>
    <message>
        <source>切换整篇文案风格</source>
        <translation>Stile di scrittura del tutorial</translation>
    </message>
    <message>
        <source>用本地端侧模型重新润色全篇</source>
        <translation>Rifinisci tutto con il modello locale sul dispositivo</translation>
    </message>
    <message>
        <source>按当前风格重排全篇文案</source>
        <translation>Riscrivi tutti i passaggi nello stile attuale</translation>
    </message>
    <message>
        <source>全篇智能处理</source>
        <translation>Elaborazione intelligente di tutti i passaggi</translation>
    </message>
    <message>
        <source>全篇识别敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Rileva testo sensibile in tutti i passaggi (email / telefono / chiavi)</translation>
    </message>
    <message>
        <source>全篇智能贴合按钮轮廓</source>
        <translation>Adatta i contorni dei pulsanti in tutti i passaggi</translation>
    </message>
    <message>
        <source>全篇打码样式统一</source>
        <translation>Stile di oscuramento per tutti i passaggi</translation>
    </message>
    <message>
        <source>全部改为「%1」</source>
        <translation>Cambia tutto in «%1»</translation>
    </message>
    <message>
        <source>清空全篇自动识别打码</source>
        <translation>Cancella tutti gli oscuramenti automatici</translation>
    </message>
    <message>
        <source>录制时自动识别敏感词打码</source>
        <translation>Oscura automaticamente il testo sensibile durante la registrazione</translation>
    </message>
    <message>
        <source>开始录制时自动隐藏主窗口</source>
        <translation>Nascondi la finestra principale all’avvio della registrazione</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板（Ctrl+Shift+C）</source>
        <translation>Copia Markdown negli appunti (Ctrl+Maiusc+C)</translation>
    </message>
    <message>
        <source>本机权限设置</source>
        <translation>Permessi su questo computer</translation>
    </message>
    <message>
        <source>交互界面演示…</source>
        <translation>Tour interattivo…</translation>
    </message>
    <message>
        <source>发送反馈与建议…</source>
        <translation>Invia feedback…</translation>
    </message>
</context>
</TS>
