// The English, Japanese and Korean builders of TemplateCopyProvider.

#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "IntelligenceEngine/TemplatePlaceholders.h"

#include <array>

namespace veltrana {

namespace {

// Fills fixed English, Japanese and Korean sentence patterns with the facts of one click and
// returns them as a title and a detail. The three builders share one course: prepare every phrase
// from the context, return early for a manual note, then for a secure field, and last choose by
// tone and by whether a label exists. English alone adds a role noun and a lower-case verb; the
// other two reuse one verb form in titles and sentences. The sanitizer is applied only to the
// label, so the other context texts must be sanitized before they get here. No state is kept
// between calls.
struct EnglishRoleNoun {
    const char16_t* role;
    const char* noun;
};

// clang-format off
constexpr std::array<EnglishRoleNoun, 13> kEnglishRoleNouns{{
    {u"AXButton",        "button"},
    {u"AXToolbarButton", "button"},
    {u"AXMenuItem",      "menu item"},
    {u"AXMenuBarItem",   "menu item"},
    {u"AXTextField",     "field"},
    {u"AXTextArea",      "field"},
    {u"AXComboBox",      "field"},
    {u"AXCheckBox",      "checkbox"},
    {u"AXRadioButton",   "option"},
    {u"AXPopUpButton",   "dropdown"},
    {u"AXLink",          "link"},
    {u"AXTab",           "tab"},
    {u"AXSlider",        "slider"},
}};
// clang-format on

// The builders name their locals after the placeholders of the pattern
// tables (APP, VERB, HOLD, ...) so each pattern reads as written there.
GeneratedStepCopy result(const QString& title, const QString& detail) {
    return {title, detail, CopyEngineKind::offlineTemplate};
}

// Lets the English patterns put straight quotes around a label without an escaped quote in each
// literal; the Japanese and Korean patterns use 「」 instead.
const QString DQ = QStringLiteral("\"");

}  // namespace

QString TemplateCopyProvider::englishRoleNoun(const std::optional<QString>& elementRole) {
    if (elementRole) {
        for (const EnglishRoleNoun& noun : kEnglishRoleNouns)
            if (*elementRole == QStringView(noun.role)) return QString::fromUtf8(noun.noun);
    }
    // A missing or unlisted role still needs a word, because the English title has an article
    // before the label and would end abruptly: Click the "Volume" control, against Click the
    // "Save" button for AXButton.
    return QStringLiteral("control");
}

GeneratedStepCopy TemplateCopyProvider::templateCopyEnglish(const ClickContext& context,
                                                            std::int64_t stepNumber, CopyTone tone,
                                                            const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    const QString VERB = verbFor(context.actionKind, "Click", "Right-click", "Double-click");
    // The titles use the capitalized verb, while the details need it in the middle of a sentence:
    // "Right-click" becomes "right-click" after "In Mail, ".
    const QString VERBLOW = VERB.toLower();
    // The trailing space belongs to the prefix, so that an empty prefix leaves no stray space in
    // front of the verb.
    const QString HOLD = context.modifiers.empty() ? QString() : "Hold " + modifierKeys(context) + " and ";
    const QString ROLE = englishRoleNoun(context.elementRole);
    // The language passed here must be the one this builder writes in, as the sanitizer works per
    // output language.
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, CopyLanguage::en);
    const QString& APP = context.appName;
    const QString N = stepNumberText(stepNumber);
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    // The patterns attach this straight to the app name, so it has to bring its own leading
    // separator whenever it isn't empty.
    const QString WINDOWPART = windowPart(context);
    const QString WINDOWNAME = windowName(context);

    // clang-format off
    if (context.actionKind == ClickActionKind::manualNote)
        return result("Additional Note",
                      "Add context, prerequisites, or tips for this step.");
    // One text serves all tones here. It names the app but not the label, the window or the step
    // number, and it wins over every pattern below.
    if (context.isSecureField)
        return result("Enter credentials in " + APP,
                      "Click the password field in " + APP + ". Veltrana automatically redacted this sensitive region.");

