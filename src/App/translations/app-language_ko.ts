<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动以切换语言。</source>
        <translation>녹화를 마친 후 다시 시작하여 언어를 전환하세요.</translation>
    </message>
    <message>
        <source>无法自动重新启动，请退出后重新打开 Veltrana。</source>
        <translation>자동으로 다시 시작할 수 없습니다. Veltrana를 종료한 후 다시 열어 주세요.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。</source>
        <translation>Veltrana가 아직 단계를 처리하거나 내보내는 중입니다. 완료된 후 다시 시작하여 언어를 전환하세요.</translation>
    </message>
</context>
</TS>
