<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ui</name>
    <message>
        <source>请在左侧选择一个步骤</source>
        <translation>左側でステップを選択してください</translation>
    </message>
    <message>
        <source>输入这一步的操作标题…</source>
        <translation>このステップのタイトルを入力…</translation>
    </message>
    <message>
        <source>补充操作说明或注意事项（可选）…</source>
        <translation>操作の説明や注意点を追加（任意）…</translation>
    </message>
    <message>
        <source>上一步（Alt+↑）</source>
        <translation>前のステップ（Alt+↑）</translation>
    </message>
    <message>
        <source>下一步（Alt+↓）</source>
        <translation>次のステップ（Alt+↓）</translation>
    </message>
    <message>
        <source>纯文字说明步骤（导出时将作为独立说明卡呈现）</source>
        <translation>テキストのみのステップ（書き出し時は独立した説明カードになります）</translation>
    </message>
    <message>
        <source>未命名说明步骤</source>
        <translation>無題の説明ステップ</translation>
    </message>
    <message>
        <source>可直接在上方输入框编写本步的说明内容或前置提示。</source>
        <translation>上の入力欄にこのステップの説明や事前の注意を直接書けます。</translation>
    </message>
    <message>
        <source>正在加载第 %1 步高清截图…</source>
        <translation>ステップ %1 の高解像度スクリーンショットを読み込み中…</translation>
    </message>
    <message>
        <source>第 %1 步的截图无法读取（文件缺失或已损坏）</source>
        <translation>ステップ %1 のスクリーンショットを読み込めません（ファイルがないか破損しています）</translation>
    </message>
    <message>
        <source>点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置</source>
        <translation>スクリーンショット上の枠・モザイク・テキストをクリックしてドラッグで調整、右側に設定が表示されます</translation>
    </message>
    <message>
        <source>点击截图任意按钮，自动贴合按钮轮廓</source>
        <translation>スクリーンショットのボタンをクリックすると輪郭に自動で合わせます</translation>
    </message>
    <message>
        <source>在截图上按住拖拽框选打码区域</source>
        <translation>スクリーンショット上をドラッグしてモザイク範囲を選択</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出高亮箭头</source>
        <translation>スクリーンショット上をドラッグして強調矢印を描く</translation>
    </message>
    <message>
        <source>点击截图任意位置，原地直接输入文字气泡</source>
        <translation>スクリーンショットの任意の位置をクリックしてその場で吹き出しを入力</translation>
    </message>
    <message>
        <source>%1（Ctrl+%2）— %3</source>
        <translation>%1（Ctrl+%2）— %3</translation>
    </message>
    <message>
        <source>缩小（Ctrl+- 或双指捏合）</source>
        <translation>縮小（Ctrl+- またはピンチイン）</translation>
    </message>
    <message>
        <source>点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动</source>
        <translation>クリックでウインドウに合わせる（Ctrl+0）· トラックパッドのピンチとドラッグに対応</translation>
    </message>
    <message>
        <source>放大（Ctrl++ 或双指张开）</source>
        <translation>拡大（Ctrl++ またはピンチアウト）</translation>
    </message>
    <message>
        <source>适应</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>第 %1 步截图</source>
        <translation>ステップ %1 のスクリーンショット</translation>
    </message>
    <message>
        <source>打码框 %1</source>
        <translation>モザイク枠 %1</translation>
    </message>
    <message>
        <source>删除此打码框（Delete）</source>
        <translation>このモザイク枠を削除（Delete）</translation>
    </message>
    <message>
        <source>删除此文字气泡（Delete）</source>
        <translation>この吹き出しを削除（Delete）</translation>
    </message>
    <message>
        <source>双击输入文字</source>
        <translation>ダブルクリックで入力</translation>
    </message>
    <message>
        <source>输入说明文字，回车完成…</source>
        <translation>説明を入力、Enter で確定…</translation>
    </message>
    <message>
        <source>画布工具</source>
        <translation>キャンバスツール</translation>
    </message>
</context>
</TS>
