<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>Scanning for sensitive text, step %1 of %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>Redacted %2 %1 (Ctrl+Z to undo)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>in %1 step</numerusform>
            <numerusform>in %1 steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 sensitive item</numerusform>
            <numerusform>%1 sensitive items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>No new email addresses, phone numbers or API keys found in %1 step</numerusform>
            <numerusform>No new email addresses, phone numbers or API keys found in %1 steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>Text recognition did not finish on the screenshot of %1 step; that step was not checked</numerusform>
            <numerusform>Text recognition did not finish on the screenshots of %1 steps; those steps were not checked</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>Searching all steps for “%1”, step %2 of %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>Redacted “%2” in %1 step (%3 in total · Ctrl+Z to undo)</numerusform>
            <numerusform>Redacted “%2” in %1 steps (%3 in total · Ctrl+Z to undo)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>The text “%1” was not found in other steps</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>Redacted %1 sensitive item in this step</numerusform>
            <numerusform>Redacted %1 sensitive items in this step</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>No email addresses, phone numbers or API keys found in this step</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>Text recognition is unavailable; make sure the Chinese and English recognition data are installed</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>The screenshot of this step cannot be used for text recognition</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>Text recognition failed; please try again</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>“%1” steps</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Copied this redaction to %1 %2 (Ctrl+Z to undo)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>The other %1 already have this redaction; nothing to add</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>All redactions already use the “%1” style</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>Switched %1 redaction to “%2”</numerusform>
            <numerusform>Switched all %1 redactions to “%2”</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>Removed %1 automatic redactions from the whole tutorial (manual and password-field redactions kept; Ctrl+Z to undo)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>There are no automatic redactions to remove</translation>
    </message>
</context>
</TS>