    switch (tone) {
        case CopyTone::sop:
            if (label) {
                const QString& LABEL = *label;
                return result(HOLD + VERB + " the " + DQ + LABEL + DQ + " " + ROLE,
                              "In " + APP + WINDOWPART + ", " + VERBLOW + " " + DQ + LABEL + DQ + ".");
            }
            return result(HOLD + VERB + " the highlighted area in " + APP,
                          "Follow the red callout marker inside " + APP + " to proceed.");
        case CopyTone::xiaohongshu:
            if (label) {
                const QString& LABEL = *label;
                return result("Step " + N + ": " + VERB + " " + DQ + LABEL + DQ,
                              "Inside " + APP + ", " + VERBLOW + " " + DQ + LABEL + DQ + " right inside the red circle!");
            }
            // Without a label the title names the app instead, so a step 3 reads "Step 3: Click
            // the marked spot in Mail".
            return result("Step " + N + ": " + VERB + " the marked spot in " + APP,
                          "Follow the zoomed highlight bubble inside " + APP + ".");
        case CopyTone::bugReport:
            // Bug reports leave the switch for the two patterns below it, which also catch a tone
            // that has no case, so that every path returns.
            break;
    }
    if (label) {
        const QString& LABEL = *label;
        return result("[" + APP + "] " + HOLD + VERB + " " + ROLEID + " " + DQ + LABEL + DQ,
                      "App: " + APP + " (" + BUNDLE + "), Window: " + WINDOWNAME + ".");
    }
    return result("[" + APP + "] " + HOLD + VERB + " highlighted " + ROLEID,
                  "App: " + APP + " (" + BUNDLE + "), see callout zoom for target state.");
    // clang-format on
}

// Follows the English order of tests, but the verb stands at the end of the phrase, after the
// object particle を. No role noun is looked up; only the bug-report patterns name the role,
// through its identifier.
GeneratedStepCopy TemplateCopyProvider::templateCopyJapanese(const ClickContext& context,
                                                             std::int64_t stepNumber, CopyTone tone,
                                                             const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    // Each form is a noun that can close a title by itself or take a verb ending: 「保存」をクリック as the
    // title and 「保存」をクリックします in the detail.
    const QString VERB = verbFor(context.actionKind, "クリック", "右クリック", "ダブルクリック");
    const QString HOLD = context.modifiers.empty() ? QString() : modifierKeys(context) + " を押しながら ";
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, CopyLanguage::ja);
    const QString& APP = context.appName;
    const QString N = stepNumberText(stepNumber);
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    const QString WINDOWPART = windowPart(context);
    const QString WINDOWNAME = windowName(context);

    // clang-format off
    if (context.actionKind == ClickActionKind::manualNote)
        return result("補足メモ",
                      "前提条件や注意点などの補足情報をここに記入します。");
    if (context.isSecureField)
        return result("「" + APP + "」でパスワードを入力",
                      "パスワード入力欄をクリックします（機密領域は Veltrana が自動でマスク処理しています）。");

    switch (tone) {
        case CopyTone::sop:
            if (label) {
                const QString& LABEL = *label;
                return result(HOLD + "「" + LABEL + "」を" + VERB,
                              "「" + APP + "」" + WINDOWPART + "内で「" + LABEL + "」を" + VERB + "します。");
            }
            // With no label the prefix moves behind the object, directly before the verb, whereas
            // the labelled title starts with it.
            return result("「" + APP + "」の赤枠部分を" + HOLD + VERB,
                          "「" + APP + "」の赤枠でハイライトされた箇所を" + VERB + "して進みます。");
        case CopyTone::xiaohongshu:
            if (label) {
                const QString& LABEL = *label;
                return result("ステップ " + N + "：「" + LABEL + "」を" + VERB,
                              "「" + APP + "」の赤枠内にある「" + LABEL + "」を" + VERB + "するだけです！");
            }
            return result("ステップ " + N + "：赤枠の場所を" + VERB,
                          "「" + APP + "」の拡大バブルを目印に" + VERB + "してください。");
        case CopyTone::bugReport:
            break;
    }
    if (label) {
        const QString& LABEL = *label;
        return result("[" + APP + "] " + HOLD + ROLEID + "「" + LABEL + "」を" + VERB,
                      "アプリ: " + APP + " (" + BUNDLE + "), ウィンドウ: " + WINDOWNAME + "。");
    }
    return result("[" + APP + "] " + HOLD + "強調表示された " + ROLEID + " を" + VERB,
                  "アプリ: " + APP + " (" + BUNDLE + ")。拡大表示で対象 UI 状態を確認してください。");
    // clang-format on
}

