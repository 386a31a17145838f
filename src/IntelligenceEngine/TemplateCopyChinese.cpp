// The Simplified and Traditional Chinese builders of TemplateCopyProvider.

#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "IntelligenceEngine/TemplatePlaceholders.h"

#include <array>

namespace veltrana {

namespace {

// Turns a click context into the title and detail of a step by filling fixed Simplified or
// Traditional Chinese sentence patterns. Both builders first cut the context into phrases, then
// choose a pattern in a fixed order: manual note, secure field, then the tone, split by whether a
// label exists. Optional phrases are empty strings when they don't apply, and the patterns join
// them without separators, so a sentence closes up around a missing one. Only the label goes
// through the sanitizer here; the app name and window title are used as the context holds them, so
// the caller must pass an already sanitized context.
struct ChineseRoleNoun {
    const char16_t* role;
    const char* simplified;
    const char* traditional;
};

// clang-format off
constexpr std::array<ChineseRoleNoun, 13> kChineseRoleNouns{{
    {u"AXButton",        "按钮",     "按鈕"},
    {u"AXToolbarButton", "按钮",     "按鈕"},
    {u"AXMenuItem",      "菜单项",   "選單項目"},
    {u"AXMenuBarItem",   "菜单项",   "選單項目"},
    {u"AXTextField",     "输入框",   "輸入框"},
    {u"AXTextArea",      "输入框",   "輸入框"},
    {u"AXComboBox",      "输入框",   "輸入框"},
    {u"AXCheckBox",      "复选框",   "核取方塊"},
    {u"AXRadioButton",   "单选项",   "單選項目"},
    {u"AXPopUpButton",   "下拉选项", "下拉選單"},
    {u"AXLink",          "链接",     "連結"},
    {u"AXTab",           "标签页",   "分頁"},
    {u"AXSlider",        "滑块",     "滑桿"},
}};
// clang-format on

// The builders name their locals after the placeholders of the pattern
// tables (APP, VERB, HOLD, ...) so each pattern reads as written there.
GeneratedStepCopy result(const QString& title, const QString& detail) {
    return {title, detail, CopyEngineKind::offlineTemplate};
}

}  // namespace

// Matches the role exactly, letter case included, and takes the word from the column that
// `traditional` selects: AXTab gives 标签页 for false and 分頁 for true. The table holds plain UTF-8
// pointers, which lets it be constexpr, so the word becomes a QString only on return.
QString TemplateCopyProvider::chineseRoleNoun(const std::optional<QString>& elementRole, bool traditional) {
    if (!elementRole) return {};
    for (const ChineseRoleNoun& noun : kChineseRoleNouns) {
        if (*elementRole == QStringView(noun.role))
            return QString::fromUtf8(traditional ? noun.traditional : noun.simplified);
    }
    // An unlisted role gives an empty string, not a generic word, because the patterns put the
    // noun straight after the label's closing bracket: 点击「保存」按钮 for a button shrinks to 点击「保存」,
    // which is still a whole phrase.
    return {};
}

// Gives a phrase that continues the app name, or an empty string when the title adds nothing. In
// the app Mail, the title " Inbox " yields 的「Inbox」, so the Simplified detail begins
// 在「Mail」的「Inbox」界面中.
QString TemplateCopyProvider::chineseWindowPhrase(const std::optional<QString>& windowTitle,
                                                  const QString& appName) {
    if (!windowTitle) return {};
    const QString trimmed = windowTitle->trimmed();
    if (trimmed.isEmpty()) return {};
    // A window titled just like its app would otherwise be named twice, as in 「Mail」的「mail」; the
    // comparison ignores case but expects the same spelling.
    if (trimmed.compare(appName, Qt::CaseInsensitive) == 0) return {};
    return "的「" + trimmed + "」";
}

GeneratedStepCopy TemplateCopyProvider::templateCopyZhHans(const ClickContext& context,
                                                           std::int64_t stepNumber, CopyTone tone,
                                                           const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    const QString VERB = verbFor(context.actionKind, "点击", "右键点击", "双击");
    // The prefix ends in 并 with no space after it, since the verb follows directly; without
    // modifiers it is empty and the sentence starts at the verb.
    const QString HOLD = context.modifiers.empty() ? QString() : "按住 " + modifierKeys(context) + " 并";
    const QString ROLE = chineseRoleNoun(context.elementRole, false);
    // No value here means there is no label to show, and every tone then has a second pattern that
    // points to the marked place in the screenshot.
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, CopyLanguage::zhHans);
    const QString& APP = context.appName;
    const QString N = stepNumberText(stepNumber);
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    const QString WINDOW = chineseWindowPhrase(context.windowTitle, context.appName);
    const QString WINDOWTITLE = context.windowTitle.value_or(APP);

    // clang-format off
    if (context.actionKind == ClickActionKind::manualNote)
        return result("补充说明",
                      "在此处填写关键提示、前置条件或注意事项。");

    // Tested before the tone so that a password field never reaches the patterns that quote the
    // label. These texts also ignore the verb and the modifiers, and this is the one place in the
    // builder where the step number appears.
    if (context.isSecureField) {
        switch (tone) {
            case CopyTone::sop:
                return result("在「" + APP + "」中填写密码字段",
                              "点击密码输入框完成凭据输入（Veltrana 已自动对该区域打码保护）。");
            case CopyTone::xiaohongshu:
                return result("第 " + N + " 步：输入账号密码（已自动打码 ✨）",
                              "在「" + APP + "」里填入密码即可，截图敏感框已自动模糊，放心分享！");
            case CopyTone::bugReport:
                return result("点击「" + APP + "」密码输入框（AXSecureTextField）",
                              "在窗口「" + WINDOWTITLE + "」聚焦安全输入控件，密码区域已自动脱敏。");
        }
    }

