<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>Terminez d’abord l’enregistrement, puis redémarrez pour changer de langue.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>Veltrana ne peut pas redémarrer automatiquement. Quittez Veltrana, puis rouvrez-le.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana traite encore des étapes ou exporte. Redémarrez une fois terminé pour changer de langue.</translation>
    </message>
</context>
</TS>
