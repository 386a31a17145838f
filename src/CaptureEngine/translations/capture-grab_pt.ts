<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>capture</name>
    <message>
        <source>屏幕截取失败：%1</source>
        <translation>Falha na captura de tela: %1</translation>
    </message>
    <message>
        <source>未找到点击所在的显示器。</source>
        <translation>Não foi possível encontrar a tela onde ocorreu o clique.</translation>
    </message>
</context>
</TS>
