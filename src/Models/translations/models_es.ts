<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>Contorno del botón</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>Círculo rojo clásico</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>Token / Clave secreta</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>Campo de contraseña</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>Documento / N.º de tarjeta</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>Ocultación manual</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Pixelado</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>Guía SOP estándar</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>Estilo recomendación de Xiaohongshu</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>Informe de reproducción de errores</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown (.md + imágenes)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>Página HTML de un solo archivo</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>Documento PDF paginado de alta resolución</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>Imagen larga HD para Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>Tarjetas 3:4 para Xiaohongshu (PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>Editorial cálido</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>Blanco minimalista</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>Tecnología nocturna</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>Tutorial sin título</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>No se ha podido crear la carpeta del proyecto: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>No se ha podido guardar la imagen del paso: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>No se encuentra el manifiesto del proyecto: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>No se ha podido leer la imagen del paso: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>No se ha podido leer el manifiesto del proyecto: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>No se ha podido guardar el manifiesto del proyecto: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>No se ha podido eliminar el proyecto: %1</translation>
    </message>
</context>
</TS>
