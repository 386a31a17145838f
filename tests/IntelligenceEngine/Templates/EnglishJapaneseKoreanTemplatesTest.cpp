/*
 * Runs a table of recorded clicks through the offline template provider and compares the English,
 * Japanese and Korean wording character by character. Each row builds a ClickContext with the
 * chained Click setters and adds a language, a tone, a step number and the expected title and
 * detail. The parameterised test hands the row to expectCase, which generates the copy and also
 * checks that the engine is offlineTemplate. A separate test covers the table that turns
 * accessibility roles into English nouns, the words that end the English sop titles.
 */
#include "TemplateTestSupport.h"

namespace veltrana::test {
namespace {

using enum ModifierKey;
// In the English rows the role noun appears in the sop title alone: AXPopUpButton gives 'the
// "Format" dropdown', while the detail quotes just the label. The sop detail trims the window
// title, so " Export\n" becomes "(Export)" and a title of three spaces drops the brackets
// altogether. The bug tone keeps the raw window text, hence the double space and the space before
// the full stop in "Window:  Export .". An element with role AXWindow loses both its label and its
// role, so the bug title says UIElement and not AXWindow.
constexpr auto en = CopyLanguage::en;
// Held keys move with the Japanese sentence. With a label they open the sop title, as in "⌘ を押しながら
// 「保存」をクリック"; without one the app and the marked area come first and the keys stand directly
// before the verb. In the bug tone they follow the bracketed app name. The sop title has no noun
// for the role, so AXButton leaves no trace in JaSopLabel, while the bug title prints the role as
// it is.
constexpr auto ja = CopyLanguage::ja;
// The Korean bug rows show the three fallbacks, which apply when the click has no value: UIElement
// for the role, unknown for the bundle identifier and Main for the window. Main appears just in
// the wording with a label, because the one without a label points to the zoomed callout and names
// no window. The social title puts the number first, so step 3 gives "3단계:".
constexpr auto ko = CopyLanguage::ko;

// Every row becomes a test of its own, named by caseName from the row's first field. GoogleTest
// accepts only letters, digits and underscores there and rejects duplicates, so a new row needs a
// fresh name; the En, Ja and Ko prefixes keep the languages apart.
class EnglishJapaneseKoreanTemplates : public ::testing::TestWithParam<TemplateCase> {};

// The rows also fix which wording wins. A manual note comes before a secure field, and a secure
// field comes before the tone: EnSecureSocialHasNoStepNumber passes social and step 4, yet its
// title has no "Step 4:" and its label "Password" is not quoted. EnSocialLabel holds the option
// key, but the social title does not mention it, unlike the sop and bug titles.
TEST_P(EnglishJapaneseKoreanTemplates, WriteTheExpectedTexts) {
    // The checks inside are EXPECT macros, so a wrong title does not hide a wrong detail in the
    // same row.
    expectCase(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, EnglishJapaneseKoreanTemplates, ::testing::Values(
    // English
    TemplateCase{"EnSopRightClickPopUp", en, sop, 1,
        Click("Preview").label("Format").role("AXPopUpButton").window("Export").kind(right),
        "Right-click the \"Format\" dropdown", "In Preview (Export), right-click \"Format\"."},
    TemplateCase{"EnSopBlankWindowHasNoWindowPart", en, sop, 1,
        Click("Preview").label("Format").role("AXPopUpButton").window("   ").kind(right),
        "Right-click the \"Format\" dropdown", "In Preview, right-click \"Format\"."},
    TemplateCase{"EnSopNoRoleIsControl", en, sop, 1,
        Click("Preview").label("Format").window(" Export\n").keys({command, shift}),
        "Hold ⌘+⇧ and Click the \"Format\" control", "In Preview (Export), click \"Format\"."},
    TemplateCase{"EnSopNoLabel", en, sop, 1,
        Click("Preview").keys({command, shift}).kind(twice),
        "Hold ⌘+⇧ and Double-click the highlighted area in Preview",
        "Follow the red callout marker inside Preview to proceed."},
    // A window is no control: a step whose element is its window (recorded
    // before such clicks got no element) is worded as one without a label.
    TemplateCase{"EnSopWindowIsNoControl", en, sop, 1,
        Click("Chromium").label("Tutorial test page - Chromium").role("AXWindow").window("Tutorial test page - Chromium"),
        "Click the highlighted area in Chromium",
        "Follow the red callout marker inside Chromium to proceed."},
    TemplateCase{"EnBugWindowIsNoControl", en, bug, 1,
        Click("Chromium").label("Tutorial test page - Chromium").role("AXWindow"),
        "[Chromium] Click highlighted UIElement", "App: Chromium (unknown), see callout zoom for target state."},
    TemplateCase{"EnSocialLabel", en, social, 2,
        Click("Preview").label("Format").role("AXButton").keys({option}).kind(twice),
        "Step 2: Double-click \"Format\"", "Inside Preview, double-click \"Format\" right inside the red circle!"},
    TemplateCase{"EnSocialNoLabelNegativeStep", en, social, -1,
        Click("Preview"),
        "Step -1: Click the marked spot in Preview", "Follow the zoomed highlight bubble inside Preview."},
    TemplateCase{"EnBugLabelFallbacks", en, bug, 1,
        Click("Preview").label("Format"),
        "[Preview] Click UIElement \"Format\"", "App: Preview (unknown), Window: Main."},
    TemplateCase{"EnBugLabelWindowUnchanged", en, bug, 1,
        Click("Preview").label("Format").role("AXMenuItem").bundle("com.apple.Preview").window(" Export ").kind(right),
        "[Preview] Right-click AXMenuItem \"Format\"", "App: Preview (com.apple.Preview), Window:  Export ."},
    TemplateCase{"EnBugNoLabel", en, bug, 1,
        Click("Preview").role("AXButton").bundle("com.apple.Preview").keys({option}),
        "[Preview] Hold ⌥ and Click highlighted AXButton",
        "App: Preview (com.apple.Preview), see callout zoom for target state."},
    TemplateCase{"EnBugNoLabelFallbacks", en, bug, 1,
        Click("Preview"),
        "[Preview] Click highlighted UIElement", "App: Preview (unknown), see callout zoom for target state."},
    TemplateCase{"EnSecureSocialHasNoStepNumber", en, social, 4,
        Click("Preview").label("Password").secure(),
        "Enter credentials in Preview",
        "Click the password field in Preview. Veltrana automatically redacted this sensitive region."},
    TemplateCase{"EnSecureBug", en, bug, 4,
        Click("Preview").secure(),
        "Enter credentials in Preview",
        "Click the password field in Preview. Veltrana automatically redacted this sensitive region."},
    TemplateCase{"EnNoteWinsOverSecureField", en, sop, 1,
        Click("Preview").secure().kind(note),
        "Additional Note", "Add context, prerequisites, or tips for this step."},

    // Japanese
    TemplateCase{"JaSocialLabelStepTwelve", ja, social, 12,
        Click("メモ").label("保存"),
        "ステップ 12：「保存」をクリック", "「メモ」の赤枠内にある「保存」をクリックするだけです！"},
    TemplateCase{"JaSocialNoLabel", ja, social, 5,
        Click("メモ").kind(twice),
        "ステップ 5：赤枠の場所をダブルクリック", "「メモ」の拡大バブルを目印にダブルクリックしてください。"},
    TemplateCase{"JaSopLabel", ja, sop, 1,
        Click("メモ").label("保存").role("AXButton").window("書類").keys({command}),
        "⌘ を押しながら 「保存」をクリック", "「メモ」 (書類)内で「保存」をクリックします。"},
    TemplateCase{"JaSopNoLabel", ja, sop, 1,
        Click("メモ").keys({shift}).kind(right),
        "「メモ」の赤枠部分を⇧ を押しながら 右クリック", "「メモ」の赤枠でハイライトされた箇所を右クリックして進みます。"},
    TemplateCase{"JaBugLabel", ja, bug, 1,
        Click("メモ").label("保存").role("AXButton").bundle("com.apple.Notes").window("書類"),
        "[メモ] AXButton「保存」をクリック", "アプリ: メモ (com.apple.Notes), ウィンドウ: 書類。"},
    TemplateCase{"JaBugLabelFallbacks", ja, bug, 1,
        Click("メモ").label("保存"),
        "[メモ] UIElement「保存」をクリック", "アプリ: メモ (unknown), ウィンドウ: Main。"},
    TemplateCase{"JaBugNoLabelFallbacks", ja, bug, 1,
        Click("メモ").keys({shift}),
        "[メモ] ⇧ を押しながら 強調表示された UIElement をクリック",
        "アプリ: メモ (unknown)。拡大表示で対象 UI 状態を確認してください。"},
    TemplateCase{"JaSecure", ja, social, 2,
        Click("メモ").secure(),
        "「メモ」でパスワードを入力", "パスワード入力欄をクリックします（機密領域は Veltrana が自動でマスク処理しています）。"},
    TemplateCase{"JaNote", ja, bug, 1,
        Click("メモ").kind(note),
        "補足メモ", "前提条件や注意点などの補足情報をここに記入します。"},

    // Korean
    TemplateCase{"KoSopLabelHoldingCommand", ko, sop, 1,
        Click("Safari").label("저장").keys({command}),
        "⌘ 키를 누른 채 「저장」 클릭", "Safari에서 「저장」 항목을 클릭합니다."},
    TemplateCase{"KoSopLabelWindowPart", ko, sop, 1,
        Click("Safari").label("저장").window("즐겨찾기"),
        "「저장」 클릭", "Safari (즐겨찾기)에서 「저장」 항목을 클릭합니다."},
    TemplateCase{"KoSopNoLabel", ko, sop, 1,
        Click("Safari").window("탭").kind(twice),
        "Safari에서 강조된 영역 더블 클릭", "Safari 화면의 빨간 강조 표시 위치를 더블 클릭해 진행하세요."},
    TemplateCase{"KoSocialLabel", ko, social, 3,
        Click("Safari").label("저장").kind(right),
        "3단계: 「저장」 우클릭", "Safari에서 빨간 테두리 안의 「저장」을(를) 바로 우클릭하세요!"},
    TemplateCase{"KoSocialNoLabel", ko, social, 3,
        Click("Safari"),
        "3단계: Safari의 표시된 위치 클릭", "Safari 화면의 확대 버블을 보고 그대로 클릭하면 됩니다."},
    TemplateCase{"KoBugLabel", ko, bug, 1,
        Click("Safari").label("저장").role("AXButton").bundle("com.apple.Safari").window("즐겨찾기").keys({option}),
        "[Safari] ⌥ 키를 누른 채 AXButton 「저장」 클릭", "앱: Safari (com.apple.Safari), 창: 즐겨찾기."},
    TemplateCase{"KoBugLabelFallbacks", ko, bug, 1,
        Click("Safari").label("저장"),
        "[Safari] UIElement 「저장」 클릭", "앱: Safari (unknown), 창: Main."},
    TemplateCase{"KoBugNoLabelFallbacks", ko, bug, 1,
        Click("Safari"),
        "[Safari] 강조된 UIElement 클릭", "앱: Safari (unknown). 확대 표시에서 대상 UI 상태를 확인하세요."},
    TemplateCase{"KoSecure", ko, sop, 1,
        Click("Safari").label("암호").secure(),
        "Safari에서 비밀번호 입력", "Safari의 비밀번호 입력란을 클릭하세요. Veltrana가 민감한 영역을 자동으로 가려줍니다."},
    TemplateCase{"KoNote", ko, social, 1,
        Click("Safari").kind(note),
        "추가 설명", "이 단계의 사전 조건이나 주의 사항을 입력하세요."}
), caseName);
// clang-format on

TEST(EnglishRoleNoun, MapsEveryAXRoleByExactNameElseControl) {
    // The last two rows are the negative cases. AXLINK differs from AXLink in case alone and must
    // fall through to "control", so a lookup that ignores case fails here; AXStaticText is a role
    // without a noun of its own.
    const std::pair<const char*, const char*> rows[] = {
        {"AXButton", "button"},      {"AXToolbarButton", "button"},
        {"AXMenuItem", "menu item"}, {"AXMenuBarItem", "menu item"},
        {"AXTextField", "field"},    {"AXTextArea", "field"},
        {"AXComboBox", "field"},     {"AXCheckBox", "checkbox"},
        {"AXRadioButton", "option"}, {"AXPopUpButton", "dropdown"},
        {"AXLink", "link"},          {"AXTab", "tab"},
        {"AXSlider", "slider"},      {"AXLINK", "control"},
        {"AXStaticText", "control"},
    };
    for (const auto& [role, noun] : rows) {
        // All rows fail at the same source line, so the trace is what tells which role was wrong.
        SCOPED_TRACE(role);
        EXPECT_EQ(TemplateCopyProvider::englishRoleNoun(QString::fromUtf8(role)), QString::fromUtf8(noun));
    }
    // A click without a role takes the same fallback as an unlisted one, which is where "control"
    // in the title of EnSopNoRoleIsControl comes from.
    EXPECT_EQ(TemplateCopyProvider::englishRoleNoun(std::nullopt), "control");
}

}  // namespace
}  // namespace veltrana::test