    switch (tone) {
        case CopyTone::sop:
            if (label) {
                const QString& LABEL = *label;
                return result(HOLD + VERB + "「" + LABEL + "」" + ROLE,
                              "在「" + APP + "」" + WINDOW + "界面中，" + VERB + "「" + LABEL + "」" + ROLE + "。");
            }
            return result("在「" + APP + "」中" + HOLD + VERB + "红圈标注位置",
                          "定位到「" + APP + "」" + WINDOW + "中的红圈高亮位置。");
        case CopyTone::xiaohongshu:
            if (label) {
                const QString& LABEL = *label;
                return result(VERB + "这里 👉「" + LABEL + "」",
                              "打开「" + APP + "」后直接" + VERB + "红圈里的「" + LABEL + "」" + ROLE + "，一眼就能找到！");
            }
            return result("看红圈标注位置直接" + VERB + " 👇",
                          "在「" + APP + "」里按图上红圈位置" + VERB + "一下，超简单不迷路。");
        case CopyTone::bugReport:
            // The bug-report patterns stand after the switch, so a tone without a case of its own
            // would also end there and the function still returns a value.
            break;
    }
    if (label) {
        const QString& LABEL = *label;
        return result("[" + APP + "] " + HOLD + VERB + " " + ROLEID + "「" + LABEL + "」",
                      "应用：" + APP + "（" + BUNDLE + "）" + WINDOW + "。");
    }
    return result("[" + APP + "] " + HOLD + VERB + "坐标标注处（" + ROLEID + "）",
                  "应用：" + APP + "（" + BUNDLE + "），请结合红圈放大区核对 UI 状态。");
    // clang-format on
}

// Runs through the same decisions as the Simplified builder, but its sentences are written
// separately and not converted character by character: the marker is 紅框 here and 红圈 there. A
// change to the order of tests or to a pattern therefore has to be made in both.
GeneratedStepCopy TemplateCopyProvider::templateCopyZhHant(const ClickContext& context,
                                                           std::int64_t stepNumber, CopyTone tone,
                                                           const SensitivePatternMatcher& sanitizer) {
    using namespace templates;
    const QString VERB = verbFor(context.actionKind, "點擊", "右鍵點擊", "雙擊");
    const QString HOLD = context.modifiers.empty() ? QString() : "按住 " + modifierKeys(context) + " 並";
    const QString ROLE = chineseRoleNoun(context.elementRole, true);
    const std::optional<QString> label = sanitizedLabel(context, sanitizer, CopyLanguage::zhHant);
    const QString& APP = context.appName;
    const QString N = stepNumberText(stepNumber);
    const QString ROLEID = roleIdentifier(context);
    const QString BUNDLE = bundleIdentifier(context);
    const QString WINDOW = chineseWindowPhrase(context.windowTitle, context.appName);
    const QString WINDOWTITLE = context.windowTitle.value_or(APP);

    // clang-format off
    if (context.actionKind == ClickActionKind::manualNote)
        return result("補充說明",
                      "在此填寫關鍵提示、前置條件或注意事項。");

    if (context.isSecureField) {
        switch (tone) {
            case CopyTone::sop:
                return result("在「" + APP + "」中填寫密碼欄位",
                              "點擊密碼輸入框完成輸入（Veltrana 已自動遮蔽此敏感區域）。");
            case CopyTone::xiaohongshu:
                return result("第 " + N + " 步：輸入帳號密碼（已自動打碼 ✨）",
                              "在「" + APP + "」填入密碼即可，截圖敏感區域已自動遮蔽，放心分享！");
            case CopyTone::bugReport:
                return result("點擊「" + APP + "」密碼輸入框（AXSecureTextField）",
                              "在視窗「" + WINDOWTITLE + "」聚焦安全輸入控制項，密碼區已自動遮蔽。");
        }
    }

    switch (tone) {
        case CopyTone::sop:
            if (label) {
                const QString& LABEL = *label;
                return result(HOLD + VERB + "「" + LABEL + "」" + ROLE,
                              "在「" + APP + "」" + WINDOW + "介面中，" + VERB + "「" + LABEL + "」" + ROLE + "。");
            }
            return result("在「" + APP + "」中" + HOLD + VERB + "紅框標註位置",
                          "找到「" + APP + "」" + WINDOW + "中的紅框高亮位置並操作。");
        case CopyTone::xiaohongshu:
            if (label) {
                const QString& LABEL = *label;
                return result(VERB + "這裡 👉「" + LABEL + "」",
                              "打開「" + APP + "」後直接" + VERB + "紅框裡的「" + LABEL + "」" + ROLE + "，一眼就能找到！");
            }
            return result("照紅框標註位置直接" + VERB + " 👇",
                          "在「" + APP + "」裡按圖上紅框位置" + VERB + "一下即可完成。");
        case CopyTone::bugReport:
            break;
    }
    // Only the pattern with a label names the window; the one without it sends the reader to the
    // enlarged area instead.
    if (label) {
        const QString& LABEL = *label;
        return result("[" + APP + "] " + HOLD + VERB + " " + ROLEID + "「" + LABEL + "」",
                      "應用：" + APP + "（" + BUNDLE + "）" + WINDOW + "。");
    }
    return result("[" + APP + "] " + HOLD + VERB + "座標標註處（" + ROLEID + "）",
                  "應用：" + APP + "（" + BUNDLE + "），請搭配紅框放大區核對 UI 狀態。");
    // clang-format on
}

}  // namespace veltrana
