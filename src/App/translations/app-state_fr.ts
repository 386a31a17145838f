<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Échec de l’enregistrement du projet : %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Dernière modification annulée</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Modification rétablie</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>Nouveau tutoriel vide créé</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>%1 capture d’écran n’a pas pu être enregistrée et est perdue.</numerusform>
            <numerusform>%1 captures d’écran n’ont pas pu être enregistrées et sont perdues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 capture d’écran n’a pas encore été enregistrée dans « %2 ». Vérifiez que le dossier est accessible en écriture, puis quittez ; quitter à nouveau maintenant la supprime.</numerusform>
            <numerusform>%1 captures d’écran n’ont pas encore été enregistrées dans « %2 ». Vérifiez que le dossier est accessible en écriture, puis quittez ; quitter à nouveau maintenant les supprime.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Ouverture du projet…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Lecture de la liste des étapes…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Rendu de la première page en haute résolution (%1 étape)…</numerusform>
            <numerusform>Rendu de la première page en haute résolution (%1 étapes)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Création de la miniature %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Projet « %1 » ouvert (%2 étape)</numerusform>
            <numerusform>Projet « %1 » ouvert (%2 étapes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Configurer un proxy local et exporter un tutoriel sous Linux</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Démo Veltrana · flèches, notes, masquage manuel et 4 formats d’export</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>Ouvrir « Paramètres » et cliquer sur « Réseau »</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>Choisissez « Réseau » dans la barre latérale et ouvrez les détails de la connexion Wi-Fi actuelle.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>Ouvrir la page des clés API (données sensibles masquées automatiquement)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>L’OCR locale détecte les e-mails et</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>les clés et les masque automatiquement ; la loupe reste sûre elle aussi.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>Copier l’API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Cliquer sur « Exporter » pour créer Markdown / PDF / image longue</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>Tout le rendu se fait sur cet ordinateur, rien n’est envoyé : un guide soigné en quelques secondes.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Zone masquée par l’OCR locale</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>Démo en 3 étapes chargée : essayez flèches et notes, l’annulation et 4 formats d’export</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Chargement de la démo…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Dessin des captures de la démo…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>%1 captures de la démo n’ont pas pu être enregistrées. Vérifiez l’espace disque.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>Réglages de la mise en évidence et annotations supplémentaires de l’étape réinitialisés</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Contour modifiable créé ; faites glisser ses coins ou ses bords pour le redimensionner</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>Contour du bouton de l’étape supprimé (Ctrl+Z pour annuler)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>Cadre et cercle de mise en évidence de l’étape masqués (réactivables à tout moment à droite)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>Bouton détecté et contour ajusté</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>Aucun bouton distinct trouvé au point cliqué ; le cercle est conservé</translation>
    </message>
</context>
</TS>
