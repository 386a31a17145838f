// The "ui" string table: every catalogue file holds the same texts, each one
// translated, and the compiled catalogues answer in the interface language.
#include "UI/Common/UiText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace veltrana {
namespace {

// Checks translations from two sides: the .ts files are parsed as XML, and the running lookup
// functions are asked for the same texts under a forced interface language. One test compares the
// two for each area and language, two more pin down fallback, placeholders and plural choice with
// fixed examples, and the last scans the program's catalogues for modifier key names. The forced
// language is global state, so the lookups run inside a scope object that sets it and clears it
// again.
struct LanguageScope {
    explicit LanguageScope(CopyLanguage language) { setInterfaceLanguageOverride(language); }
    // Clears the override instead of restoring an earlier one, so scopes must not be nested: the
    // end of an inner one would also end the outer one's language.
    ~LanguageScope() { setInterfaceLanguageOverride(std::nullopt); }
};

// source -> translation of one .ts file: one form, or for a text that counts
// something its plural forms in the language's order (singular first).
std::map<QString, QStringList> readCatalogue(const QString& path) {
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a map.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, QStringList> messages;
    QXmlStreamReader xml(&file);
    // `source` and `numerus` carry over from one element to the next: they are set by the message
    // and its source text and used when the translation that follows is reached.
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            EXPECT_EQ(xml.readElementText(), "ui") << path.toStdString();
        }
        // A message without the attribute gives an empty value, which resets the flag after a
        // plural message.
        if (xml.name() == u"message") numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        if (xml.name() == u"source") source = xml.readElementText();
        // The translation element of a plural message is passed over, because readElementText
        // reports an error on child elements; the loop then meets its numerusform children one by
        // one and appends them in file order.
        if (xml.name() == u"translation" && !numerus) messages[source] = {xml.readElementText()};
        if (xml.name() == u"numerusform") messages[source].append(xml.readElementText());
    }
    // An XML error also ends the loop, so a broken file would otherwise look like a short but
    // valid catalogue.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

