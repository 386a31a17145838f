<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>步骤大纲与教程标题</source>
        <translation>Plan des étapes et titre du tutoriel</translation>
    </message>
    <message>
        <source>当前步骤标题与说明</source>
        <translation>Titre et description de l’étape actuelle</translation>
    </message>
    <message>
        <source>交互画布与自动红框</source>
        <translation>Canevas interactif et cadres rouges automatiques</translation>
    </message>
    <message>
        <source>画布标注工具栏</source>
        <translation>Outils d’annotation du canevas</translation>
    </message>
    <message>
        <source>右侧上下文属性栏</source>
        <translation>Inspecteur contextuel à droite</translation>
    </message>
    <message>
        <source>顶部录制、批量处理与导出</source>
        <translation>Enregistrement, actions groupées et export en haut</translation>
    </message>
    <message>
        <source>顶部可直接修改整篇教程的标题和副标题；下方按顺序列出每一步，点击切换，也支持调整顺序、复制、删除或右键插入纯文字步骤。</source>
        <translation>En haut, modifiez directement le titre et le sous-titre du tutoriel. En dessous, chaque étape est listée dans l’ordre : cliquez pour changer d’étape, réordonnez, dupliquez, supprimez ou insérez une étape texte par clic droit.</translation>
    </message>
    <message>
        <source>这里显示当前步骤自动生成的标题和描述，点击即可直接改写；导出长图、PDF 或 Markdown 时都会同步显示。</source>
        <translation>Le titre et la description générés pour l’étape actuelle s’affichent ici ; cliquez pour les réécrire. Ils apparaissent aussi dans les exports en image longue, PDF et Markdown.</translation>
    </message>
    <message>
        <source>录制时会自动给点击的按钮套上红框并生成 2.2x 放大镜。直接点击画布里的红框、打码块或文字气泡，就能拖动位置或双击改字。</source>
        <translation>Pendant l’enregistrement, chaque bouton cliqué reçoit un cadre rouge et une loupe 2.2x. Cliquez sur un cadre rouge, un masquage ou une bulle de texte du canevas pour le déplacer, ou double-cliquez pour modifier le texte.</translation>
    </message>
    <message>
        <source>随时切换选择、重标红框、手动框选打码、画箭头和添加文字气泡（快捷键 Ctrl+1~Ctrl+5），最右侧可以缩放画布视图。</source>
        <translation>Passez à tout moment entre sélection, nouveau cadre rouge, masquage manuel, flèches et bulles de texte (raccourcis Ctrl+1~Ctrl+5) ; à l’extrême droite, zoomez le canevas.</translation>
    </message>
    <message>
        <source>右侧面板会跟着你在画布选中的元素自动切换：调放大镜倍率、切换马赛克 / 模糊 / 纯色打码，或一键将同类敏感信息全篇批量打码。</source>
        <translation>Le panneau de droite suit ce que vous sélectionnez sur le canevas : réglez le zoom de la loupe, passez entre pixellisation / flou / couleur unie, ou masquez en un clic toutes les données sensibles du même type.</translation>
    </message>
    <message>
        <source>左上角「开始记录（Ctrl+Shift+R）」可随时录制任何 Linux 软件；右上角支持切文案风格、全篇批量打码、一键导出 5 种格式，点 ⋯ 还能随时重看演示或发送反馈。</source>
        <translation>« Démarrer l’enregistrement (Ctrl+Maj+R) » en haut à gauche enregistre n’importe quelle application Linux à tout moment ; en haut à droite, changez de style de texte, masquez toutes les étapes, exportez en 5 formats en un clic, et via ⋯ revoyez cette visite ou envoyez un avis.</translation>
    </message>
    <message>
        <source>Alt+↑ / Alt+↓ 切换步骤</source>
        <translation>Alt+↑ / Alt+↓ changer d’étape</translation>
    </message>
    <message>
        <source>Ctrl+Z / Ctrl+Shift+Z 撤销重做</source>
        <translation>Ctrl+Z / Ctrl+Maj+Z annuler, rétablir</translation>
    </message>
    <message>
        <source>Ctrl+1~Ctrl+5 切换工具</source>
        <translation>Ctrl+1~Ctrl+5 changer d’outil</translation>
    </message>
    <message>
        <source>Ctrl+Alt+I 显隐属性栏</source>
        <translation>Ctrl+Alt+I afficher ou masquer l’inspecteur</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R 开始 / 完成记录</source>
        <translation>Ctrl+Maj+R démarrer / terminer l’enregistrement</translation>
    </message>
</context>
</TS>
