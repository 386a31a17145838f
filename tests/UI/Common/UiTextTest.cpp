// The "ui" string table: every catalogue file holds the same texts, each one
// translated, and the compiled catalogues answer in the interface language.
#include "UI/Common/UiText.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace veltrana {
namespace {

struct LanguageScope {
    explicit LanguageScope(CopyLanguage language) { setInterfaceLanguageOverride(language); }
    ~LanguageScope() { setInterfaceLanguageOverride(std::nullopt); }
};

// source -> translation of one .ts file.
std::map<QString, QString> readCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, QString> messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            EXPECT_EQ(xml.readElementText(), "ui") << path.toStdString();
        }
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") messages[source] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

TEST(UiText, EveryAreaIsTranslatedIntoEveryLanguageAndLoaded) {
    const QDir dir(QStringLiteral(VELTRANA_UI_TRANSLATIONS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("ui-*_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    const std::vector<CopyLanguage> languages = {CopyLanguage::zhHant, CopyLanguage::en, CopyLanguage::ja,
                                                 CopyLanguage::ko,     CopyLanguage::de, CopyLanguage::fr,
                                                 CopyLanguage::es,     CopyLanguage::pt, CopyLanguage::it};
    std::set<QString> areas;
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
            if (firstSources.empty()) firstSources = sources;
            EXPECT_EQ(sources, firstSources);
            LanguageScope scope(language);
            for (const auto& [source, translation] : messages) {
                EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
                // Placeholders survive translation.
                EXPECT_EQ(translation.contains("%1"), source.contains("%1")) << source.toStdString();
                EXPECT_EQ(uiText(source.toUtf8().constData()), translation) << source.toStdString();
            }
        }
    }
}

TEST(UiText, SourceTextInSimplifiedChineseAndPlaceholdersPlaced) {
    {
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

}  // namespace
}  // namespace veltrana
