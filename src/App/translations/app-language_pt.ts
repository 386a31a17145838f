<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>Termine a gravação e depois reinicie para mudar o idioma.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>Não foi possível reiniciar o Veltrana automaticamente. Encerre e abra o Veltrana novamente.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>O Veltrana ainda está processando etapas ou exportando. Reinicie quando terminar para mudar o idioma.</translation>
    </message>
</context>
</TS>
