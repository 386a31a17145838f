<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>Detectando texto sensible, paso %1 de %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>Ocultación automática de %2 %1 (Ctrl+Z para deshacer)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>en %1 paso</numerusform>
            <numerusform>en %1 pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 dato sensible</numerusform>
            <numerusform>%1 datos sensibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>No se encontraron correos, teléfonos ni API Keys nuevos en %1 paso</numerusform>
            <numerusform>No se encontraron correos, teléfonos ni API Keys nuevos en %1 pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>El reconocimiento de texto no terminó en la captura de %1 paso; ese paso no se revisó</numerusform>
            <numerusform>El reconocimiento de texto no terminó en las capturas de %1 pasos; esos pasos no se revisaron</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>Buscando «%1» en todos los pasos, paso %2 de %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>Se ocultó automáticamente «%2» en %1 paso (%3 en total · Ctrl+Z para deshacer)</numerusform>
            <numerusform>Se ocultó automáticamente «%2» en %1 pasos (%3 en total · Ctrl+Z para deshacer)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>No se encontró el texto «%1» en otros pasos</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>Se ocultó automáticamente %1 dato sensible en este paso</numerusform>
            <numerusform>Se ocultaron automáticamente %1 datos sensibles en este paso</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>No se encontraron correos, teléfonos ni API Keys en este paso</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>El reconocimiento de texto no está disponible; comprueba que los datos de reconocimiento en chino e inglés estén instalados</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>La captura de este paso no se puede usar para el reconocimiento de texto</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>Falló el reconocimiento de texto; inténtalo de nuevo</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>pasos de «%1»</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Esta ocultación se copió a %1 %2 (Ctrl+Z para deshacer)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>Los demás %1 ya tienen esta zona oculta; no hay nada que añadir</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>Todas las ocultaciones ya usan el estilo «%1»</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>Se cambió %1 ocultación a «%2»</numerusform>
            <numerusform>Se cambiaron las %1 ocultaciones a «%2»</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>Se eliminaron %1 ocultaciones automáticas de todo el tutorial (se conservan las manuales y las de contraseña; Ctrl+Z para deshacer)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>No hay ocultaciones automáticas que eliminar</translation>
    </message>
</context>
</TS>
