<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (사본)</translation>
    </message>
    <message>
        <source>复制步骤的截图保存失败，请检查磁盘空间。</source>
        <translation>복제한 단계의 스크린샷을 저장하지 못했습니다. 디스크 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>补充说明 / 前置条件</source>
        <translation>보충 설명 / 사전 조건</translation>
    </message>
    <message>
        <source>在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。</source>
        <translation>여기에 주의 사항, 단축키 팁 또는 환경 변수 설명을 추가하세요(내보낼 때 별도 카드로 표시됩니다).</translation>
    </message>
    <message>
        <source>说明卡片</source>
        <translation>설명 카드</translation>
    </message>
    <message>
        <source>已撤销上一步</source>
        <translation>마지막 단계를 취소했습니다</translation>
    </message>
    <message>
        <source>正在识别按钮轮廓 %1 / %2 步…</source>
        <translation>버튼 윤곽 인식 중 %1 / %2 단계…</translation>
    </message>
    <message>
        <source>全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框</source>
        <translation>전체 버튼 윤곽 인식 완료: %1 / %2개 단계의 버튼 외곽을 맞췄습니다</translation>
    </message>
    <message>
        <source>已使用「%1」生成步骤文案</source>
        <translation>“%1”(으)로 단계 문구를 생성했습니다</translation>
    </message>
    <message>
        <source>全部步骤已切换为「%1」（%2）</source>
        <translation>모든 단계를 “%1”(으)로 전환했습니다(%2)</translation>
    </message>
</context>
</TS>
