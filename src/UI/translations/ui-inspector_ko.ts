<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ui</name>
    <message>
        <source>未选择步骤</source>
        <translation>선택된 단계 없음</translation>
    </message>
    <message>
        <source>返回本步设置</source>
        <translation>단계 설정으로 돌아가기</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>重置当前步骤的红框参数与额外标注</source>
        <translation>이 단계의 강조 설정과 추가 주석 재설정</translation>
    </message>
    <message>
        <source>本步设置</source>
        <translation>단계 설정</translation>
    </message>
    <message>
        <source>点击截图元素可切换专属设置</source>
        <translation>스크린샷의 요소를 클릭하면 전용 설정으로 전환됩니다</translation>
    </message>
    <message>
        <source>点击高亮与轮廓</source>
        <translation>클릭 강조와 윤곽</translation>
    </message>
    <message>
        <source>可拖动截图上 8 个圆点调大小</source>
        <translation>스크린샷의 8개 핸들을 끌어 크기 조절</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>개인정보 가림</translation>
    </message>
    <message>
        <source>在截图拖拽框选打码</source>
        <translation>스크린샷에서 드래그해 영역 가리기</translation>
    </message>
    <message>
        <source>支持按文字或固定坐标全篇遮挡</source>
        <translation>텍스트 또는 고정 위치로 모든 단계에서 가리기 가능</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>在截图上按住拖拽拉出箭头</source>
        <translation>스크린샷에서 누른 채 끌어 화살표 그리기</translation>
    </message>
    <message>
        <source>文字气泡</source>
        <translation>텍스트 말풍선</translation>
    </message>
    <message>
        <source>双击气泡可原地修改，拖拽可移动</source>
        <translation>말풍선을 두 번 클릭해 편집, 끌어서 이동</translation>
    </message>
    <message>
        <source>按钮轮廓</source>
        <translation>버튼 윤곽</translation>
    </message>
    <message>
        <source>经典红圈</source>
        <translation>클래식 빨간 원</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>点击高亮</source>
        <translation>클릭 강조</translation>
    </message>
    <message>
        <source>红圈尺寸</source>
        <translation>원 크기</translation>
    </message>
    <message>
        <source>调整轮廓</source>
        <translation>윤곽 조정</translation>
    </message>
    <message>
        <source>取消轮廓</source>
        <translation>윤곽 취소</translation>
    </message>
    <message>
        <source>识别按钮</source>
        <translation>버튼 인식</translation>
    </message>
    <message>
        <source>手动拉框</source>
        <translation>직접 그리기</translation>
    </message>
    <message>
        <source>角标与局部放大</source>
        <translation>배지와 확대</translation>
    </message>
    <message>
        <source>显示步骤序号</source>
        <translation>단계 번호 표시</translation>
    </message>
    <message>
        <source>显示局部放大镜</source>
        <translation>확대경 표시</translation>
    </message>
    <message>
        <source>放大倍率</source>
        <translation>확대 배율</translation>
    </message>
    <message>
        <source>本步已添加标注</source>
        <translation>이 단계의 주석</translation>
    </message>
    <message>
        <source>指引箭头</source>
        <translation>안내 화살표</translation>
    </message>
    <message>
        <source>按「%1」润色本步文案</source>
        <translation>“%1” 스타일로 이 단계 문구 다듬기</translation>
    </message>
    <message>
        <source>步骤来源信息</source>
        <translation>단계 출처 정보</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>창</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>控件</source>
        <translation>컨트롤</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>高亮形态</source>
        <translation>강조 형태</translation>
    </message>
    <message>
        <source>重新智能吸附按钮</source>
        <translation>버튼에 다시 맞추기</translation>
    </message>
    <message>
        <source>取消轮廓（改用小圆圈）</source>
        <translation>윤곽 취소(작은 원 사용)</translation>
    </message>
    <message>
        <source>手动拉一个轮廓框</source>
        <translation>직접 윤곽 상자 그리기</translation>
    </message>
    <message>
        <source>拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。</source>
        <translation>스크린샷의 빨간 상자 둘레 8개 핸들로 크기를 바꾸고, 안쪽을 끌어 이동합니다.</translation>
    </message>
    <message>
        <source>点击截图上的任意按钮即可自动贴合外轮廓。</source>
        <translation>스크린샷의 버튼을 클릭하면 윤곽이 자동으로 맞춰집니다.</translation>
    </message>
    <message>
        <source>已展开</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>已收起</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>已选中：%1</source>
        <translation>선택됨: %1</translation>
    </message>
    <message>
        <source>框内识别到文字：「%1」</source>
        <translation>상자 안 인식된 텍스트: “%1”</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A text quoted inside a sentence or a list row, in the language's own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>打码样式</source>
        <translation>가림 스타일</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>应用到整篇教程</source>
        <translation>튜토리얼 전체에 적용</translation>
    </message>
    <message>
        <source>全篇遮挡文字「%1」</source>
        <translation>모든 단계에서 “%1” 가리기</translation>
    </message>
    <message>
        <source>按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别</source>
        <translation>텍스트로 찾기: 모든 단계에서 “%1”을 찾아 가립니다. 위치가 바뀌어도 인식합니다</translation>
    </message>
    <message>
        <source>按固定坐标遮挡全篇</source>
        <translation>같은 위치를 모든 단계에서 가리기</translation>
    </message>
    <message>
        <source>在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）</source>
        <translation>모든 단계 화면의 같은 위치에 이 가림을 적용합니다(아바타, 사이드바, 고정된 모서리에 적합)</translation>
    </message>
    <message>
        <source>删除此打码框</source>
        <translation>이 가림 상자 삭제</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。</source>
        <translation>스크린샷에서 누른 채 끌어 가림 상자를 그린 뒤, 여기서 한 번에 전체에 적용할 수 있습니다.</translation>
    </message>
    <message>
        <source>自动识别本步敏感词（邮箱 / 手机 / 密钥）</source>
        <translation>이 단계의 민감한 텍스트 자동 인식(이메일 / 전화 / 키)</translation>
    </message>
    <message>
        <source>本步全部打码（%1）</source>
        <translation>이 단계의 모든 가림(%1)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>气泡内容</source>
        <translation>말풍선 내용</translation>
    </message>
    <message>
        <source>输入标注文字…</source>
        <translation>주석 텍스트 입력…</translation>
    </message>
    <message>
        <source>配色风格</source>
        <translation>색상 스타일</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>字号大小</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>小</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>中</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>大</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>复制一份</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。</source>
        <translation>스크린샷에서 누른 채 끌면 흰 테두리로 잘 보이는 강조 화살표를 그릴 수 있습니다.</translation>
    </message>
    <message>
        <source>本步箭头（%1）</source>
        <translation>이 단계의 화살표(%1)</translation>
    </message>
    <message>
        <source>指引箭头 #%1</source>
        <translation>화살표 #%1</translation>
    </message>
    <message>
        <source>这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。</source>
        <translation>텍스트 전용 설명 카드입니다. 캔버스 상단에서 제목과 본문을 바로 편집할 수 있으며, 내보낼 때 자동으로 배치됩니다.</translation>
    </message>
    <message>
        <source>删除此说明卡片</source>
        <translation>이 설명 카드 삭제</translation>
    </message>
</context>
</TS>
