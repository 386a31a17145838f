#include "Models/TutorialDocument.h"

#include "Models/Hashing.h"
#include "Models/Localization.h"

#include <array>
#include <cstdint>

namespace veltrana {

namespace {

struct UntitledTitle {
    CopyLanguage language;
    const char* title;  // UTF-8
};

// One fixed untitled title per output language, never looked up.
constexpr std::array<UntitledTitle, 10> kUntitledTitles{{
    {CopyLanguage::zhHans, "未命名图文教程"},
    {CopyLanguage::zhHant, "未命名圖文教學"},
    {CopyLanguage::en, "Untitled Tutorial"},
    {CopyLanguage::ja, "無題のチュートリアル"},
    {CopyLanguage::ko, "제목 없는 튜토리얼"},
    {CopyLanguage::de, "Unbenannte Anleitung"},
    {CopyLanguage::fr, "Tutoriel sans titre"},
    {CopyLanguage::es, "Tutorial sin título"},
    {CopyLanguage::pt, "Tutorial sem título"},
    {CopyLanguage::it, "Tutorial senza titolo"},
}};

const std::array<QString, 10>& fixedUntitledTitles() {
    static const std::array<QString, 10> titles = [] {
        std::array<QString, 10> made;
        for (std::size_t i = 0; i < kUntitledTitles.size(); ++i)
            made[i] = QString::fromUtf8(kUntitledTitles[i].title);
        return made;
    }();
    return titles;
}

}  // namespace

void TutorialDocument::reindexSteps() {
    std::int64_t position = 1;
    for (TutorialStep& step : steps) step.index = position++;
    updatedAt = QDateTime::currentDateTimeUtc();
}

QString TutorialDocument::localizedUntitledTitle() {
    return localizedString(StringTable::Models, "未命名图文教程");
}

QString TutorialDocument::untitledTitle(CopyLanguage language) {
    for (std::size_t i = 0; i < kUntitledTitles.size(); ++i)
        if (kUntitledTitles[i].language == language) return fixedUntitledTitles()[i];
    return fixedUntitledTitles()[0];
}

bool TutorialDocument::isUntitledTitle(const QString& title) {
    for (const QString& fixed : fixedUntitledTitles())
        if (title == fixed) return true;
    return title == localizedUntitledTitle();
}

std::size_t hashValue(const TutorialDocument& value) {
    Hasher h;
    h.add(value.id);
    h.add(value.title);
    h.add(value.subtitle);
    h.add(value.createdAt);
    h.add(value.updatedAt);
    h.add(value.tone);
    h.add(value.language);
    h.add(value.metadata);
    h.add(value.steps);
    return h.value();
}

}  // namespace veltrana
