<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>导出图文教程</source>
        <translation>튜토리얼 내보내기</translation>
    </message>
    <message>
        <source>将导出全部 %1 个步骤</source>
        <translation>전체 %1개 단계를 내보냅니다</translation>
    </message>
    <message>
        <source>%1 · 100% 本地离线渲染，隐私打码不可逆烧录</source>
        <translation>%1 · 100% 이 컴퓨터에서 오프라인 렌더링, 개인정보 가림은 되돌릴 수 없게 합성</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue</source>
        <translation>.md 문서와 이미지 폴더를 만들어 Feishu, Notion, Obsidian 또는 GitHub Issue에 바로 붙여 넣을 수 있습니다</translation>
    </message>
    <message>
        <source>图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看</source>
        <translation>모든 이미지를 하나의 HTML 파일에 포함해, 동료나 고객이 더블 클릭만으로 브라우저에서 볼 수 있습니다</translation>
    </message>
    <message>
        <source>A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印</source>
        <translation>A4 고해상도 벡터 페이지 레이아웃, 표준 SOP 보관·납품 매뉴얼·인쇄에 적합</translation>
    </message>
    <message>
        <source>1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂</source>
        <translation>가로 1080px 세로형 고해상도 긴 이미지, 둥근 모서리 그림자 카드로 단체 채팅과 샤오훙수에서 한눈에 보기 좋습니다</translation>
    </message>
    <message>
        <source>1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记</source>
        <translation>1080×1440 표지 + 단계별 3:4 이미지 세트, 샤오훙수 게시물에 바로 끌어다 놓을 수 있습니다</translation>
    </message>
    <message>
        <source>排版视觉主题</source>
        <translation>시각 테마</translation>
    </message>
    <message>
        <source>附加系统环境与步骤统计头（适合 Bug 复现报告）</source>
        <translation>시스템 환경 및 단계 통계 머리글 추가(버그 재현 보고서용)</translation>
    </message>
    <message>
        <source>附加底部 Veltrana轻水印</source>
        <translation>하단에 Veltrana 연한 워터마크 추가</translation>
    </message>
    <message>
        <source>已成功生成 %1 个本地文件</source>
        <translation>로컬 파일 %1개를 만들었습니다</translation>
    </message>
    <message>
        <source>在文件管理器中查看</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>仅复制 Markdown</source>
        <translation>Markdown만 복사</translation>
    </message>
    <message>
        <source>已复制</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>选择保存目录并导出</source>
        <translation>저장 폴더 선택 후 내보내기</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>导出到此处</source>
        <translation>여기로 내보내기</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>내보내기 형식</translation>
    </message>
</context>
</TS>