TEST(UiText, EveryAreaIsTranslatedIntoEveryLanguageAndLoaded) {
    const QDir dir(QStringLiteral(VELTRANA_UI_TRANSLATIONS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("ui-*_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    // zhHans is left out because the source texts are themselves Simplified Chinese.
    const std::vector<CopyLanguage> languages = {CopyLanguage::zhHant, CopyLanguage::en, CopyLanguage::ja,
                                                 CopyLanguage::ko,     CopyLanguage::de, CopyLanguage::fr,
                                                 CopyLanguage::es,     CopyLanguage::pt, CopyLanguage::it};
    std::set<QString> areas;
    // Keeps what stands before the first underscore, so "ui-x_de.ts" and "ui-x_fr.ts" both give
    // the area "ui-x", and the set holds it once.
    for (const QString& f : files) areas.insert(f.section(QLatin1Char('_'), 0, 0));
    for (const QString& area : areas) {
        std::set<QString> firstSources;
        for (CopyLanguage language : languages) {
            const QString file = area + QLatin1Char('_') + rawValue(language) + QStringLiteral(".ts");
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(dir.exists(file));
            const auto messages = readCatalogue(dir.filePath(file));
            std::set<QString> sources;
            for (const auto& [source, translation] : messages) sources.insert(source);
            // The first language's texts become the reference; a text missing from or added to
            // another language's file then fails the comparison.
            if (firstSources.empty()) firstSources = sources;
            EXPECT_EQ(sources, firstSources);
            LanguageScope scope(language);
            for (const auto& [source, forms] : messages) {
                ASSERT_FALSE(forms.isEmpty()) << source.toStdString();
                // Must be a named variable: constData() points into it, and the lookups below use
                // that pointer.
                const QByteArray key = source.toUtf8();
                for (const QString& translation : forms) {
                    EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
                    // Placeholders survive translation.
                    EXPECT_EQ(translation.contains("%1"), source.contains("%1")) << source.toStdString();
                }
                // Goes by the number of forms, not by the numerus flag, so a counted text in a
                // language with a single form is looked up like a plain one.
                if (forms.size() == 1) {
                    EXPECT_EQ(uiText(key.constData()), forms.front()) << source.toStdString();
                } else {
                    // The empty argument list leaves "%1" in the answer, which can then be
                    // compared with the raw catalogue text. Counts 1 and 7 ask for the first and
                    // the last form.
                    EXPECT_EQ(uiCountText(key.constData(), 1, {}), forms.front()) << source.toStdString();
                    EXPECT_EQ(uiCountText(key.constData(), 7, {}), forms.back()) << source.toStdString();
                }
            }
        }
    }
}

TEST(UiText, SourceTextInSimplifiedChineseAndPlaceholdersPlaced) {
    {
        // The inner block ends this scope before the English one begins.
        LanguageScope scope(CopyLanguage::zhHans);
        EXPECT_EQ(uiText("导出"), QStringLiteral("导出"));
        EXPECT_EQ(uiText("全部改为「%1」", {QStringLiteral("马赛克")}), QStringLiteral("全部改为「马赛克」"));
    }
    LanguageScope scope(CopyLanguage::en);
    EXPECT_EQ(uiText("导出"), QStringLiteral("Export"));
    // An inserted value holding a placeholder is not expanded again.
    EXPECT_EQ(uiText("全部改为「%1」", {QStringLiteral("%1")}), QStringLiteral("Change All to “%1”"));
    // A text missing from the table shows its source.
    EXPECT_EQ(uiText("没有这条文本"), QStringLiteral("没有这条文本"));
}

TEST(UiText, CountedTextsTakeTheLanguagesPluralForm) {
    struct Case {
        CopyLanguage language;
        int count;
        const char* expected;
    };
    // Zero is singular in French but plural in English, 21 is plural in German although it ends in
    // 1, and Japanese has one form for all counts.
    const Case cases[] = {
        {CopyLanguage::zhHans, 1, "1 步"},   {CopyLanguage::en, 1, "1 step"},
        {CopyLanguage::en, 0, "0 steps"},    {CopyLanguage::en, 2, "2 steps"},
        {CopyLanguage::fr, 0, "0 étape"},    {CopyLanguage::fr, 2, "2 étapes"},
        {CopyLanguage::de, 1, "1 Schritt"},  {CopyLanguage::de, 21, "21 Schritte"},
        {CopyLanguage::ja, 1, "1 ステップ"}, {CopyLanguage::ja, 5, "5 ステップ"},
    };
    for (const Case& c : cases) {
        LanguageScope scope(c.language);
        // The count goes in twice: as a number it selects the plural form, as a string it fills
        // "%1".
        EXPECT_EQ(uiCountText("%1 步", c.count, {QString::number(c.count)}), QString::fromUtf8(c.expected))
            << rawValue(c.language).toStdString() << " " << c.count;
    }
}

// Every catalogue of the program names a modifier key one way per language,
// as that language's keyboards label it: a German text that says "Strg+Z"
// never sits beside one that says "Ctrl+Shift+R".
TEST(UiText, EachLanguageNamesTheModifierKeysOneWay) {
    struct Names {
        const char* language;
        const char* control;
        const char* shift;
    };
    const Names table[] = {
        {"de", "Strg", "Umschalt"}, {"fr", "Ctrl", "Maj"},   {"es", "Ctrl", "Mayús"},
        {"it", "Ctrl", "Maiusc"},   {"en", "Ctrl", "Shift"}, {"pt", "Ctrl", "Shift"},
        {"ja", "Ctrl", "Shift"},    {"ko", "Ctrl", "Shift"}, {"zhHant", "Ctrl", "Shift"},
    };
    const QStringList controlNames = {"Ctrl", "Strg"};
    // "Mayús" is why the pattern below needs Unicode properties: without them "Mayús+" would
    // capture just "s", which is in neither list, and go unchecked.
    const QStringList shiftNames = {"Shift", "Umschalt", "Maj", "Mayús", "Maiusc"};
    // A name followed by "+", as in a key combination.
    const QRegularExpression modifier(QStringLiteral("(\\w+)\\+"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    for (const Names& names : table) {
        const QString language = QString::fromLatin1(names.language);
        int combinations = 0;
        // Searches the whole source tree and any file prefix, not just the "ui-" catalogues.
        QDirIterator files(QStringLiteral(VELTRANA_SOURCE_DIR), {QStringLiteral("*_") + language + ".ts"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement() || (xml.name() != u"translation" && xml.name() != u"numerusform"))
                    continue;
                // Including child elements takes in the plural forms of a counted text too, where
                // the default would report an error.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // "Strg+Umschalt+R" yields "Strg" and "Umschalt"; "R" has no plus after it. A word
                // in neither list, such as "Alt", is ignored.
                for (auto match = modifier.globalMatch(text); match.hasNext();) {
                    const QString name = match.next().captured(1);
                    if (controlNames.contains(name)) {
                        // Counted before the name is compared, so the final check shows that
                        // control keys were found at all, whether named rightly or not.
                        ++combinations;
                        EXPECT_EQ(name, QString::fromUtf8(names.control))
                            << path.toStdString() << ": " << text.toStdString();
                    } else if (shiftNames.contains(name)) {
                        EXPECT_EQ(name, QString::fromUtf8(names.shift))
                            << path.toStdString() << ": " << text.toStdString();
                    }
                }
            }
            EXPECT_FALSE(xml.hasError()) << path.toStdString();
        }
        EXPECT_GT(combinations, 0) << "no key combination found in the " << names.language << " catalogues";
    }
}

}  // namespace
}  // namespace veltrana
