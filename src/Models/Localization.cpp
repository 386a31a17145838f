/*
 * Turns a Simplified Chinese source text into the text shown in the current interface language. A
 * lookup first settles the language, from the override or else from the system, then asks that
 * language's catalogues in turn and falls back to the source text. Inserted values are filled in
 * last, after the translation has been chosen. Two pieces of state are shared between threads, the
 * override and the cache of loaded catalogues, and each has its own mutex.
 */
#include "Models/Localization.h"

#include "Models/Labels.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace veltrana {

namespace {

// A function-local static is built on first use, so the lock exists even for a call made while
// other static objects are still being initialised.
std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

// Touched only while overrideMutex is held. An empty optional means that the system's language
// decides.
std::optional<CopyLanguage>& overrideLanguage() {
    static std::optional<CopyLanguage> language;
    return language;
}

// Catalogues are loaded once per (table, language) and kept; every lookup
// still goes through the catalogues of the language current at that call.
// A table may be split over several files: "<prefix>_<lang>.qm" and
// "<prefix>-<part>_<lang>.qm" all belong to it.
using Catalogue = std::vector<std::unique_ptr<QTranslator>>;

// The returned reference outlives the lock: map nodes do not move when others are inserted, and no
// entry is ever erased or changed after insertion. Code that cleared this cache would break
// callers still iterating.
const Catalogue& catalogue(StringTable table, CopyLanguage language) {
    static std::mutex mutex;
    static std::map<std::pair<StringTable, CopyLanguage>, Catalogue> loaded;
    std::lock_guard lock(mutex);
    auto key = std::make_pair(table, language);
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        Catalogue translators;
        const QString prefix = QLatin1String(stringTablePrefix(table));
        const QString suffix = QStringLiteral("_") + rawValue(language) + QStringLiteral(".qm");
        const QDir dir(QStringLiteral(":/i18n"));
        // Name order makes the lookup order of the parts stable, which decides the winner when two
        // parts translate the same text.
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (!name.endsWith(suffix)) continue;
            const QString stem = name.left(name.size() - suffix.size());
            // For prefix "ui", the stems "ui" and "ui-editor" belong to the table, while "uikit"
            // does not because the hyphen is missing.
            if (stem != prefix && !stem.startsWith(prefix + QLatin1Char('-'))) continue;
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(dir.filePath(name))) translators.push_back(std::move(translator));
        }
        // An empty result is stored too, so a language without files is not searched for again.
        found = loaded.emplace(key, std::move(translators)).first;
    }
    return found->second;
}

}  // namespace

// The prefix serves twice, as the start of the catalogue file names and as the translation
// context, so changing one here means changing both.
const char* stringTablePrefix(StringTable table) {
    switch (table) {
        case StringTable::Models:
            return "models";
        case StringTable::Capture:
            return "capture";
        case StringTable::StepCopy:
            return "stepcopy";
        case StringTable::Export:
            return "export";
        case StringTable::App:
            return "app";
        case StringTable::UI:
            return "ui";
    }
    return "models";
}

CopyLanguage currentInterfaceLanguage() {
    {
        // The inner block releases the lock before the system is asked for its languages.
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

namespace {

// n < 0: a text without a count.
QString translated(StringTable table, const char* sourceText, int n) {
    const CopyLanguage language = currentInterfaceLanguage();
    // The keys are already Simplified Chinese, so zhHans needs no catalogue.
    if (language != CopyLanguage::zhHans) {
        for (const auto& translator : catalogue(table, language)) {
            const QString text = translator->translate(stringTablePrefix(table), sourceText, nullptr, n);
            // An empty answer means this part lacks the text, and the next part is tried.
            if (!text.isEmpty()) return text;
        }
    }
    return QString::fromUtf8(sourceText);
}

// Placeholders are replaced in one pass, so an inserted value that itself
// contains "%2" is never expanded again.
QString withValues(const QString& text, std::initializer_list<QString> values) {
    QString result;
    result.reserve(text.size());
    const std::vector<QString> args(values);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One digit is read after the sign, so %1 to %9 can be filled and "%12" gives the first
        // value followed by "2". A placeholder without a matching value stays in the text as it
        // is.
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

}  // namespace

QString localizedString(StringTable table, const char* sourceText) {
    return translated(table, sourceText, -1);
}

QString localizedString(StringTable table, const char* sourceText, std::initializer_list<QString> values) {
    return withValues(translated(table, sourceText, -1), values);
}

// The count only selects the plural form; a number to be displayed has to be among the values as
// well. Negative counts become 0, since below zero would mean a text without a count.
QString localizedCountString(StringTable table, const char* sourceText, int count,
                             std::initializer_list<QString> values) {
    return withValues(translated(table, sourceText, std::max(0, count)), values);
}

}  // namespace veltrana
