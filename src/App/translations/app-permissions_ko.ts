<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>录制结束后再重新启动 Veltrana。</source>
        <translation>기록이 끝난 뒤 Veltrana를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Veltrana 还在处理步骤或导出，完成后再重新启动。</source>
        <translation>Veltrana가 아직 단계를 처리하거나 내보내는 중입니다. 끝난 뒤 다시 시작하세요.</translation>
    </message>
</context>
</TS>
