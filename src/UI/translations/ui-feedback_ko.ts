<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>问题反馈</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>功能建议</source>
        <translation>기능 제안</translation>
    </message>
    <message>
        <source>使用咨询</source>
        <translation>사용 문의</translation>
    </message>
    <message>
        <source>请至少输入 5 个字描述你的反馈内容。</source>
        <translation>피드백 내용을 5자 이상 입력해 주세요.</translation>
    </message>
    <message>
        <source>联系邮箱格式不太正确，请检查或留空。</source>
        <translation>연락처 이메일 형식이 올바르지 않습니다. 확인하거나 비워 두세요.</translation>
    </message>
    <message>
        <source>提交过于频繁，请稍后再试，或直接发邮件至 %1。</source>
        <translation>제출이 너무 잦습니다. 잠시 후 다시 시도하거나 %1(으)로 직접 메일을 보내 주세요.</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查联网状态，或直接发邮件至 %1。</source>
        <translation>네트워크를 사용할 수 없습니다. 연결 상태를 확인하거나 %1(으)로 직접 메일을 보내 주세요.</translation>
    </message>
    <message>
        <source>反馈服务器暂时无法处理（HTTP %1），请稍后再试，或直接发邮件至 %2。</source>
        <translation>피드백 서버가 지금 처리할 수 없습니다(HTTP %1). 잠시 후 다시 시도하거나 %2(으)로 직접 메일을 보내 주세요.</translation>
    </message>
    <message>
        <source>反馈服务器地址设置无效，请直接发邮件至 %1。</source>
        <translation>피드백 서버 주소 설정이 올바르지 않습니다. %1(으)로 직접 메일을 보내 주세요.</translation>
    </message>
    <message>
        <source>发送反馈与建议</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>你的反馈会直接发送到开发者邮箱 %1。</source>
        <translation>피드백은 개발자 메일 %1(으)로 바로 전달됩니다.</translation>
    </message>
    <message>
        <source>反馈类型</source>
        <translation>피드백 유형</translation>
    </message>
    <message>
        <source>详细描述</source>
        <translation>자세한 설명</translation>
    </message>
    <message>
        <source>例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…</source>
        <translation>예: 어떤 앱에서 클릭한 버튼이 잡히지 않았거나, 내보내기 설정을 추가해 주었으면 하거나, 앱이 갑자기 종료되었어요…</translation>
    </message>
    <message>
        <source>联系邮箱（选填，方便回复你）</source>
        <translation>연락처 이메일(선택, 답장용)</translation>
    </message>
    <message>
        <source>附带软件版本与 Linux 环境信息（不含截图或隐私数据）</source>
        <translation>앱 버전과 Linux 환경 정보 첨부(스크린샷이나 개인 데이터 제외)</translation>
    </message>
    <message>
        <source>复制支持邮箱</source>
        <translation>지원 이메일 복사</translation>
    </message>
    <message>
        <source>已复制邮箱</source>
        <translation>이메일 복사됨</translation>
    </message>
    <message>
        <source>用邮件 App 发送</source>
        <translation>메일 앱으로 보내기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>发送反馈</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>正在发送…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>反馈已发送，感谢你！</source>
        <translation>피드백을 보냈습니다. 감사합니다!</translation>
    </message>
    <message>
        <source>我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。</source>
        <translation>이 피드백을 %1(으)로 전달했습니다. 이메일을 남기셨다면 곧 답장드리겠습니다.</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>未能打开邮件应用，请直接发邮件至 %1。</source>
        <translation>메일 앱을 열지 못했습니다. %1(으)로 직접 메일을 보내 주세요.</translation>
    </message>
</context>
</TS>
