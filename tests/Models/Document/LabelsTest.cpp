/*
 * Checks the texts, lookups and small rules of the models. Tests that depend on the interface
 * language set an override, then look texts up, and the fixture clears the override afterwards.
 * The Simplified Chinese texts double as lookup keys: one test pins them against a literal list,
 * another collects them and looks each up in the other languages' catalogues. The remaining tests
 * cover default redaction styles, locale identifiers, untitled titles, element labels and step
 * numbering; they compare results with literal values or with a copy of the input.
 */
#include "DocumentFixtures.h"

#include "Models/ClickContext.h"
#include "Models/Labels.h"
#include "Models/Localization.h"
#include "Models/TutorialDocument.h"

#include <gtest/gtest.h>

#include <QTranslator>

#include <functional>
#include <vector>

namespace veltrana {
namespace {

// The override outlives the test body that sets it, so leaving it in place would change the labels
// seen by later tests. TearDown also runs after a fatal ASSERT has ended a body early, which a
// reset on the last line of that body would not.
class LabelsTest : public ::testing::Test {
protected:
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }
};

// Every looked-up label of every enumeration, in allCases order.
std::vector<QString> allDisplayNames() {
    // The order of these loops is a contract with the literal list in
    // SimplifiedChineseShowsTheSourceTexts, which is compared by position. A new enumerator or a
    // new loop needs its text inserted at the same place there.
    std::vector<QString> labels;
    for (auto c : allCases<ClickActionKind>()) labels.push_back(displayName(c));
    for (auto c : allCases<HighlightShape>()) labels.push_back(displayName(c));
    for (auto c : allCases<RedactionCategory>()) labels.push_back(displayName(c));
    for (auto c : allCases<RedactionStyle>()) labels.push_back(displayName(c));
    for (auto c : allCases<TextNoteStyle>()) labels.push_back(displayName(c));
    for (auto c : allCases<CopyTone>()) labels.push_back(displayName(c));
    for (auto c : allCases<ExportFormat>()) labels.push_back(displayName(c));
    for (auto c : allCases<SocialTheme>()) labels.push_back(displayName(c));
    return labels;
}

TEST_F(LabelsTest, SimplifiedChineseShowsTheSourceTexts) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    const std::vector<const char*> sources = {"点击",
                                              "右键点击",
                                              "双击",
                                              "说明",
                                              "按钮轮廓",
                                              "经典红圈",
                                              "邮箱",
                                              "手机号",
                                              "API Key",
                                              "Token / 密钥",
                                              "密码框",
                                              "证件 / 卡号",
                                              "IP 地址",
                                              "手动打码",
                                              "马赛克",
                                              "高斯模糊",
                                              "纯色遮挡",
                                              "深色",
                                              "红底",
                                              "浅色",
                                              "标准 SOP 教程",
                                              "小红书种草风格",
                                              "Bug 复现报告",
                                              "Markdown（.md + 图片）",
                                              "单文件 HTML 网页",
                                              "高清分页 PDF 文档",
                                              "小红书高清长图（PNG）",
                                              "小红书 3:4 多图卡片（PNG）",
                                              "奶油杂志风",
                                              "极简纯白",
                                              "暗夜极客"};
    const std::vector<QString> labels = allDisplayNames();
    // Fatal on purpose: the loop below uses the index of labels to read sources, so with more
    // labels than sources it would read past the end. Both hold 31 entries.
    ASSERT_EQ(labels.size(), sources.size());
    // The streamed index finds the failing entry: 8, for instance, is "API Key", after four click
    // kinds, two shapes, the e-mail and the phone label.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], QString::fromUtf8(sources[i])) << i;
}

