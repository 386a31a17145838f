/*
 * Resolves a language choice to the localization the interface runs in, and installs it for the
 * whole process. At startup the stored setting is read back as an AppLanguage, turned into an
 * order of requested codes, and matched against the shipped localizations; the first code that
 * fits wins, with English as the last resort. Installing records the result, switches the
 * interface's own text tables and loads Qt's translations. The recorded value is what a later
 * choice is compared with to see whether it would change anything.
 */
#include "App/AppLanguage.h"

#include "Models/Localization.h"
#include "Platform/Settings/LocaleCode.h"
#include "Platform/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace veltrana {

namespace {

// Guards runningValue() only; the Qt translator is handled outside the lock.
std::mutex& runningMutex() {
    static std::mutex mutex;
    return mutex;
}

// Empty until a localization is installed, and again after a reset.
std::optional<QString>& runningValue() {
    static std::optional<QString> value;
    return value;
}

// Qt's own texts (standard buttons and dialogs) in the running language.
std::unique_ptr<QTranslator>& qtTranslator() {
    // Holds the ownership, since QCoreApplication::installTranslator does not take it: the
    // translator must live as long as it is installed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeQtTranslator() {
    // Taken out of the application before it is destroyed. With no application there is nothing to
    // take it out of, so it is only destroyed.
    if (qtTranslator() && QCoreApplication::instance())
        QCoreApplication::removeTranslator(qtTranslator().get());
    qtTranslator().reset();
}

// The requested order of a choice: its raw value, or the system's order.
QStringList requestedOrder(AppLanguage language, const std::optional<QStringList>& preferredLanguages,
                           const SettingsStore& settings) {
    // An explicit choice yields a list of one, so the system's languages are never consulted for
    // it.
    if (language != AppLanguage::system) return {rawValue(language)};
    if (preferredLanguages) return *preferredLanguages;
    return settings.systemLanguages();
}

}  // namespace

// Each name is written in its own language and is not translated. The system choice has none, so
// the caller has to supply a label.
std::optional<QString> nativeName(AppLanguage language) {
    switch (language) {
        case AppLanguage::system:
            return std::nullopt;
        case AppLanguage::simplifiedChinese:
            return QStringLiteral("简体中文");
        case AppLanguage::traditionalChinese:
            return QStringLiteral("繁體中文");
        case AppLanguage::english:
            return QStringLiteral("English");
        case AppLanguage::japanese:
            return QStringLiteral("日本語");
        case AppLanguage::korean:
            return QStringLiteral("한국어");
        case AppLanguage::german:
            return QStringLiteral("Deutsch");
        case AppLanguage::french:
            return QStringLiteral("Français");
        case AppLanguage::spanish:
            return QStringLiteral("Español");
        case AppLanguage::portuguese:
            return QStringLiteral("Português");
        case AppLanguage::italian:
            return QStringLiteral("Italiano");
    }
    return std::nullopt;
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw) {
    return enumFromRawValue<AppLanguage>(raw);
}

