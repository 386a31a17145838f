<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>点击任意软件自动生成步骤</source>
        <translation>아무 앱에서나 클릭하면 단계가 자동으로 만들어집니다</translation>
    </message>
    <message>
        <source>正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停</source>
        <translation>클릭 기록 중 · Ctrl+Shift+R로 완료, Ctrl+Shift+P로 일시 정지</translation>
    </message>
    <message>
        <source>录制完成，共捕获 %1 个步骤</source>
        <translation>기록 완료: 단계 %1개를 캡처했습니다</translation>
    </message>
    <message>
        <source>已暂停记录</source>
        <translation>기록을 일시 정지했습니다</translation>
    </message>
    <message>
        <source>已继续记录点击</source>
        <translation>클릭 기록을 다시 시작했습니다</translation>
    </message>
    <message>
        <source>第 %1 步截图保存到磁盘失败，请检查磁盘空间。</source>
        <translation>%1단계의 스크린샷을 디스크에 저장하지 못했습니다. 디스크 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>%1 操作图文教程</source>
        <translation>%1 사용 가이드</translation>
    </message>
    <message>
        <source> · 已打码 %1 处</source>
        <translation> · %1곳 가림</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码</source>
        <translation>단계 %1개의 스크린샷에서 텍스트 인식을 완료하지 못해 해당 단계는 자동으로 가려지지 않았습니다</translation>
    </message>
    <message>
        <source>正在打开工程，打开完成后再开始录制</source>
        <translation>프로젝트를 여는 중입니다. 열린 후에 기록을 시작하세요</translation>
    </message>
    <message>
        <source>Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件</source>
        <translation>Chromium과 이를 기반으로 한 프로그램(Electron 앱 등)은 기본적으로 컨트롤 이름을 공개하지 않습니다. --force-renderer-accessibility 옵션으로 다시 실행해야 단계에 클릭한 항목의 이름이 들어갑니다</translation>
    </message>
</context>
</TS>
