<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>stepcopy</name>
    <message>
        <source>本地端侧模型</source>
        <translation>Modèle local sur l’appareil</translation>
    </message>
    <message>
        <source>离线规则引擎</source>
        <translation>Moteur de règles hors ligne</translation>
    </message>
</context>
</TS>