TEST_F(LabelsTest, EnglishInterfaceShowsEnglishLabels) {
    setInterfaceLanguageOverride(CopyLanguage::en);
    // One sample from each of the eight enumerations, enough to show that each lookup leaves the
    // source language. Labels are not built from enumerator names: coralTag reads "Red".
    EXPECT_EQ(displayName(ClickActionKind::rightClick), "Right-click");
    EXPECT_EQ(displayName(HighlightShape::circle), "Classic Red Circle");
    EXPECT_EQ(displayName(RedactionCategory::ipAddress), "IP Address");
    EXPECT_EQ(displayName(RedactionStyle::blur), "Gaussian Blur");
    EXPECT_EQ(displayName(TextNoteStyle::coralTag), "Red");
    EXPECT_EQ(displayName(CopyTone::bugReport), "Bug Reproduction Report");
    EXPECT_EQ(displayName(ExportFormat::markdown), "Markdown (.md + images)");
    EXPECT_EQ(displayName(SocialTheme::midnightTech), "Midnight Tech");
    EXPECT_EQ(TutorialDocument::localizedUntitledTitle(), "Untitled Tutorial");
}

// Every source text of the models table has an entry in every language's
// catalogue, and the Latin-script and Korean labels hold no Chinese left over.
TEST_F(LabelsTest, EveryLanguageTranslatesEveryText) {
    // Must come before allDisplayNames: in Simplified Chinese the labels are the source texts, so
    // the call yields the catalogue keys. Under another language it would yield translations,
    // which are not keys.
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    std::vector<QString> sources = allDisplayNames();
    // Message templates belong to no enumeration, so they are listed by hand. The %1 is part of
    // the key and must match the catalogue exactly.
    for (const char* key :
         {"未命名图文教程", "无法创建工程目录：%1", "无法保存步骤图片：%1", "未找到工程清单文件：%1",
          "无法读取步骤图片：%1", "%1 (副本)", "无法读取工程清单：%1", "无法保存工程清单：%1"})
        sources.push_back(QString::fromUtf8(key));
    // Looks at the script of each UTF-16 unit and stops at the first hit. Full-width punctuation
    // such as （ has the common script, so it does not count as Chinese here.
    const auto hasHan = [](const QString& s) {
        for (QChar c : s)
            if (c.script() == QChar::Script_Han) return true;
        return false;
    };
    for (CopyLanguage language : allCases<CopyLanguage>()) {
        if (language == CopyLanguage::zhHans) continue;
        SCOPED_TRACE(rawValue(language).toStdString());
        // The catalogue is asked directly, not through localizedString, because that function
        // falls back to the source text and would hide a missing entry.
        QTranslator catalogue;
        // The ":/" prefix is Qt's resource system, so the catalogues must be built into the test
        // binary. Without one the lookups below mean nothing, hence the fatal check, which also
        // ends the run for the remaining languages.
        ASSERT_TRUE(
            catalogue.load(QStringLiteral(":/i18n/models_") + rawValue(language) + QStringLiteral(".qm")));
        for (const QString& source : sources) {
            if (source == QLatin1String("API Key")) continue;  // fixed, never looked up
            // A named variable keeps the UTF-8 bytes alive while translate reads them through a
            // plain pointer.
            const QByteArray key = source.toUtf8();
            const QString translated = catalogue.translate("models", key.constData());
            // translate returns a null string when it has no entry, and isEmpty is true for that
            // as well as for an entry left blank.
            EXPECT_FALSE(translated.isEmpty()) << source.toStdString();
            // Traditional Chinese and Japanese are themselves written with Han characters, so for
            // them only the presence of a text can be checked.
            if (language != CopyLanguage::zhHant && language != CopyLanguage::ja) {
                EXPECT_FALSE(hasHan(translated)) << translated.toStdString();
            }
        }
        // Changing the override here does not disturb the loop, because sources was filled before
        // it began.
        setInterfaceLanguageOverride(language);
        EXPECT_EQ(displayName(RedactionCategory::apiKey), "API Key");
        // The looked-up untitled title is the language's own fixed title.
        EXPECT_EQ(TutorialDocument::localizedUntitledTitle(), TutorialDocument::untitledTitle(language));
    }
}

