<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>app</name>
    <message>
        <source>保存工程失败：%1</source>
        <translation>프로젝트를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>已撤销上一步编辑</source>
        <translation>마지막 편집을 실행 취소했습니다</translation>
    </message>
    <message>
        <source>已重做编辑</source>
        <translation>편집을 다시 실행했습니다</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>打码</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>已新建空白教程</source>
        <translation>새 빈 튜토리얼을 만들었습니다</translation>
    </message>
    <message>
        <source>有 %1 张截图未能保存到磁盘，已无法恢复。</source>
        <translation>스크린샷 %1개를 디스크에 저장하지 못해 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。</source>
        <translation>스크린샷 %1개가 아직 “%2”에 저장되지 않았습니다. 폴더에 쓸 수 있는지 확인한 후 종료하세요. 지금 다시 종료하면 삭제됩니다.</translation>
    </message>
    <message>
        <source>正在打开工程…</source>
        <translation>프로젝트를 여는 중…</translation>
    </message>
    <message>
        <source>正在读取步骤清单…</source>
        <translation>단계 목록을 읽는 중…</translation>
    </message>
    <message>
        <source>正在渲染首页高清画面（共 %1 步）…</source>
        <translation>첫 페이지를 고해상도로 렌더링하는 중(총 %1단계)…</translation>
    </message>
    <message>
        <source>正在生成缩略图 %1 / %2…</source>
        <translation>썸네일 생성 중 %1 / %2…</translation>
    </message>
    <message>
        <source>已打开工程「%1」（共 %2 步）</source>
        <translation>프로젝트 “%1”을(를) 열었습니다(총 %2단계)</translation>
    </message>
    <message>
        <source>Linux 一键配置本机代理与导出教程</source>
        <translation>Linux에서 로컬 프록시 설정 및 튜토리얼 내보내기</translation>
    </message>
    <message>
        <source>Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出</source>
        <translation>Veltrana 데모 · 화살표, 텍스트 메모, 수동 가림, 4가지 형식 내보내기 지원</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>打开「设置」并点击「网络」</source>
        <translation>“설정”을 열고 “네트워크” 클릭</translation>
    </message>
    <message>
        <source>在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。</source>
        <translation>사이드바에서 “네트워크”를 찾아 현재 Wi-Fi 연결 세부 정보를 엽니다.</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>进入 API 密钥页（敏感信息已自动打码）</source>
        <translation>API 키 페이지 열기(민감한 정보는 자동으로 가림)</translation>
    </message>
    <message>
        <source>本地 OCR 自动识别邮箱与</source>
        <translation>로컬 OCR이 이메일과</translation>
    </message>
    <message>
        <source>密钥并自动遮挡，局部放大镜同样安全。</source>
        <translation>키를 자동으로 찾아 가립니다. 확대 돋보기도 안전합니다.</translation>
    </message>
    <message>
        <source>复制 API Key</source>
        <translation>API Key 복사</translation>
    </message>
    <message>
        <source>点击「导出」生成 Markdown / PDF / 小红书长图</source>
        <translation>“내보내기”를 클릭해 Markdown / PDF / 긴 이미지 만들기</translation>
    </message>
    <message>
        <source>全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。</source>
        <translation>모든 렌더링은 이 컴퓨터에서 이루어지며 업로드는 없습니다. 몇 초 만에 고화질 설명서 완성.</translation>
    </message>
    <message>
        <source>一键导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>本地 OCR 自动打码区</source>
        <translation>로컬 OCR 자동 가림 영역</translation>
    </message>
    <message>
        <source>已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出</source>
        <translation>3단계 데모를 불러왔습니다. 화살표/메모, 실행 취소, 4가지 형식 내보내기를 바로 사용해 보세요</translation>
    </message>
    <message>
        <source>正在载入演示教程…</source>
        <translation>데모를 불러오는 중…</translation>
    </message>
    <message>
        <source>正在绘制演示截图…</source>
        <translation>데모 스크린샷을 그리는 중…</translation>
    </message>
    <message>
        <source>演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。</source>
        <translation>데모 스크린샷 %1개를 디스크에 저장하지 못했습니다. 디스크 공간을 확인하세요.</translation>
        <source>已重置当前步骤的红圈参数与额外标注</source>
        <translation>현재 단계의 빨간 원 설정과 추가 주석을 초기화했습니다</translation>
    </message>
    <message>
        <source>已创建可编辑轮廓框，可直接拖动四角或四边调整大小</source>
        <translation>편집 가능한 윤곽 상자를 만들었습니다. 모서리나 가장자리를 끌어 크기를 조절하세요</translation>
    </message>
    <message>
        <source>已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）</source>
        <translation>현재 단계의 버튼 윤곽 상자를 제거했습니다(Ctrl+Z로 실행 취소)</translation>
    </message>
    <message>
        <source>已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）</source>
        <translation>현재 단계의 강조 상자와 원을 숨겼습니다(오른쪽에서 언제든 다시 켤 수 있습니다)</translation>
    </message>
    <message>
        <source>已智能识别并贴合按钮外框</source>
        <translation>버튼을 인식하여 윤곽을 맞췄습니다</translation>
    </message>
    <message>
        <source>该点击处未检测到独立按钮边界，已保持红圈标注</source>
        <translation>클릭한 위치에서 별도의 버튼 경계를 찾지 못해 원 표시를 유지했습니다</translation>
    </message>
</context>
</TS>
