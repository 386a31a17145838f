#pragma once

#include "Models/Enums.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace veltrana {

// The interface-language choice: `system` follows the system's language
// order; every other case names one of the ten interface languages by its
// BCP-47 tag (rawValue).
enum class AppLanguage {
    system,
    simplifiedChinese,
    traditionalChinese,
    english,
    japanese,
    korean,
    german,
    french,
    spanish,
    portuguese,
    italian,
};

template <>
struct EnumTable<AppLanguage> {
    static constexpr std::array<std::pair<AppLanguage, std::string_view>, 11> entries{{
        {AppLanguage::system, "system"},
        {AppLanguage::simplifiedChinese, "zh-Hans"},
        {AppLanguage::traditionalChinese, "zh-Hant"},
        {AppLanguage::english, "en"},
        {AppLanguage::japanese, "ja"},
        {AppLanguage::korean, "ko"},
        {AppLanguage::german, "de"},
        {AppLanguage::french, "fr"},
        {AppLanguage::spanish, "es"},
        {AppLanguage::portuguese, "pt"},
        {AppLanguage::italian, "it"},
    }};
};

// The language's name written in itself ("日本語"), the same in every
// interface language; nothing for `system`.
std::optional<QString> nativeName(AppLanguage language);

// The case for exactly one of the eleven raw values (case-sensitive); nothing
// for any other text.
std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw);

// The interface language a locale code names: the code is first normalized
// (normalizedLocaleCode: "zh_TW.UTF-8" → "zh-TW"), then lower-cased and read
// by its prefix: "zh-hant", "zh-tw", "zh-hk", "zh-mo" give
// traditionalChinese, any other "zh" simplifiedChinese; "en", "ja", "ko",
// "de", "fr", "es", "pt", "it" their language. Nothing otherwise.
std::optional<AppLanguage> languageForLocaleCode(const QString& code);

// The string-table language of an interface language; nothing for `system`.
std::optional<CopyLanguage> copyLanguageOf(AppLanguage language);

// The localizations the application ships string tables for: the raw values
// of the ten languages ("zh-Hans", "zh-Hant", "en", ...).
QStringList shippedLocalizations();

// The localization a process runs with for `requestedOrder` (most preferred
// first): the first entry that maps (languageForLocaleCode) to a language
// whose raw value is among `available`; "en" when none does.
QString preferredLocalization(const QStringList& requestedOrder, const QStringList& available);

class SettingsStore;

// The stored interface language of `domain`: the first entry of its
// "InterfaceLanguages" array mapped with languageForLocaleCode; `system` when
// the domain, the entry or a mapped first text is missing, or the entry is
// not an array of texts.
AppLanguage storedInterfaceLanguage(const QString& domain, const SettingsStore& settings);

// Stores the choice in the settings' own domain: `system` removes
// "InterfaceLanguages", any other language sets it to a one-element array of
// its raw value. Other keys of the domain stay.
void writeInterfaceLanguageOverride(AppLanguage language, SettingsStore& settings);

// Whether choosing `language` makes a process start with another localization
// than `running`. The requested order is the language's raw value, or for
// `system` `preferredLanguages` (absent: the system's order from `settings`);
// the localization chosen from it among `available` is compared with
// `running`. True when nothing runs.
bool localizationWouldChange(AppLanguage language, const std::optional<QString>& running,
                             const std::optional<QStringList>& preferredLanguages,
                             const QStringList& available, const SettingsStore& settings);

// ---- The running localization -------------------------------------------------
// A process picks its localization once, at start, from the stored language
// and the system's order, installs the string tables of it and keeps them for
// its whole run: a language chosen later takes effect at the next start.

// The localization a process starting now with `settings` runs with.
QString startupLocalization(const SettingsStore& settings);

// Makes `localization` (one of shippedLocalizations()) the running one: every
// string table answers in it from now on, and Qt's own texts follow it when
// their catalogue is installed. The application's entry calls it once.
void installRunningLocalization(const QString& localization);

// The localization this process runs with; nothing before it was installed.
std::optional<QString> runningLocalization();

// Forgets the running localization (string tables follow the system again).
// For tests that act out a new start.
void resetRunningLocalization();

}  // namespace veltrana
