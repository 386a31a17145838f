#include "Models/Localization.h"

#include "Models/Labels.h"

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace veltrana {

namespace {

std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<CopyLanguage>& overrideLanguage() {
    static std::optional<CopyLanguage> language;
    return language;
}

// Catalogues are loaded once per (table, language) and kept; every lookup
// still goes through the catalogue of the language current at that call.
const QTranslator* catalogue(StringTable table, CopyLanguage language) {
    static std::mutex mutex;
    static std::map<std::pair<StringTable, CopyLanguage>, std::unique_ptr<QTranslator>> loaded;
    std::lock_guard lock(mutex);
    auto key = std::make_pair(table, language);
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        const QString path = QStringLiteral(":/i18n/%1_%2.qm")
                                 .arg(QLatin1String(stringTablePrefix(table)), rawValue(language));
        if (!translator->load(path)) translator.reset();
        found = loaded.emplace(key, std::move(translator)).first;
    }
    return found->second.get();
}

}  // namespace

const char* stringTablePrefix(StringTable table) {
    switch (table) {
        case StringTable::Models: return "models";
        case StringTable::Capture: return "capture";
        case StringTable::StepCopy: return "stepcopy";
        case StringTable::Export: return "export";
        case StringTable::App: return "app";
    }
    return "models";
}

CopyLanguage currentInterfaceLanguage() {
    {
        std::lock_guard lock(overrideMutex());
        if (overrideLanguage()) return *overrideLanguage();
    }
    const QStringList preferred = QLocale::system().uiLanguages();
    return fromLocaleIdentifier(preferred.isEmpty() ? QStringLiteral("en") : preferred.first());
}

void setInterfaceLanguageOverride(std::optional<CopyLanguage> language) {
    std::lock_guard lock(overrideMutex());
    overrideLanguage() = language;
}

QString localizedString(StringTable table, const char* sourceText) {
    const CopyLanguage language = currentInterfaceLanguage();
    if (language != CopyLanguage::zhHans) {
        if (const QTranslator* translator = catalogue(table, language)) {
            const QString translated = translator->translate(stringTablePrefix(table), sourceText);
            if (!translated.isEmpty()) return translated;
        }
    }
    return QString::fromUtf8(sourceText);
}

QString localizedString(StringTable table, const char* sourceText, std::initializer_list<QString> values) {
    QString text = localizedString(table, sourceText);
    // Placeholders are replaced in one pass, so an inserted value that itself
    // contains "%2" is never expanded again.
    QString result;
    result.reserve(text.size());
    const std::vector<QString> args(values);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && static_cast<std::size_t>(n) <= args.size()) {
                result += args[static_cast<std::size_t>(n - 1)];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace veltrana