TEST_F(LabelsTest, StoreMessagesAndCopyMarkPlaceTheirValues) {
    const QString path = QStringLiteral("/tmp/x/manifest.json");
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    EXPECT_EQ(localizedString(StringTable::Models, "未找到工程清单文件：%1", {path}),
              QString::fromUtf8("未找到工程清单文件：/tmp/x/manifest.json"));
    EXPECT_EQ(localizedString(StringTable::Models, "%1 (副本)", {QStringLiteral("Demo")}),
              QString::fromUtf8("Demo (副本)"));
    for (CopyLanguage language : allCases<CopyLanguage>()) {
        setInterfaceLanguageOverride(language);
        SCOPED_TRACE(rawValue(language).toStdString());
        // The path must end the message in each language, so a translation has to keep %1 last,
        // with no full stop after it.
        for (const char* key : {"无法创建工程目录：%1", "无法保存步骤图片：%1", "未找到工程清单文件：%1",
                                "无法读取步骤图片：%1", "无法读取工程清单：%1", "无法保存工程清单：%1"}) {
            const QString message = localizedString(StringTable::Models, key, {path});
            EXPECT_TRUE(message.endsWith(path)) << message.toStdString();
            EXPECT_FALSE(message.contains(QLatin1String("%1")));
        }
        const QString copy = localizedString(StringTable::Models, "%1 (副本)", {QStringLiteral("Demo")});
        // The word in brackets differs by language; what is shared is the name, one space and a
        // half-width bracket. The German line below pins one complete result.
        EXPECT_TRUE(copy.startsWith(QLatin1String("Demo ("))) << copy.toStdString();
    }
    setInterfaceLanguageOverride(CopyLanguage::de);
    EXPECT_EQ(localizedString(StringTable::Models, "%1 (副本)", {QStringLiteral("Demo")}), "Demo (Kopie)");
}

TEST_F(LabelsTest, FixedLabelsIgnoreTheInterfaceLanguage) {
    // The source language and one with a catalogue are enough to show that the override has no
    // effect on these labels.
    for (CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::de}) {
        setInterfaceLanguageOverride(language);
        EXPECT_EQ(displayName(RedactionCategory::apiKey), "API Key");
        EXPECT_EQ(nativeName(CopyLanguage::fr), QString::fromUtf8("Français"));
        EXPECT_EQ(nativeName(CopyLanguage::zhHant), QString::fromUtf8("繁體中文"));
        EXPECT_EQ(englishLabel(ClickActionKind::doubleClick), "Double-click");
        EXPECT_EQ(chineseLabel(ClickActionKind::manualNote), QString::fromUtf8("说明"));
    }
}

TEST(RedactionDefaults, FourCategoriesAreBlockedSolid) {
    std::vector<RedactionCategory> solid;
    for (RedactionCategory c : allCases<RedactionCategory>()) {
        const RedactionStyle style = defaultStyle(c);
        // Gaussian blur is ruled out as a default. Together with the exact list below, this means
        // that the categories not listed there default to pixelate.
        EXPECT_TRUE(style == RedactionStyle::solidBlock || style == RedactionStyle::pixelate);
        if (style == RedactionStyle::solidBlock) solid.push_back(c);
    }
    // The list is in allCases order, because solid is filled in that order; the comparison fails
    // on a different order too.
    EXPECT_EQ(solid, (std::vector<RedactionCategory>{
                         RedactionCategory::apiKey, RedactionCategory::secretToken,
                         RedactionCategory::passwordField, RedactionCategory::cardOrID}));
}

