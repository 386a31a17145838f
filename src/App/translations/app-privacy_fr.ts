<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>Détection du texte sensible, étape %1 sur %2…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>Masquage automatique de %2 %1 (Ctrl+Z pour annuler)</translation>
    </message>
    <message numerus="yes">
        <source>在 %1 个步骤中</source>
        <translation>
            <numerusform>dans %1 étape</numerusform>
            <numerusform>dans %1 étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 处敏感信息</source>
        <translation>
            <numerusform>%1 information sensible</numerusform>
            <numerusform>%1 informations sensibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>
            <numerusform>Aucune nouvelle adresse e-mail, aucun numéro de téléphone ni API Key dans %1 étape</numerusform>
            <numerusform>Aucune nouvelle adresse e-mail, aucun numéro de téléphone ni API Key dans les %1 étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>
            <numerusform>La reconnaissance du texte n’a pas abouti sur la capture de %1 étape ; cette étape n’a pas été vérifiée</numerusform>
            <numerusform>La reconnaissance du texte n’a pas abouti sur les captures de %1 étapes ; ces étapes n’ont pas été vérifiées</numerusform>
        </translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>Recherche de « %1 » dans toutes les étapes, étape %2 sur %3…</translation>
    </message>
    <message numerus="yes">
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>
            <numerusform>« %2 » masqué automatiquement dans %1 étape (%3 au total · Ctrl+Z pour annuler)</numerusform>
            <numerusform>« %2 » masqué automatiquement dans %1 étapes (%3 au total · Ctrl+Z pour annuler)</numerusform>
        </translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>Le texte « %1 » est introuvable dans les autres étapes</translation>
    </message>
    <message numerus="yes">
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>
            <numerusform>%1 information sensible masquée automatiquement dans cette étape</numerusform>
            <numerusform>%1 informations sensibles masquées automatiquement dans cette étape</numerusform>
        </translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>Aucune adresse e-mail, aucun numéro de téléphone ni API Key dans cette étape</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>La reconnaissance du texte est indisponible ; vérifiez que les données de reconnaissance chinoises et anglaises sont installées</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>La capture de cette étape ne peut pas servir à la reconnaissance du texte</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>La reconnaissance du texte a échoué ; veuillez réessayer</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>étapes</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>étapes « %1 »</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>Masque copié dans %1 %2 (Ctrl+Z pour annuler)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>Les autres %1 contiennent déjà ce masque ; rien à ajouter</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>Tous les masques utilisent déjà le style « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>
            <numerusform>%1 masque passé en « %2 »</numerusform>
            <numerusform>Les %1 masques ont tous été passés en « %2 »</numerusform>
        </translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>%1 masques automatiques supprimés de tout le tutoriel (masques manuels et de mot de passe conservés ; Ctrl+Z pour annuler)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>Aucun masque automatique à supprimer</translation>
    </message>
</context>
</TS>
