<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>export</name>
    <message>
        <source>导出写入失败：%1</source>
        <translation>Scrittura dell’esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>当前教程没有任何步骤，请先录制或添加步骤后再导出。</source>
        <translation>Questo tutorial non ha passaggi. Registra o aggiungi dei passaggi prima di esportare.</translation>
    </message>
    <message>
        <source>PNG 编码失败：%1</source>
        <translation>Codifica PNG non riuscita: %1</translation>
    </message>
    <message>
        <source>第 %1 步 PNG 编码失败</source>
        <translation>Codifica PNG del passaggio %1 non riuscita</translation>
    </message>
    <message>
        <source>无法创建 PDF 上下文</source>
        <translation>Impossibile creare il contesto PDF</translation>
    </message>
    <message>
        <source>无法创建长图画布</source>
        <translation>Impossibile creare la tela dell’immagine lunga</translation>
    </message>
    <message>
        <source>生成长图失败</source>
        <translation>Generazione dell’immagine lunga non riuscita</translation>
    </message>
    <message>
        <source>已存在同名文件：%1</source>
        <translation>Esiste già un file con questo nome: %1</translation>
    </message>
</context>
</TS>
