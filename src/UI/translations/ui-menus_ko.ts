<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>新建空白教程</source>
        <translation>새 빈 튜토리얼</translation>
    </message>
    <message>
        <source>打开本地项目库…</source>
        <translation>로컬 라이브러리 열기…</translation>
    </message>
    <message>
        <source>复制 Markdown 到剪贴板</source>
        <translation>Markdown을 클립보드에 복사</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>退出 Veltrana</source>
        <translation>Veltrana 종료</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음 단계</translation>
    </message>
    <message>
        <source>工具：选择（默认）</source>
        <translation>도구: 선택(기본)</translation>
    </message>
    <message>
        <source>工具：标注红框 / 红圈</source>
        <translation>도구: 빨간 상자 / 원</translation>
    </message>
    <message>
        <source>工具：手动打码</source>
        <translation>도구: 수동 가리기</translation>
    </message>
    <message>
        <source>工具：画箭头</source>
        <translation>도구: 화살표 그리기</translation>
    </message>
    <message>
        <source>工具：添加文字</source>
        <translation>도구: 텍스트 추가</translation>
    </message>
    <message>
        <source>批量扫描全篇敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>전체 단계 민감 정보 검사(이메일 / 전화 / 키)</translation>
    </message>
    <message>
        <source>全篇智能识别按钮轮廓</source>
        <translation>전체 단계 버튼 윤곽 자동 인식</translation>
    </message>
    <message>
        <source>插入纯文字说明步骤</source>
        <translation>텍스트 전용 단계 삽입</translation>
    </message>
    <message>
        <source>删除当前步骤</source>
        <translation>현재 단계 삭제</translation>
    </message>
    <message>
        <source>放大画布</source>
        <translation>캔버스 확대</translation>
    </message>
    <message>
        <source>缩小画布</source>
        <translation>캔버스 축소</translation>
    </message>
    <message>
        <source>重置画布缩放</source>
        <translation>캔버스 배율 재설정</translation>
    </message>
    <message>
        <source>隐藏右侧属性栏</source>
        <translation>오른쪽 속성 패널 숨기기</translation>
    </message>
    <message>
        <source>显示右侧属性栏</source>
        <translation>오른쪽 속성 패널 보기</translation>
    </message>
    <message>
        <source>开始记录（全局 Ctrl+Shift+R）</source>
        <translation>기록 시작(전역 Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>完成记录（全局 Ctrl+Shift+R）</source>
        <translation>기록 완료(전역 Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>暂停记录（全局 Ctrl+Shift+P）</source>
        <translation>기록 일시 정지(전역 Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>继续记录（全局 Ctrl+Shift+P）</source>
        <translation>기록 계속(전역 Ctrl+Shift+P)</translation>
    </message>
    <message>
        <source>开始记录时自动隐藏主窗口</source>
        <translation>기록 시작 시 기본 창 자동 숨기기</translation>
    </message>
    <message>
        <source>载入 3 步演示教程</source>
        <translation>3단계 데모 튜토리얼 불러오기</translation>
    </message>
    <message>
        <source>访问 Veltrana 官网</source>
        <translation>Veltrana 웹사이트 방문</translation>
    </message>
    <message>
        <source>关于 Veltrana</source>
        <translation>Veltrana 정보</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>完成记录（Ctrl+Shift+R）</source>
        <translation>기록 완료(Ctrl+Shift+R)</translation>
    </message>
    <message>
        <source>撤销上一步（当前 %1 步）</source>
        <translation>마지막 단계 취소(현재 %1단계)</translation>
    </message>
    <message>
        <source>打开主编辑器</source>
        <translation>기본 편집기 열기</translation>
    </message>
    <message>
        <source>本地项目库</source>
        <translation>로컬 라이브러리</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>권한 설정</translation>
    </message>
</context>
</TS>
