<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>Aucune étape sélectionnée</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>Retour aux réglages de l’étape</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>Réinitialiser la mise en évidence et les annotations de cette étape</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>Réglages de l’étape</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>Cliquez sur un élément de la capture pour ses propres réglages</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>Mise en évidence du clic et contour</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>Faites glisser les 8 poignées pour redimensionner</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Masquage de confidentialité</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>Faites glisser sur la capture pour masquer une zone</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>Masquer dans toutes les étapes par texte ou position fixe</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>Faites glisser sur la capture pour tracer une flèche</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>Bulles de texte</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>Double-cliquez une bulle pour la modifier, faites-la glisser pour la déplacer</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Cercle rouge</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>Mise en évidence du clic</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>Taille du cercle</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>Ajuster le contour</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>Retirer le contour</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>Détecter le bouton</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>Tracer à la main</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>Badge et loupe</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>Afficher le numéro d’étape</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>Afficher la loupe</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>Annotations de cette étape</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>Réécrire cette étape en « %1 »</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>Origine de l’étape</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>App</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>Style de mise en évidence</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>Réajuster au bouton</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>Retirer le contour (petit cercle)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>Tracer un contour à la main</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>Faites glisser les 8 poignées autour du cadre rouge pour le redimensionner ; faites glisser l’intérieur pour le déplacer.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>Cliquez sur un bouton de la capture pour y ajuster le contour.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>已选中：%1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>Texte reconnu dans le cadre : « %1 »</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>Style de masquage</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>Appliquer à tout le tutoriel</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>Masquer « %1 » dans toutes les étapes</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>Recherche par texte : trouve « %1 » dans toutes les étapes et le masque, même déplacé</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>Masquer cette position dans toutes les étapes</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>Applique ce masque au même endroit de l’écran de chaque étape (avatars, barres latérales, coins fixes)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>Supprimer ce masque</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>Faites glisser sur la capture pour tracer un masque, puis appliquez-le ici à tout le tutoriel en un clic.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>Détecter le texte sensible de cette étape (e-mail / téléphone / clés)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>Tous les masques de cette étape (%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>Texte de la bulle</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>Saisissez le texte…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>Faites glisser sur la capture pour tracer une flèche mise en évidence, bordée de blanc pour rester visible.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>Flèches de cette étape (%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>Flèche n° %1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>Ceci est une carte de texte seul : modifiez son titre et son texte en haut du canevas ; la mise en page est automatique à l’export.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>Supprimer cette carte de texte</translation>
    </message>
</context>
</TS>
