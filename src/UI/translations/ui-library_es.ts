<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>Proyectos guardados (.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>Todo se guarda en la carpeta de datos de usuario de este ordenador, no se sube nada a la nube y el último proyecto se reabre al iniciar.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>Nuevo tutorial</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>Aún no hay proyectos guardados</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>Abierto ahora</translation>
    </message>
    <message numerus="yes">
        <source>%1 个步骤</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>Actualizado %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>¿Eliminar el proyecto «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>
            <numerusform>%1 paso y todas las capturas se moverán a la papelera, desde donde podrás restaurarlos.</numerusform>
            <numerusform>Los %1 pasos y todas las capturas se moverán a la papelera, desde donde podrás restaurarlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
