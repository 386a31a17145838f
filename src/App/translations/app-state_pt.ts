<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>Falha ao salvar o projeto: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>Última edição desfeita</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>Edição refeita</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Destacar</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>Novo tutorial em branco criado</translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>
            <numerusform>%1 captura não pôde ser salva no disco e foi perdida.</numerusform>
            <numerusform>%1 capturas não puderam ser salvas no disco e foram perdidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>
            <numerusform>%1 captura ainda não foi salva em “%2”. Verifique se a pasta pode ser gravada e saia em seguida; se sair novamente agora, ela será descartada.</numerusform>
            <numerusform>%1 capturas ainda não foram salvas em “%2”. Verifique se a pasta pode ser gravada e saia em seguida; se sair novamente agora, elas serão descartadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>Abrindo o projeto…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>Lendo a lista de passos…</translation>
    </message>
    <message numerus="yes">
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>
            <numerusform>Renderizando a primeira página em alta resolução (%1 passo)…</numerusform>
            <numerusform>Renderizando a primeira página em alta resolução (%1 passos)…</numerusform>
        </translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>Gerando miniatura %1 / %2…</translation>
    </message>
    <message numerus="yes">
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>
            <numerusform>Projeto “%1” aberto (%2 passo)</numerusform>
            <numerusform>Projeto “%1” aberto (%2 passos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Configurar um proxy local e exportar um tutorial no Linux</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Demo do Veltrana · setas, notas, ocultação manual e 4 formatos de exportação</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>Abra “Configurações” e clique em “Rede”</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>Localize “Rede” na barra lateral e abra os detalhes da conexão Wi-Fi atual.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>Abra a página de chaves de API (dados sensíveis ocultados automaticamente)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>O OCR local detecta e-mails e</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>chaves e os oculta automaticamente; a lupa também é segura.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>Copiar API Key</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>Clique em “Exportar” para gerar Markdown / PDF / imagem longa</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>Tudo é renderizado neste computador, nada é enviado: um guia caprichado em segundos.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>Área ocultada pelo OCR local</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>Demo de 3 passos carregada: experimente setas e notas, desfazer e 4 formatos de exportação</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>Carregando a demonstração…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>Desenhando as capturas da demonstração…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>%1 capturas da demo não puderam ser salvas no disco. Verifique o espaço em disco.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>As definições do destaque e as anotações extras do passo foram repostas</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>Foi criado um contorno editável; arraste os cantos ou as margens para o redimensionar</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>O contorno do botão do passo foi removido (prima Ctrl+Z para anular)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>A caixa e o círculo de destaque do passo foram ocultados (pode voltar a ativá-los à direita)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>O botão foi detetado e o contorno ajustado</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>Não foi encontrado um botão separado no clique; o círculo foi mantido</translation>
    </message>
</context>
</TS>
