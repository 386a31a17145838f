/*
 * Pins the Simplified and Traditional Chinese template texts word for word. A parameterized suite
 * runs each TemplateCase, a click with language, tone and step number, through expectCase() and
 * compares title and detail. Two further tests call the building blocks of those sentences
 * directly: chineseRoleNoun(), which names the control, and chineseWindowPhrase(), which adds the
 * window title when it says more than the app name. A change to either helper can therefore show
 * up both in its own test and in the full sentences.
 */
#include "TemplateTestSupport.h"

namespace veltrana::test {
namespace {

using enum ModifierKey;
constexpr auto zhHans = CopyLanguage::zhHans;
constexpr auto zhHant = CopyLanguage::zhHant;

// Empty on purpose: TEST_P needs a fixture derived from TestWithParam, and the cases carry all
// their data themselves.
class ChineseTemplates : public ::testing::TestWithParam<TemplateCase> {};

// Some rows fix which rule wins. A manual note comes before a secure field, so its text is the
// plain note even in the social tone. A secure field comes before label and keys: with label 密码
// and ⌘ held, the title is just 在「Finder」中填写密码字段. Window titles are trimmed in the SOP sentences,
// but the secure bug text prints them as they are, so " 登录 " keeps its spaces.
TEST_P(ChineseTemplates, WriteTheExpectedTexts) {
    // In the bug tone the role is printed as its raw code, as in AXButton「保存」, while the other
    // tones use the Chinese noun or none. Missing values there become "UIElement" for the role and
    // "unknown" for the bundle.
    expectCase(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ChineseTemplates, ::testing::Values(
    // Simplified Chinese
    TemplateCase{"HansSopHoldKeysInListOrder", zhHans, sop, 1,
        Click("Finder").label("保存").role("AXButton").keys({command, shift}),
        "按住 ⌘+⇧ 并点击「保存」按钮", "在「Finder」界面中，点击「保存」按钮。"},
    TemplateCase{"HansSopWindowTitleIsAppNameIgnoringCaseAndSpaces", zhHans, sop, 1,
        Click("Finder").label("保存").role("AXButton").keys({command, shift}).window("  finder \n"),
        "按住 ⌘+⇧ 并点击「保存」按钮", "在「Finder」界面中，点击「保存」按钮。"},
    TemplateCase{"HansSopWindowPhrase", zhHans, sop, 1,
        Click("Finder").label("保存").role("AXButton").keys({command, shift}).window("文稿"),
        "按住 ⌘+⇧ 并点击「保存」按钮", "在「Finder」的「文稿」界面中，点击「保存」按钮。"},
    TemplateCase{"HansSopUnknownRoleHasNoNoun", zhHans, sop, 1,
        Click("Finder").label("保存").role("AXStaticText"),
        "点击「保存」", "在「Finder」界面中，点击「保存」。"},
    TemplateCase{"HansSopLabelFromTrimmedDescription", zhHans, sop, 1,
        Click("Finder").label("   ").description("\n保存\n").role("AXButton"),
        "点击「保存」按钮", "在「Finder」界面中，点击「保存」按钮。"},
    TemplateCase{"HansSopNoLabel", zhHans, sop, 1,
        Click("Finder").keys({command}).window("文稿").kind(ClickActionKind::rightClick),
        "在「Finder」中按住 ⌘ 并右键点击红圈标注位置", "定位到「Finder」的「文稿」中的红圈高亮位置。"},
    TemplateCase{"HansSocialLabel", zhHans, social, 2,
        Click("Finder").label("关于").role("AXLink").keys({option}).kind(ClickActionKind::doubleClick),
        "双击这里 👉「关于」", "打开「Finder」后直接双击红圈里的「关于」链接，一眼就能找到！"},
    TemplateCase{"HansSocialNoLabel", zhHans, social, 2,
        Click("Finder"),
        "看红圈标注位置直接点击 👇", "在「Finder」里按图上红圈位置点击一下，超简单不迷路。"},
    TemplateCase{"HansBugLabel", zhHans, bug, 1,
        Click("Finder").label("保存").role("AXButton").bundle("com.apple.finder").window("文稿")
            .keys({option}).kind(ClickActionKind::rightClick),
        "[Finder] 按住 ⌥ 并右键点击 AXButton「保存」", "应用：Finder（com.apple.finder）的「文稿」。"},
    TemplateCase{"HansBugLabelFallbacks", zhHans, bug, 1,
        Click("Finder").label("保存"),
        "[Finder] 点击 UIElement「保存」", "应用：Finder（unknown）。"},
    TemplateCase{"HansBugNoLabelFallbacks", zhHans, bug, 1,
        Click("Finder"),
        "[Finder] 点击坐标标注处（UIElement）", "应用：Finder（unknown），请结合红圈放大区核对 UI 状态。"},
    TemplateCase{"HansSecureSop", zhHans, sop, 1,
        Click("Finder").label("密码").role("AXTextField").keys({command}).secure(),
        "在「Finder」中填写密码字段", "点击密码输入框完成凭据输入（Veltrana 已自动对该区域打码保护）。"},
    TemplateCase{"HansSecureSocialStepThree", zhHans, social, 3,
        Click("Finder").secure(),
        "第 3 步：输入账号密码（已自动打码 ✨）", "在「Finder」里填入密码即可，截图敏感框已自动模糊，放心分享！"},
    TemplateCase{"HansSecureBugNoWindowNamesApp", zhHans, bug, 1,
        Click("Finder").secure(),
        "点击「Finder」密码输入框（AXSecureTextField）", "在窗口「Finder」聚焦安全输入控件，密码区域已自动脱敏。"},
    TemplateCase{"HansSecureBugWindowUntrimmed", zhHans, bug, 1,
        Click("Finder").window(" 登录 ").secure(),
        "点击「Finder」密码输入框（AXSecureTextField）", "在窗口「 登录 」聚焦安全输入控件，密码区域已自动脱敏。"},
    TemplateCase{"HansNoteWinsOverSecureField", zhHans, social, 3,
        Click("Finder").label("保存").secure().kind(ClickActionKind::manualNote),
        "补充说明", "在此处填写关键提示、前置条件或注意事项。"},

    // Traditional Chinese
    TemplateCase{"HantSopLabel", zhHant, sop, 1,
        Click("Finder").label("儲存").role("AXMenuItem").keys({command, shift}).window("文件"),
        "按住 ⌘+⇧ 並點擊「儲存」選單項目", "在「Finder」的「文件」介面中，點擊「儲存」選單項目。"},
    TemplateCase{"HantSopNoLabel", zhHant, sop, 1,
        Click("Finder").window("FINDER"),
        "在「Finder」中點擊紅框標註位置", "找到「Finder」中的紅框高亮位置並操作。"},
    TemplateCase{"HantSocialLabel", zhHant, social, 1,
        Click("Finder").label("啟用").role("AXCheckBox").kind(ClickActionKind::rightClick),
        "右鍵點擊這裡 👉「啟用」", "打開「Finder」後直接右鍵點擊紅框裡的「啟用」核取方塊，一眼就能找到！"},
    TemplateCase{"HantSocialNoLabel", zhHant, social, 1,
        Click("Finder").kind(ClickActionKind::doubleClick),
        "照紅框標註位置直接雙擊 👇", "在「Finder」裡按圖上紅框位置雙擊一下即可完成。"},
    TemplateCase{"HantBugLabel", zhHant, bug, 1,
        Click("Finder").label("儲存").role("AXButton").bundle("com.apple.finder").keys({control}),
        "[Finder] 按住 ⌃ 並點擊 AXButton「儲存」", "應用：Finder（com.apple.finder）。"},
    TemplateCase{"HantBugNoLabelFallbacks", zhHant, bug, 1,
        Click("Finder"),
        "[Finder] 點擊座標標註處（UIElement）", "應用：Finder（unknown），請搭配紅框放大區核對 UI 狀態。"},
    TemplateCase{"HantSecureSop", zhHant, sop, 1,
        Click("Finder").secure(),
        "在「Finder」中填寫密碼欄位", "點擊密碼輸入框完成輸入（Veltrana 已自動遮蔽此敏感區域）。"},
    TemplateCase{"HantSecureSocial", zhHant, social, 7,
        Click("Finder").secure(),
        "第 7 步：輸入帳號密碼（已自動打碼 ✨）", "在「Finder」填入密碼即可，截圖敏感區域已自動遮蔽，放心分享！"},
    TemplateCase{"HantSecureBug", zhHant, bug, 1,
        Click("Finder").window("登入").secure(),
        "點擊「Finder」密碼輸入框（AXSecureTextField）", "在視窗「登入」聚焦安全輸入控制項，密碼區已自動遮蔽。"},
    TemplateCase{"HantNote", zhHant, sop, 1,
        Click("Finder").kind(ClickActionKind::manualNote),
        "補充說明", "在此填寫關鍵提示、前置條件或注意事項。"}
), caseName);
// clang-format on

TEST(ChineseRoleNoun, MapsEveryAXRoleByExactName) {
    struct Row {
        const char* role;
        const char* simplified;
        const char* traditional;
    };
    // Several roles share a noun; text field, text area and combo box all give 输入框. The
    // Traditional column has its own vocabulary and is not a character conversion: 复选框 becomes
    // 核取方塊, so both columns have to be kept by hand. The last three rows show that matching is
    // case-sensitive, does not trim, and gives an empty noun for a role without an entry.
    const Row rows[] = {
        {"AXButton", "按钮", "按鈕"},
        {"AXToolbarButton", "按钮", "按鈕"},
        {"AXMenuItem", "菜单项", "選單項目"},
        {"AXMenuBarItem", "菜单项", "選單項目"},
        {"AXTextField", "输入框", "輸入框"},
        {"AXTextArea", "输入框", "輸入框"},
        {"AXComboBox", "输入框", "輸入框"},
        {"AXCheckBox", "复选框", "核取方塊"},
        {"AXRadioButton", "单选项", "單選項目"},
        {"AXPopUpButton", "下拉选项", "下拉選單"},
        {"AXLink", "链接", "連結"},
        {"AXTab", "标签页", "分頁"},
        {"AXSlider", "滑块", "滑桿"},
        {"axbutton", "", ""},
        {"AXButton ", "", ""},
        {"AXGroup", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.role);
        // The flag selects the script: false gives Simplified, true gives Traditional.
        EXPECT_EQ(TemplateCopyProvider::chineseRoleNoun(QString::fromUtf8(row.role), false),
                  QString::fromUtf8(row.simplified));
        EXPECT_EQ(TemplateCopyProvider::chineseRoleNoun(QString::fromUtf8(row.role), true),
                  QString::fromUtf8(row.traditional));
    }
    // A missing role behaves like an unknown one. QString compares null and empty as equal, so
    // either result passes.
    EXPECT_EQ(TemplateCopyProvider::chineseRoleNoun(std::nullopt, false), QString());
}

TEST(ChineseWindowPhrase, QuotesATrimmedTitleThatIsNotTheAppName) {
    struct Row {
        // A missing title and one made only of white space are separate inputs that must both give
        // no phrase.
        std::optional<QString> title;
        const char* expected;
    };
    // The phrase brings its own leading 的, so it can follow the quoted app name directly, and an
    // empty result leaves the sentence intact. The title is trimmed first and then compared as a
    // whole, ignoring case: " FINDER\n" becomes "FINDER", equals "Finder" and is dropped, while
    // "Finder Help" merely begins with the name and is kept.
    const Row rows[] = {
        {std::nullopt, ""},
        {QString(" \n\t"), ""},
        {QString(" FINDER\n"), ""},
        {QString("Finder Help"), "的「Finder Help」"},
        {QString::fromUtf8("\n文稿 "), "的「文稿」"},
    };
    for (const Row& row : rows) {
        // The substitute text lets the row without a title be told apart in a failure message.
        SCOPED_TRACE(row.title.value_or("<none>").toStdString());
        // No script flag is passed: 的 and the corner quotes are the same in Simplified and
        // Traditional sentences.
        EXPECT_EQ(TemplateCopyProvider::chineseWindowPhrase(row.title, "Finder"),
                  QString::fromUtf8(row.expected));
    }
}

}  // namespace
}  // namespace veltrana::test