TEST(LocaleMapping, FollowsThePrefixRules) {
    // Matching ignores case ("ZH-HANT") and looks only at the start, so "itx" still gives Italian.
    // The Traditional forms need a hyphen: "zh-TW" gives zhHant, while "zh_TW" matches just "zh"
    // and gives zhHans. Whatever matches no prefix, including the empty string and the single
    // letter "e", gives English.
    const std::vector<std::pair<const char*, CopyLanguage>> cases = {
        {"zh-Hant-TW", CopyLanguage::zhHant},
        {"zh-TW", CopyLanguage::zhHant},
        {"zh-HK", CopyLanguage::zhHant},
        {"zh-MO", CopyLanguage::zhHant},
        {"ZH-HANT", CopyLanguage::zhHant},
        {"zh-Hans", CopyLanguage::zhHans},
        {"zh-CN", CopyLanguage::zhHans},
        {"zh", CopyLanguage::zhHans},
        {"zh_TW", CopyLanguage::zhHans},
        {"zh-SG", CopyLanguage::zhHans},
        {"pt-BR", CopyLanguage::pt},
        {"ja-JP", CopyLanguage::ja},
        {"ko", CopyLanguage::ko},
        {"de_CH", CopyLanguage::de},
        {"fr-CA", CopyLanguage::fr},
        {"es-419", CopyLanguage::es},
        {"it", CopyLanguage::it},
        {"itx", CopyLanguage::it},
        {"en-GB", CopyLanguage::en},
        {"", CopyLanguage::en},
        {"nl", CopyLanguage::en},
        {"sv-SE", CopyLanguage::en},
        {"e", CopyLanguage::en},
    };
    for (const auto& [identifier, expected] : cases)
        EXPECT_EQ(fromLocaleIdentifier(QString::fromUtf8(identifier)), expected) << identifier;
}

TEST_F(LabelsTest, UntitledTitlesCompareExactly) {
    // German is set while titles in other languages are expected to match, which shows that the
    // comparison does not depend on the interface language.
    setInterfaceLanguageOverride(CopyLanguage::de);
    // There is no trimming and no case folding: one trailing space or a small first letter makes a
    // title the user's own. A null string is not an untitled title either.
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("Untitled Tutorial"), true},
        {QStringLiteral("Untitled Tutorial "), false},
        {QStringLiteral("untitled tutorial"), false},
        {QStringLiteral(" Unbenannte Anleitung"), false},
        {QString::fromUtf8("未命名图文教程"), true},
        {QString::fromUtf8("未命名圖文教學"), true},
        {QString::fromUtf8("無題のチュートリアル"), true},
        {QString::fromUtf8("제목 없는 튜토리얼"), true},
        {QString::fromUtf8("Tutorial sin título"), true},
        {QString::fromUtf8("Tutorial sem título"), true},
        {QString::fromUtf8("Tutorial senza titolo"), true},
        {QString::fromUtf8("Tutoriel sans titre"), true},
        {QString(), false},
        {QStringLiteral("My Tutorial"), false},
    };
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(TutorialDocument::isUntitledTitle(title), expected) << title.toStdString();
    // Runs over allCases, so a language added later is covered without a new row above.
    for (CopyLanguage language : allCases<CopyLanguage>())
        EXPECT_TRUE(TutorialDocument::isUntitledTitle(TutorialDocument::untitledTitle(language)));
}

