<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>models</name>
    <message>
        <source>点击</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>右键点击</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>双击</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>버튼 윤곽선</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>클래식 빨간 원</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>휴대폰 번호</translation>
    </message>
    <message>
        <source>Token / 密钥</source>
        <translation>토큰 / 비밀 키</translation>
    </message>
    <message>
        <source>密码框</source>
        <translation>비밀번호 필드</translation>
    </message>
    <message>
        <source>证件 / 卡号</source>
        <translation>신분증 / 카드 번호</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>手动打码</source>
        <translation>수동 가리기</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>高斯模糊</source>
        <translation>가우시안 흐림</translation>
    </message>
    <message>
        <source>纯色遮挡</source>
        <translation>단색 가리기</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>红底</source>
        <translation>빨간 태그</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>标准 SOP 教程</source>
        <translation>표준 SOP 가이드</translation>
    </message>
    <message>
        <source>小红书种草风格</source>
        <translation>샤오훙수 추천 스타일</translation>
    </message>
    <message>
        <source>Bug 复现报告</source>
        <translation>버그 재현 보고서</translation>
    </message>
    <message>
        <source>Markdown（.md + 图片）</source>
        <translation>Markdown(.md + 이미지)</translation>
    </message>
    <message>
        <source>单文件 HTML 网页</source>
        <translation>단일 파일 HTML 웹 페이지</translation>
    </message>
    <message>
        <source>高清分页 PDF 文档</source>
        <translation>고해상도 페이지 분할 PDF 문서</translation>
    </message>
    <message>
        <source>小红书高清长图（PNG）</source>
        <translation>샤오훙수 고화질 긴 이미지(PNG)</translation>
    </message>
    <message>
        <source>小红书 3:4 多图卡片（PNG）</source>
        <translation>샤오훙수 3:4 카드 세트(PNG)</translation>
    </message>
    <message>
        <source>奶油杂志风</source>
        <translation>크림 매거진</translation>
    </message>
    <message>
        <source>极简纯白</source>
        <translation>미니멀 화이트</translation>
    </message>
    <message>
        <source>暗夜极客</source>
        <translation>미드나잇 테크</translation>
    </message>
    <message>
        <source>未命名图文教程</source>
        <translation>제목 없는 튜토리얼</translation>
    </message>
    <message>
        <source>无法创建工程目录：%1</source>
        <translation>프로젝트 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法保存步骤图片：%1</source>
        <translation>단계 이미지를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>未找到工程清单文件：%1</source>
        <translation>프로젝트 매니페스트 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法读取步骤图片：%1</source>
        <translation>단계 이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 (副本)</source>
        <translation>%1 (사본)</translation>
    </message>
    <message>
        <source>无法读取工程清单：%1</source>
        <translation>프로젝트 매니페스트를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法保存工程清单：%1</source>
        <translation>프로젝트 매니페스트를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法删除工程：%1</source>
        <translation>프로젝트를 삭제할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
