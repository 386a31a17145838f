<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ui</name>
    <message>
        <source>开启两项本机权限即可自动出教程</source>
        <translation>Ative duas permissões neste computador e os tutoriais se criam sozinhos</translation>
    </message>
    <message>
        <source>Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。</source>
        <translation>O Veltrana funciona 100% offline. Capturas e dados dos controles nunca saem do seu computador.</translation>
    </message>
    <message>
        <source>辅助功能（Accessibility）</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。</source>
        <translation>Capta onde você clica na tela e lê o nome do botão ou menu clicado.</translation>
    </message>
    <message>
        <source>去授权辅助功能</source>
        <translation>Autorizar acessibilidade</translation>
    </message>
    <message>
        <source>屏幕录制（Screen Recording）</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。</source>
        <translation>Tira uma captura nítida da janela atual no momento do clique (sem a barra de controle).</translation>
    </message>
    <message>
        <source>去授权屏幕录制</source>
        <translation>Autorizar gravação</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Autorizado</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>已经允许屏幕录制，但这里仍未变绿？</source>
        <translation>Já permitiu a gravação de tela e aqui ainda não ficou verde?</translation>
    </message>
    <message>
        <source>Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。</source>
        <translation>O Veltrana se conecta ao serviço de exibição da área de trabalho ao iniciar. Reinicie com o botão à direita para aplicar agora.</translation>
    </message>
    <message>
        <source>立即重启生效</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>正在实时检测屏幕录制权限…</source>
        <translation>Verificando a gravação de tela em tempo real…</translation>
    </message>
    <message>
        <source>授权状态会在切回窗口时自动检测。</source>
        <translation>As permissões são verificadas novamente quando você volta a esta janela.</translation>
    </message>
    <message>
        <source>实时刷新状态</source>
        <translation>Atualizar status</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>稍后配置</source>
        <translation>Configurar depois</translation>
    </message>
    <message>
        <source>当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。</source>
        <translation>Esta é uma sessão Wayland: o Veltrana precisa de uma sessão X11 (Xorg) para captar cliques e capturas. Troque na tela de login e abra-o novamente.</translation>
    </message>
    <message>
        <source>未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。</source>
        <translation>O barramento de acessibilidade (at-spi2-core) não foi encontrado. Instale-o e abra o Veltrana novamente.</translation>
    </message>
</context>
</TS>
