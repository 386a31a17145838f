<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Impossibile salvare il progetto: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Ultima modifica annullata</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Modifica ripristinata</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>Nuovo tutorial vuoto creato</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>%1 screenshot non è stato salvato su disco ed è perso.</numerusform>
            <numerusform>%1 screenshot non sono stati salvati su disco e sono persi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 screenshot non è ancora stato salvato in «%2». Verifica che la cartella sia scrivibile, poi esci; se esci di nuovo ora, verrà scartato.</numerusform>
            <numerusform>%1 screenshot non sono ancora stati salvati in «%2». Verifica che la cartella sia scrivibile, poi esci; se esci di nuovo ora, verranno scartati.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Apertura del progetto…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Lettura dell’elenco dei passaggi…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Rendering della prima pagina ad alta risoluzione (%1 passaggio)…</numerusform>
            <numerusform>Rendering della prima pagina ad alta risoluzione (%1 passaggi)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Creazione miniatura %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Progetto «%1» aperto (%2 passaggio)</numerusform>
            <numerusform>Progetto «%1» aperto (%2 passaggi)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Configurare un proxy locale ed esportare un tutorial su Linux</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Demo di Veltrana · frecce, note, oscuramento manuale e 4 formati di esportazione</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>Apri «Impostazioni» e fai clic su «Rete»</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>Trova «Rete» nella barra laterale e apri i dettagli della connessione Wi-Fi attuale.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>Apri la pagina delle chiavi API (dati sensibili oscurati automaticamente)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>L’OCR locale rileva email e</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>chiavi e li nasconde automaticamente; anche la lente è sicura.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>Copia API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Fai clic su «Esporta» per creare Markdown / PDF / immagine lunga</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>Tutto viene elaborato su questo computer, niente viene caricato: una guida curata in pochi secondi.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Area oscurata dall’OCR locale</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>Demo in 3 passaggi caricata: prova frecce e note, annulla e 4 formati di esportazione</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Caricamento della demo…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Disegno delle schermate della demo…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>%1 screenshot della demo non sono stati salvati su disco. Controlla lo spazio libero.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>Impostazioni dell’evidenziazione e annotazioni aggiuntive del passaggio ripristinate</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Creato un contorno modificabile; trascina angoli o bordi per ridimensionarlo</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>Contorno del pulsante del passaggio rimosso (premi Ctrl+Z per annullare)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>Riquadro e cerchio di evidenziazione del passaggio nascosti (riattivabili in qualsiasi momento a destra)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>Pulsante rilevato e contorno adattato</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>Nessun pulsante distinto trovato nel punto del clic; il cerchio resta</translation>
    </message>
</context>
</TS>
