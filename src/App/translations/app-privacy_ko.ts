<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>正在识别内置敏感词 %1 / %2 步…</source>
        <translation>민감한 텍스트 인식 중 %1 / %2단계…</translation>
    </message>
    <message>
        <source>已%1自动打码 %2（可 Ctrl+Z 撤销）</source>
        <extracomment>%1 is the counted text “在 %1 个步骤中” (where), %2 the counted text “%1 处敏感信息” (what); each is already in its own plural form.</extracomment>
        <translation>%1 %2을 자동으로 가렸습니다(Ctrl+Z로 실행 취소)</translation>
    </message>
    <message>
        <source>在 %1 个步骤中</source>
        <translation>%1개 단계에서</translation>
    </message>
    <message>
        <source>%1 处敏感信息</source>
        <translation>민감한 정보 %1곳</translation>
    </message>
    <message>
        <source>全篇 %1 步未发现新的邮箱 / 手机号 / API Key</source>
        <translation>전체 %1단계에서 새 이메일 / 전화번호 / API Key를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查</source>
        <translation>%1개 단계의 스크린샷에서 텍스트 인식을 완료하지 못해 해당 단계는 검사되지 않았습니다</translation>
    </message>
    <message>
        <source>全篇搜索「%1」%2 / %3 步…</source>
        <translation>전체 단계에서 “%1” 검색 중 %2 / %3단계…</translation>
    </message>
    <message>
        <source>已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）</source>
        <translation>%1개 단계에서 “%2”을(를) 자동으로 가렸습니다(총 %3곳 · Ctrl+Z로 실행 취소)</translation>
    </message>
    <message>
        <source>其他步骤未发现文字「%1」</source>
        <translation>다른 단계에서 “%1” 텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>当前步已自动打码 %1 处敏感信息</source>
        <translation>현재 단계에서 민감한 정보 %1곳을 자동으로 가렸습니다</translation>
    </message>
    <message>
        <source>当前步未发现邮箱 / 手机号 / API Key</source>
        <translation>현재 단계에서 이메일 / 전화번호 / API Key를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>文字识别引擎不可用，请确认已安装中文与英文识别数据</source>
        <translation>텍스트 인식 엔진을 사용할 수 없습니다. 중국어와 영어 인식 데이터가 설치되어 있는지 확인하세요</translation>
    </message>
    <message>
        <source>这一步的截图无法用于文字识别</source>
        <translation>이 단계의 스크린샷은 텍스트 인식에 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>文字识别失败，请稍后重试</source>
        <translation>텍스트 인식에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>全部步骤</source>
        <translation>전체 단계</translation>
    </message>
    <message>
        <source>「%1」步骤</source>
        <translation>“%1” 단계</translation>
    </message>
    <message>
        <source>已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）</source>
        <translation>이 가림 영역을 %1개 %2에 동기화했습니다(Ctrl+Z로 실행 취소)</translation>
    </message>
    <message>
        <source>其他%1已包含该打码区域，无需重复添加</source>
        <translation>다른 %1에 이미 이 가림 영역이 있어 추가할 필요가 없습니다</translation>
    </message>
    <message>
        <source>全篇打码已是「%1」样式</source>
        <translation>모든 가림이 이미 “%1” 스타일입니다</translation>
    </message>
    <message>
        <source>已将全篇 %1 处打码统一切换为「%2」</source>
        <translation>전체 가림 %1곳을 “%2”(으)로 바꿨습니다</translation>
    </message>
    <message>
        <source>已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）</source>
        <translation>전체 자동 가림 %1곳을 일괄 삭제했습니다(수동 및 비밀번호 칸 가림은 유지, Ctrl+Z로 실행 취소)</translation>
    </message>
    <message>
        <source>当前没有可清理的自动打码记录</source>
        <translation>삭제할 자동 가림이 없습니다</translation>
    </message>
</context>
</TS>
