<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message numerus="yes">
        <source>%1 步</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>Deshacer el último paso</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>Pausar la grabación (Ctrl+Mayús+P)</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>Reanudar la grabación (Ctrl+Mayús+P)</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>Terminar Ctrl+Mayús+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>Grabación en pausa · pulsa reproducir para reanudar</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>Capturando y buscando datos privados en este equipo…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>Haz clic con normalidad en cualquier app para crear los pasos automáticamente</translation>
    </message>
</context>
</TS>
