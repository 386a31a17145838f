<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zhHant">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>新增空白教學</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>開啟本機專案庫…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>拷貝 Markdown 到剪貼簿</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>結束 Veltrana</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>工具：選取（預設）</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>工具：標註紅框 / 紅圈</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>工具：手動遮蔽</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>工具：畫箭頭</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>工具：加入文字</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>批次掃描全篇敏感詞（電子郵件 / 手機 / 金鑰）</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>全篇智慧辨識按鈕輪廓</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>插入純文字說明步驟</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>刪除目前步驟</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>放大畫布</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>縮小畫布</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>重設畫布縮放</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>隱藏右側屬性欄</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>顯示右側屬性欄</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>開始錄製（全域 Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>完成錄製（全域 Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>暫停錄製（全域 Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>繼續錄製（全域 Ctrl+Shift+P）</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>開始錄製時自動隱藏主視窗</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>載入 3 步示範教學</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>造訪 Veltrana 官網</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>關於 Veltrana</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>完成錄製（Ctrl+Shift+R）</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>復原上一步（目前 %1 步）</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>開啟主編輯器</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>本機專案庫</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>權限設定</translation>
    </message>
</context>
</TS>