// Mirrors the Japanese builder with Korean word order. The app name often opens the sentence, so
// 에서 and 의 are attached to it without a space; neither changes with the last letter of the name.
GeneratedStepCopy TemplateCopyProvider::templateCopyKorean(const ClickContext& context,
                                                           std::int64_t stepNumber, CopyTone tone,
                                                           const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    // As in Japanese, the bare form ends a title and takes an ending in a sentence: 클릭 becomes
    // 클릭합니다, 클릭하세요 or 클릭해.
    const QString VERB = verbFor(context.actionKind, "클릭", "우클릭", "더블 클릭");
    const QString HOLD = context.modifiers.empty() ? QString() : modifierKeys(context) + " 키를 누른 채 ";
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, CopyLanguage::ko);
    const QString& APP = context.appName;
    const QString N = stepNumberText(stepNumber);
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    const QString WINDOWPART = windowPart(context);
    const QString WINDOWNAME = windowName(context);

    // clang-format off
    if (context.actionKind == ClickActionKind::manualNote)
        return result("추가 설명",
                      "이 단계의 사전 조건이나 주의 사항을 입력하세요.");
    if (context.isSecureField)
        return result(APP + "에서 비밀번호 입력",
                      APP + "의 비밀번호 입력란을 클릭하세요. Veltrana가 민감한 영역을 자동으로 가려줍니다.");

    switch (tone) {
        case CopyTone::sop:
            if (label) {
                const QString& LABEL = *label;
                return result(HOLD + "「" + LABEL + "」 " + VERB,
                              APP + WINDOWPART + "에서 「" + LABEL + "」 항목을 " + VERB + "합니다.");
            }
            return result(APP + "에서 강조된 영역 " + HOLD + VERB,
                          APP + " 화면의 빨간 강조 표시 위치를 " + VERB + "해 진행하세요.");
        case CopyTone::xiaohongshu:
            if (label) {
                const QString& LABEL = *label;
                // A step 3 with the label 저장 gives 3단계: 「저장」 클릭. The detail writes 을(를) because
                // the right object particle depends on the label's last sound, which isn't known
                // in advance.
                return result(N + "단계: 「" + LABEL + "」 " + VERB,
                              APP + "에서 빨간 테두리 안의 「" + LABEL + "」을(를) 바로 " + VERB + "하세요!");
            }
            return result(N + "단계: " + APP + "의 표시된 위치 " + VERB,
                          APP + " 화면의 확대 버블을 보고 그대로 " + VERB + "하면 됩니다.");
        case CopyTone::bugReport:
            break;
    }
    if (label) {
        const QString& LABEL = *label;
        return result("[" + APP + "] " + HOLD + ROLEID + " 「" + LABEL + "」 " + VERB,
                      "앱: " + APP + " (" + BUNDLE + "), 창: " + WINDOWNAME + ".");
    }
    // Points to the role by its identifier and leaves the window out; the detail refers to the
    // enlarged view for the state of the control.
    return result("[" + APP + "] " + HOLD + "강조된 " + ROLEID + " " + VERB,
                  "앱: " + APP + " (" + BUNDLE + "). 확대 표시에서 대상 UI 상태를 확인하세요.");
    // clang-format on
}

}  // namespace veltrana
