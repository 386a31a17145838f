/*
 * Fixes the text exchanged with the language model on both sides: the instructions and prompt sent
 * to it, and the parsing of its reply. Tables hold the inputs with their exact expected results,
 * so a change of wording or of a parsing rule shows up as a failing row. The last test checks that
 * sensitive text is masked in some fields of a click's context while the others stay as they were.
 */
#include "IntelligenceEngine/SmartStepCopyProvider.h"

#include "../Templates/TemplateTestSupport.h"

#include <gtest/gtest.h>

namespace veltrana::test {
namespace {

// A prefix counts in any letter case, but only at the start of a line after optional white space.
// The text after its first colon is trimmed, and a later line of the same kind replaces an earlier
// one, even with nothing. A reply needs a title that is not blank, while the detail may be empty.
// So "TITLE: First", "DETAIL: D", "TITLE: Second" gives Second and D, but a blank second title
// gives no result.
TEST(ModelReply, ParsesTitleAndDetailLines) {
    struct Row {
        const char* name;
        const char16_t* reply;
        const char16_t* title;  // null: no result
        const char16_t* detail;
    };
    // clang-format off
    const Row rows[] = {
        {"mixed case prefixes",       u"Title: Open Settings \nDetail:  Click the gear icon.", u"Open Settings", u"Click the gear icon."},
        {"blank title line",          u"TITLE:\n\nDETAIL: Choose a folder.",                   nullptr, nullptr},
        {"title of spaces only",      u"TITLE:   \t\nDETAIL: Choose a folder.",                nullptr, nullptr},
        {"second title wins",         u"TITLE: First\nDETAIL: D\nTITLE: Second",               u"Second", u"D"},
        {"later blank title clears",  u"TITLE: First\nTITLE:\nDETAIL: D",                      nullptr, nullptr},
        {"later blank detail clears", u"TITLE: T\nDETAIL: D\ndetail:",                         u"T", u""},
        {"code fence",                u"```\nTITLE: Save the file\nDETAIL: Press Save.\n```",  u"Save the file", u"Press Save."},
        {"code fence with language",  u"```text\r\nTITLE: A\r\nDETAIL: B\r\n```\r\n",          u"A", u"B"},
        {"CR LF line ends",           u"TITLE: A\r\nDETAIL: B\r\n",                            u"A", u"B"},
        {"CR alone",                  u"TITLE: A\rDETAIL: B",                                  u"A", u"B"},
        {"vertical tab",              u"TITLE: A\vDETAIL: B",                                  u"A", u"B"},
        {"form feed",                 u"TITLE: A\fDETAIL: B",                                  u"A", u"B"},
        {"next line",                 u"TITLE: A\u0085DETAIL: B",                              u"A", u"B"},
        {"line separator",            u"TITLE: A\u2028DETAIL: B",                              u"A", u"B"},
        {"paragraph separator",       u"TITLE: A\u2029DETAIL: B",                              u"A", u"B"},
        {"title without detail",      u"TITLE: Only a title",                                  u"Only a title", u""},
        {"indented lines",            u"  \ttitle:   A  \n\t DETAIL:\tB ",                     u"A", u"B"},
        {"unicode spaces trimmed",    u"TITLE:\u3000打开设置\u00A0\nDETAIL: 点击齿轮。",        u"打开设置", u"点击齿轮。"},
        {"prefix inside a line",      u"Step 1 TITLE: A\nDETAIL: B",                           nullptr, nullptr},
        {"detail line holding title", u"DETAIL: X TITLE: Y",                                   nullptr, nullptr},
        {"no colon",                  u"Title - A\nDetail - B",                                nullptr, nullptr},
        {"prose only",                u"Sure! Here is your step.",                             nullptr, nullptr},
        {"empty reply",               u"",                                                     nullptr, nullptr},
        {"colon kept inside text",    u"TITLE: Open: Recent\nDETAIL: a:b",                     u"Open: Recent", u"a:b"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Names the row in failure messages, which would otherwise all point to the same lines.
        SCOPED_TRACE(row.name);
        const std::optional<GeneratedStepCopy> copy =
            SmartStepCopyProvider::parseModelReply(QString::fromUtf16(row.reply));
        if (!row.title) {
            // The message is evaluated only when the expectation fails, and then copy holds a
            // value, so reading its title is valid.
            EXPECT_FALSE(copy.has_value()) << copy->title.toStdString();
            continue;
        }
        // Ends the test at the first missing result, because the lines below dereference copy;
        // later rows are then not run.
        ASSERT_TRUE(copy.has_value());
        EXPECT_EQ(copy->title, QString::fromUtf16(row.title));
        EXPECT_EQ(copy->detail, QString::fromUtf16(row.detail));
        // The engine kind is the same for every parsed reply and does not depend on the text.
        EXPECT_EQ(copy->engine, CopyEngineKind::appleFoundationModels);
    }
}

// Runs of line breaks, including CR LF pairs and the Unicode separators, leave no empty pieces.
// The spaces around b survive, so trimming is not part of the split.
TEST(ModelReply, SplitKeepsNonEmptyPiecesUntrimmed) {
    EXPECT_EQ(SmartStepCopyProvider::splitOnNewlines(QString::fromUtf16(u"a\r\n\r\n b \u0085\u2029c\r")),
              (QStringList{"a", " b ", "c"}));
    // Input made up only of line breaks gives an empty list, not a list with one empty string.
    EXPECT_EQ(SmartStepCopyProvider::splitOnNewlines("\n\r\n"), QStringList());
}

// The whole instruction text is compared for each tone with each language, 3 × 10 = 30
// combinations. A changed space or line break fails as well.
TEST(ModelInstructions, ToneAndLanguageLines) {
    // clang-format off
    const std::pair<CopyTone, const char*> tones[] = {
        {CopyTone::sop,         "Concise, clear, professional SOP tutorial tone."},
        {CopyTone::xiaohongshu, "Friendly, punchy social media guide tone (Xiaohongshu style, natural and readable)."},
        {CopyTone::bugReport,   "Precise technical QA reproduction step tone."},
    };
    const std::pair<CopyLanguage, const char*> languages[] = {
        {CopyLanguage::zhHans, "Write strictly in Simplified Chinese."},
        {CopyLanguage::zhHant, "Write strictly in Traditional Chinese."},
        {CopyLanguage::en,     "Write strictly in concise English."},
        {CopyLanguage::ja,     "Write strictly in natural Japanese."},
        {CopyLanguage::ko,     "Write strictly in natural Korean."},
        {CopyLanguage::de,     "Write strictly in natural German."},
        {CopyLanguage::fr,     "Write strictly in natural French."},
        {CopyLanguage::es,     "Write strictly in natural Spanish."},
        {CopyLanguage::pt,     "Write strictly in natural Portuguese."},
        {CopyLanguage::it,     "Write strictly in natural Italian."},
    };
    // clang-format on
    const QString head = "You convert a single Linux desktop UI click event into one tutorial step.\n";
    // Starts with a line break because the language line before it has none, and ends without one.
    const QString tail =
        "\nReply in EXACTLY two lines with no markdown code fences:\n"
        "TITLE: <short action title under 24 words>\n"
        "DETAIL: <one short helpful sentence under 40 words>\n"
        "Never invent UI labels that were not provided.";
    // The tone line comes before the language line, each on a line of its own between the fixed
    // head and tail.
    for (const auto& [tone, toneLine] : tones) {
        for (const auto& [language, languageLine] : languages) {
            EXPECT_EQ(SmartStepCopyProvider::modelInstructions(tone, language),
                      head + toneLine + "\n" + languageLine + tail);
        }
    }
}

TEST(ModelPrompt, ActionTypes) {
    const std::pair<ClickActionKind, const char*> rows[] = {
        {ClickActionKind::leftClick, "Action Type: Click"},
        {ClickActionKind::rightClick, "Action Type: Right-click"},
        {ClickActionKind::doubleClick, "Action Type: Double-click"},
        {ClickActionKind::manualNote, "Action Type: Note"},
    };
    for (const auto& [kind, line] : rows) {
        // The context here sets just an app name and an action, yet eight lines are expected.
        const QStringList lines =
            SmartStepCopyProvider::modelPrompt(Click("Files").kind(kind).context, 3).split('\n');
        // Has to stop the test on a wrong count, since lines[1] below would be out of range in a
        // shorter list.
        ASSERT_EQ(lines.size(), 8);
        EXPECT_EQ(lines[1], line);
    }
}

// Addresses are put in the app name and bundle id as well, to show that these two are passed on
// unmasked.
TEST(SanitizedContext, OnlyWindowTitleAndElementTextsAreSanitized) {
    const SmartStepCopyProvider provider(SensitiveDetectionConfig::standard(), nullptr);
    ClickContext context = Click("alice@example.com")
                               .bundle("org.example.alice@example.com")
                               .window("Inbox – bob@example.com")
                               .label("Reply to carol@example.com")
                               .description("dave@example.com")
                               .role("AXButton")
                               .keys({ModifierKey::command})
                               .secure()
                               .context;
    // A rectangle with four different values reveals any change or swap of its sides.
    context.elementRect = NormalizedRect{0.1, 0.2, 0.3, 0.4};

    // Starting from a copy means that fields not reassigned below must come back unchanged,
    // including the role, the keys and the secure flag.
    ClickContext expected = context;
    // The mask follows the language argument, here Japanese. Only the address is replaced, and the
    // words around it stay.
    expected.windowTitle = QString::fromUtf8("Inbox – [マスク済み]");
    expected.elementTitle = "Reply to [マスク済み]";
    expected.elementDescription = "[マスク済み]";
    EXPECT_EQ(provider.sanitizedContext(context, CopyLanguage::ja), expected);

    // A context with nothing to mask must come back equal, so fields that were not set may not
    // gain a value.
    const ClickContext bare = Click("Files").context;
    EXPECT_EQ(provider.sanitizedContext(bare, CopyLanguage::en), bare);
}

}  // namespace
}  // namespace veltrana::test
