<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>A detetar texto sensível, passo %1 de %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>Ocultação automática de %2 %1 (Ctrl+Z para desfazer)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>em %1 passo</numerusform>
            <numerusform>em %1 passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 dado sensível</numerusform>
            <numerusform>%1 dados sensíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>Nenhum novo e-mail, telefone ou API Key encontrado em %1 passo</numerusform>
            <numerusform>Nenhum novo e-mail, telefone ou API Key encontrado em %1 passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>O reconhecimento de texto não terminou na captura de %1 passo; esse passo não foi verificado</numerusform>
            <numerusform>O reconhecimento de texto não terminou nas capturas de %1 passos; esses passos não foram verificados</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>A procurar “%1” em todos os passos, passo %2 de %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>“%2” ocultado automaticamente em %1 passo (%3 no total · Ctrl+Z para desfazer)</numerusform>
            <numerusform>“%2” ocultado automaticamente em %1 passos (%3 no total · Ctrl+Z para desfazer)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>O texto “%1” não foi encontrado noutros passos</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>%1 dado sensível ocultado automaticamente neste passo</numerusform>
            <numerusform>%1 dados sensíveis ocultados automaticamente neste passo</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>Nenhum e-mail, telefone ou API Key encontrado neste passo</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>O reconhecimento de texto não está disponível; verifique se os dados de reconhecimento em chinês e inglês estão instalados</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>A captura deste passo não pode ser usada para o reconhecimento de texto</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>O reconhecimento de texto falhou; tente novamente</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>passos de “%1”</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Esta ocultação foi copiada para %1 %2 (Ctrl+Z para desfazer)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>Os outros %1 já têm esta área ocultada; nada a acrescentar</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>Todas as ocultações já usam o estilo “%1”</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>%1 ocultação passou para “%2”</numerusform>
            <numerusform>As %1 ocultações passaram todas para “%2”</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>%1 ocultações automáticas removidas de todo o tutorial (as manuais e as de palavra-passe mantêm-se; Ctrl+Z para desfazer)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>Não há ocultações automáticas a remover</translation>
    </message>
</context>
</TS>
