<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>Termina prima la registrazione, poi riavvia per cambiare lingua.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>Veltrana non riesce a riavviarsi automaticamente. Esci e riapri Veltrana.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana sta ancora elaborando i passaggi o esportando. Riavvia al termine per cambiare lingua.</translation>
    </message>
</context>
</TS>