std::optional<AppLanguage> languageForLocaleCode(const QString& code) {
    const QString lower = normalizedLocaleCode(code).toLower();
    if (lower.isEmpty()) return std::nullopt;
    if (lower.startsWith(QLatin1String("zh"))) {
        // Script or region decides: zh-TW and zh-Hant-HK give traditional, while zh-Hans-HK, zh-CN
        // and a bare zh fall through to simplified.
        for (const char* traditional : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"})
            if (lower.startsWith(QLatin1String(traditional))) return AppLanguage::traditionalChinese;
        return AppLanguage::simplifiedChinese;
    }
    static constexpr std::pair<const char*, AppLanguage> prefixes[] = {
        {"en", AppLanguage::english},    {"ja", AppLanguage::japanese}, {"ko", AppLanguage::korean},
        {"de", AppLanguage::german},     {"fr", AppLanguage::french},   {"es", AppLanguage::spanish},
        {"pt", AppLanguage::portuguese}, {"it", AppLanguage::italian},
    };
    // The region plays no part here: de-AT and de-CH both give German.
    for (const auto& [prefix, language] : prefixes)
        if (lower.startsWith(QLatin1String(prefix))) return language;
    return std::nullopt;
}

std::optional<CopyLanguage> copyLanguageOf(AppLanguage language) {
    switch (language) {
        case AppLanguage::system:
            return std::nullopt;
        case AppLanguage::simplifiedChinese:
            return CopyLanguage::zhHans;
        case AppLanguage::traditionalChinese:
            return CopyLanguage::zhHant;
        case AppLanguage::english:
            return CopyLanguage::en;
        case AppLanguage::japanese:
            return CopyLanguage::ja;
        case AppLanguage::korean:
            return CopyLanguage::ko;
        case AppLanguage::german:
            return CopyLanguage::de;
        case AppLanguage::french:
            return CopyLanguage::fr;
        case AppLanguage::spanish:
            return CopyLanguage::es;
        case AppLanguage::portuguese:
            return CopyLanguage::pt;
        case AppLanguage::italian:
            return CopyLanguage::it;
    }
    return std::nullopt;
}

QStringList shippedLocalizations() {
    QStringList localizations;
    for (const AppLanguage language : allCases<AppLanguage>())
        if (language != AppLanguage::system) localizations.append(rawValue(language));
    return localizations;
}

// The order of the request decides, not that of `available`. With {"nl-NL", "zh-TW", "en-US"} and
// the shipped set, nl-NL maps to no language and is passed over, and zh-TW gives traditional
// Chinese before English is looked at. "en" is returned even when `available` lacks it.
QString preferredLocalization(const QStringList& requestedOrder, const QStringList& available) {
    for (const QString& code : requestedOrder) {
        const auto language = languageForLocaleCode(code);
        if (language && available.contains(rawValue(*language))) return rawValue(*language);
    }
    return QStringLiteral("en");
}

// A missing, empty or malformed entry reads as the system choice, never as an error.
AppLanguage storedInterfaceLanguage(const QString& domain, const SettingsStore& settings) {
    const auto values = settings.persistentDomain(domain);
    if (!values || !values->is_object()) return AppLanguage::system;
    const auto entry = values->find(kInterfaceLanguagesKey);
    if (entry == values->end() || !entry->is_array() || entry->empty()) return AppLanguage::system;
    // A single element that is not a string voids the whole list, although only the first is used
    // below.
    for (const auto& element : *entry)
        if (!element.is_string()) return AppLanguage::system;
    const QString first = QString::fromStdString(entry->front().get<std::string>());
    return languageForLocaleCode(first).value_or(AppLanguage::system);
}

void writeInterfaceLanguageOverride(AppLanguage language, SettingsStore& settings) {
    const QString key = QString::fromLatin1(kInterfaceLanguagesKey);
    // The system choice is stored as the absence of the key, which storedInterfaceLanguage reads
    // back as system.
    if (language == AppLanguage::system) {
        settings.removeValue(key);
        return;
    }
    settings.setValue(key, nlohmann::json::array({rawValue(language).toStdString()}));
}

bool localizationWouldChange(AppLanguage language, const std::optional<QString>& running,
                             const std::optional<QStringList>& preferredLanguages,
                             const QStringList& available, const SettingsStore& settings) {
    // Compares resolved localizations, not choices: going from system to German changes nothing if
    // the system's order already resolved to German.
    const QString chosen =
        preferredLocalization(requestedOrder(language, preferredLanguages, settings), available);
    if (!running) return true;
    return chosen != *running;
}

QString startupLocalization(const SettingsStore& settings) {
    const AppLanguage stored = storedInterfaceLanguage(settings.defaultDomain(), settings);
    return preferredLocalization(requestedOrder(stored, std::nullopt, settings), shippedLocalizations());
}

void installRunningLocalization(const QString& localization) {
    const auto language = appLanguageFromRawValue(localization);
    const auto tables = language ? copyLanguageOf(*language) : std::nullopt;
    {
        // The lock covers just this assignment and is released before the calls below.
        std::lock_guard lock(runningMutex());
        runningValue() = localization;
    }
    // A localization without text tables gets the English ones, while runningLocalization() still
    // reports the string as given.
    setInterfaceLanguageOverride(tables.value_or(CopyLanguage::en));

    // The previous translator goes first, so if loading fails below, Qt's texts return to their
    // untranslated form instead of staying in the old language.
    removeQtTranslator();
    if (!QCoreApplication::instance()) return;
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(localization);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        // Moving the pointer leaves the installed object where it is. A translator that failed to
        // load is never installed and dies with this scope.
        qtTranslator() = std::move(translator);
    }
}

std::optional<QString> runningLocalization() {
    std::lock_guard lock(runningMutex());
    return runningValue();
}

void resetRunningLocalization() {
    {
        std::lock_guard lock(runningMutex());
        runningValue().reset();
    }
    setInterfaceLanguageOverride(std::nullopt);
    removeQtTranslator();
}

}  // namespace veltrana