TEST(ElementLabel, TakesTheFirstNonBlankCandidate) {
    // The application name, window title and role are filled in so that the cases expecting
    // nullopt also prove that none of them serves as a fallback.
    const auto context = [](std::optional<QString> title, std::optional<QString> description) {
        ClickContext c;
        c.appName = QStringLiteral("App");
        c.windowTitle = QStringLiteral("Window");
        c.elementRole = QStringLiteral("AXButton");
        c.elementTitle = std::move(title);
        c.elementDescription = std::move(description);
        return c;
    };
    const QString hundred(100, QLatin1Char('a'));
    struct Case {
        const char* name;
        ClickContext context;
        std::optional<QString> expected;
    };
    // The title is tried first, then the description. A candidate is trimmed at both ends and
    // skipped if nothing is left, where line breaks, tabs and the ideographic space U+3000 count
    // as blank too. The result is cut to 80 characters, so the title of 100 gives 80.
    const std::vector<Case> cases = {
        {"blank title, description with line breaks",
         context(QStringLiteral("   "), QStringLiteral("\n\nSave all\r\n")), QStringLiteral("Save all")},
        {"title of 100 characters", context(hundred, std::nullopt), hundred.left(80)},
        {"both absent", context(std::nullopt, std::nullopt), std::nullopt},
        {"empty title falls through", context(QString(), QStringLiteral("Desc")), QStringLiteral("Desc")},
        {"both blank", context(QStringLiteral(" \t"), QStringLiteral("\u3000\n")), std::nullopt},
        {"title wins and is trimmed", context(QStringLiteral("  OK  "), QStringLiteral("Desc")),
         QStringLiteral("OK")},
        {"inner spaces kept", context(QStringLiteral(" a  b "), std::nullopt), QStringLiteral("a  b")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.context.elementLabel(), c.expected) << c.name;
}

TEST(ElementLabel, CountsUserPerceivedCharacters) {
    // Each of these is one character on screen but several UTF-16 units.
    const QString family = QString::fromUtf8("👨‍👩‍👧");  // emoji joined by zero-width joiners
    const QString flag = QString::fromUtf8("🇯🇵");
    const QString accented = QString::fromUtf8("e\u0301");  // e + combining acute
    // The sizes differ widely: the family emoji takes 8 UTF-16 units, the flag 4, the accented
    // letter 2 and 中 just 1 as a control. Cutting 81 families at 80 units would leave 10 of them,
    // where 80 are expected.
    for (const QString& unit : {family, flag, accented, QString::fromUtf8("中")}) {
        SCOPED_TRACE(unit.toStdString());
        ClickContext c;
        // 81 is one over the limit and loses exactly one character; 80, tried next, is at the
        // limit and comes back unchanged.
        c.elementTitle = unit.repeated(81);
        EXPECT_EQ(c.elementLabel(), unit.repeated(80));
        c.elementTitle = unit.repeated(80);
        EXPECT_EQ(c.elementLabel(), unit.repeated(80));
    }
}

TEST(ReindexSteps, NumbersStepsByPositionAndTouchesUpdatedAt) {
    TutorialDocument doc = testing::fullDocument();
    TutorialStep third = doc.steps[0];
    // A fresh identifier keeps the copied step distinct from the one it was copied from.
    third.id = QUuid::createUuid();
    doc.steps.push_back(third);
    // The old numbers 5, 2, 9 are out of order on purpose. Sorting by them would move the second
    // step to the front; numbering by position gives 1, 2, 3 and leaves the steps where they are.
    doc.steps[0].index = 5;
    doc.steps[1].index = 2;
    doc.steps[2].index = 9;
    const TutorialDocument before = doc;
    // Taken before the call, so the new stamp cannot be earlier. The check allows equality because
    // both readings may fall in the same millisecond.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    doc.reindexSteps();
    EXPECT_EQ(doc.steps[0].index, 1);
    EXPECT_EQ(doc.steps[1].index, 2);
    EXPECT_EQ(doc.steps[2].index, 3);
    EXPECT_GE(doc.updatedAt, start);
    EXPECT_GT(doc.updatedAt, before.updatedAt);
    // Nothing else changes.
    TutorialDocument expected = before;
    // Applies just the permitted changes to the snapshot, so comparing whole documents catches a
    // change to any other compared field. The time stamp cannot be predicted and is therefore
    // copied from the result.
    for (std::size_t i = 0; i < expected.steps.size(); ++i)
        expected.steps[i].index = static_cast<std::int64_t>(i + 1);
    expected.updatedAt = doc.updatedAt;
    EXPECT_EQ(doc, expected);

    // With no steps there is nothing to number, yet updatedAt is still renewed.
    TutorialDocument empty = testing::fullDocument();
    empty.steps.clear();
    TutorialDocument emptyExpected = empty;
    empty.reindexSteps();
    EXPECT_GE(empty.updatedAt, start);
    emptyExpected.updatedAt = empty.updatedAt;
    EXPECT_EQ(empty, emptyExpected);
}

}  // namespace
}  // namespace veltrana
