<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>%1 步</source>
        <translation>%1 步</translation>
    </message>
    <message>
        <source>撤销上一步</source>
        <translation>撤銷上一步</translation>
    </message>
    <message>
        <source>暂停记录（Ctrl+Shift+P）</source>
        <translation>暫停記錄（Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>继续记录（Ctrl+Shift+P）</source>
        <translation>繼續記錄（Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>完成 Ctrl+Shift+R</source>
        <translation>完成 Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>已暂停记录 · 点击播放继续</source>
        <translation>已暫停記錄 · 點擊播放繼續</translation>
    </message>
    <message>
        <source>正在本地截取并扫描隐私信息…</source>
        <translation>正在本機擷取並掃描隱私資訊…</translation>
    </message>
    <message>
        <source>正常点击任意软件即可自动生成步骤</source>
        <translation>正常點擊任意軟體即可自動產生步驟</translation>
    </message>
</context>
</TS>
