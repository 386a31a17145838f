<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>Clique em qualquer app para criar passos automaticamente</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>Gravando cliques · Pressione Ctrl+Shift+R para concluir, Ctrl+Shift+P para pausar</translation>
    </message>
    <message numerus="yes">
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>
            <numerusform>Gravação concluída: %1 passo capturado</numerusform>
            <numerusform>Gravação concluída: %1 passos capturados</numerusform>
        </translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>Gravação pausada</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>Gravando cliques novamente</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>Não foi possível salvar no disco a captura do passo %1. Verifique o espaço livre em disco.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>Guia passo a passo do %1</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1 ocultados</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>
            <numerusform>O reconhecimento de texto falhou na captura de %1 passo; esse passo não foi ocultado automaticamente</numerusform>
            <numerusform>O reconhecimento de texto falhou nas capturas de %1 passos; esses passos não foram ocultados automaticamente</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>A abrir um projeto — comece a gravar quando estiver aberto</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>O Chromium e os programas baseados nele (como as apps Electron) não dão nome aos controles por padrão: reinicie-os com --force-renderer-accessibility para que os passos indiquem o que você clica</translation>
    </message>
</context>
</TS>
