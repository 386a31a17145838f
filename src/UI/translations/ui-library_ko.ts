<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>本地历史工程（.veltproj）</source>
        <translation>저장된 프로젝트(.veltproj)</translation>
    </message>
    <message>
        <source>全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。</source>
        <translation>모두 이 컴퓨터의 사용자 데이터 폴더에 저장되며 클라우드 업로드는 없습니다. 시작할 때 최근 프로젝트를 자동으로 복원합니다.</translation>
    </message>
    <message>
        <source>新建教程</source>
        <translation>새 튜토리얼</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>暂无保存的历史工程</source>
        <translation>저장된 프로젝트가 아직 없습니다</translation>
    </message>
    <message>
        <source>当前打开</source>
        <translation>현재 열려 있음</translation>
    </message>
    <message>
        <source>%1 个步骤</source>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>更新于 %1</source>
        <translation>업데이트 %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>复制副本</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>在文件管理器中显示</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>删除工程</source>
        <translation>프로젝트 삭제</translation>
    </message>
    <message>
        <source>删除工程「%1」？</source>
        <translation>프로젝트 “%1”을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。</source>
        <translation>%1개 단계와 모든 스크린샷이 휴지통으로 이동되며, 휴지통에서 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
