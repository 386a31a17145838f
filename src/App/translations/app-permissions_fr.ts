<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>Redémarrez Veltrana une fois l’enregistrement terminé.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana traite encore une étape ou exporte. Redémarrez une fois terminé.</translation>
    </message>
</context>
</TS>
