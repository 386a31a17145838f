// The interface-language type and the plain functions around the stored
// choice: locale codes, the stored override, the localization a choice gives.
#include "LanguageSettingsKeys.h"

#include "App/AppLanguage.h"
#include "Platform/Settings/InMemorySettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::kLanguagesKey;

// The settings domain that the app's own writes go to; the tests pass it wherever a function reads
// a named domain.
const QString kDomain = QString::fromLatin1(kApplicationSettingsDomain);

TEST(AppLanguage, RawValuesNativeNamesAndMaking) {
    struct Case {
        AppLanguage language;
        const char* raw;
        // Null for the system entry, which stands for no particular language and so has no native
        // name.
        const char* native;
    };
    const Case cases[] = {
        {AppLanguage::system, "system", nullptr},
        {AppLanguage::simplifiedChinese, "zh-Hans", "简体中文"},
        {AppLanguage::traditionalChinese, "zh-Hant", "繁體中文"},
        {AppLanguage::english, "en", "English"},
        {AppLanguage::japanese, "ja", "日本語"},
        {AppLanguage::korean, "ko", "한국어"},
        {AppLanguage::german, "de", "Deutsch"},
        {AppLanguage::french, "fr", "Français"},
        {AppLanguage::spanish, "es", "Español"},
        {AppLanguage::portuguese, "pt", "Português"},
        {AppLanguage::italian, "it", "Italiano"},
    };
    // A language added without a row here stops the test before the loop, which uses the same
    // index for both lists.
    ASSERT_EQ(allCases<AppLanguage>().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(allCases<AppLanguage>()[i], c.language);  // declaration order
        EXPECT_EQ(rawValue(c.language), QString::fromUtf8(c.raw));
        // Checks the way back as well, so a stored raw value gives the same language again.
        EXPECT_EQ(appLanguageFromRawValue(QString::fromUtf8(c.raw)), c.language);
        if (c.native)
            EXPECT_EQ(nativeName(c.language), QString::fromUtf8(c.native));
        else
            EXPECT_FALSE(nativeName(c.language));
    }
    // Only an exact raw value counts: another case, a leading space, a region or an underscore is
    // refused. Codes such as "en-US" are the business of languageForLocaleCode.
    for (const char* other : {"zh-hans", "EN", "en-US", " en", "", "System", "zh_Hant"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(appLanguageFromRawValue(QString::fromUtf8(other)));
    }
    // The ten localizations are the raw values of the ten languages.
    EXPECT_EQ(shippedLocalizations(),
              (QStringList{"zh-Hans", "zh-Hant", "en", "ja", "ko", "de", "fr", "es", "pt", "it"}));
}

TEST(AppLanguage, LanguageForLocaleCode) {
    struct Case {
        const char* code;
        std::optional<AppLanguage> expected;
    };
    // An explicit script outweighs the region: zh-Hans-HK is Simplified, although zh_HK without a
    // script is Traditional. Plain zh is Simplified, encoding and modifier suffixes do not matter,
    // and a code without a shipped language gives no value, not English.
    const Case cases[] = {
        {"pt-BR", AppLanguage::portuguese},
        {"zh-Hant-HK", AppLanguage::traditionalChinese},
        // Linux spellings are normalized first: Traditional, not Simplified.
        {"zh_TW", AppLanguage::traditionalChinese},
        {"zh_HK", AppLanguage::traditionalChinese},
        {"zh_MO.UTF-8", AppLanguage::traditionalChinese},
        {"zh-Hans-HK", AppLanguage::simplifiedChinese},
        {"zh_CN.UTF-8", AppLanguage::simplifiedChinese},
        {"zh", AppLanguage::simplifiedChinese},
        {"en_GB.UTF-8@euro", AppLanguage::english},
        {"de-AT", AppLanguage::german},
        {"ja_JP", AppLanguage::japanese},
        {"it", AppLanguage::italian},
        {"xx", std::nullopt},
        {"nl-NL", std::nullopt},
        {"C", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(languageForLocaleCode(QString::fromUtf8(c.code)), c.expected);
    }
}

TEST(AppLanguage, StoredInterfaceLanguage) {
    struct Case {
        const char* name;
        // Fills the store for one case. A function is used because the cases differ in domain, key
        // and type of value, not just in the list.
        std::function<void(InMemorySettingsStore&)> store;
        AppLanguage expected;
    };
    // Only the first entry decides: "xx" followed by "ja" gives system, not Japanese. The empty
    // list is spelled out as json::array() because bare braces would not produce an array.
    const Case cases[] = {
        {"pt-BR before others",
         [](InMemorySettingsStore& s) {
             s.setDomainValue(kDomain, kLanguagesKey, {"pt-BR", "en", "ja"});
         },
         AppLanguage::portuguese},
        {"zh-TW", [](InMemorySettingsStore& s) { s.setDomainValue(kDomain, kLanguagesKey, {"zh-TW"}); },
         AppLanguage::traditionalChinese},
        {"a raw value", [](InMemorySettingsStore& s) { s.setDomainValue(kDomain, kLanguagesKey, {"ko"}); },
         AppLanguage::korean},
        {"xx",
         [](InMemorySettingsStore& s) {
             s.setDomainValue(kDomain, kLanguagesKey, {"xx", "ja"});
         },
         AppLanguage::system},
        {"an empty array",
         [](InMemorySettingsStore& s) { s.setDomainValue(kDomain, kLanguagesKey, nlohmann::json::array()); },
         AppLanguage::system},
        {"a text instead of an array",
         [](InMemorySettingsStore& s) { s.setDomainValue(kDomain, kLanguagesKey, "ja"); },
         AppLanguage::system},
        {"not only texts",
         [](InMemorySettingsStore& s) {
             // The first entry is a number, and the valid "ja" behind it is not taken instead.
             s.setDomainValue(kDomain, kLanguagesKey, {1, "ja"});
         },
         AppLanguage::system},
        {"no domain", [](InMemorySettingsStore&) {}, AppLanguage::system},
        {"the domain without the key",
         [](InMemorySettingsStore& s) { s.setDomainValue(kDomain, "other", true); }, AppLanguage::system},
        {"another domain's choice",
         [](InMemorySettingsStore& s) { s.setDomainValue("org.example.Other", kLanguagesKey, {"ja"}); },
         AppLanguage::system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case, so a value from one row cannot answer for the next.
        InMemorySettingsStore settings;
        c.store(settings);
        EXPECT_EQ(storedInterfaceLanguage(kDomain, settings), c.expected);
    }
}

// Writes a choice and then takes it back, with an unrelated key in the same domain as the witness
// that only the language key is touched.
TEST(AppLanguage, WritingTheOverrideKeepsTheDomainsOtherKeys) {
    InMemorySettingsStore settings;
    settings.setBool("com.veltrana.hasSeenInteractiveTour.v1", true);
    writeInterfaceLanguageOverride(AppLanguage::traditionalChinese, settings);
    // The choice is stored as a list with one raw value, the same form that
    // storedInterfaceLanguage reads.
    EXPECT_EQ(settings.value(kLanguagesKey), nlohmann::json::array({"zh-Hant"}));
    EXPECT_EQ(storedInterfaceLanguage(kDomain, settings), AppLanguage::traditionalChinese);

    writeInterfaceLanguageOverride(AppLanguage::system, settings);
    // Choosing the system removes the key instead of storing the word "system", so the app's
    // domain no longer overrides the order of languages.
    EXPECT_FALSE(settings.value(kLanguagesKey));
    EXPECT_EQ(settings.boolValue("com.veltrana.hasSeenInteractiveTour.v1"), true);
    EXPECT_EQ(storedInterfaceLanguage(kDomain, settings), AppLanguage::system);
}

TEST(AppLanguage, LocalizationWouldChange) {
    struct Case {
        const char* name;
        AppLanguage language;
        // The localization the app runs with now. Without a value the answer is that it would
        // change.
        std::optional<QString> running;
        // Without a value the order comes from the settings store. An empty list is different: it
        // is an order that names nothing, which leads to English.
        std::optional<QStringList> preferred;
        QStringList systemOrder;
        bool expected;
    };
    // For the system choice the order is searched for the first shipped language and compared with
    // the running one. "nl-BE", "fr-BE" gives fr, so a French start stays as it is; "nl" alone
    // gives en, so a German start would change.
    const Case cases[] = {
        {"English running, English chosen", AppLanguage::english, "en", std::nullopt, {"en-US"}, false},
        {"English running, Japanese chosen", AppLanguage::japanese, "en", std::nullopt, {"en-US"}, true},
        {"system nl, de against a German start",
         AppLanguage::system,
         "de",
         QStringList{"nl", "de"},
         {},
         false},
        {"system zh_TW.UTF-8 against a Traditional start",
         AppLanguage::system,
         "zh-Hant",
         QStringList{"zh_TW.UTF-8"},
         {},
         false},
        {"system from the settings' order",
         AppLanguage::system,
         "fr",
         std::nullopt,
         {"nl-BE", "fr-BE"},
         false},
        {"system order naming nothing gives en", AppLanguage::system, "de", QStringList{"nl"}, {}, true},
        {"empty order against an English start", AppLanguage::system, "en", QStringList{}, {}, false},
        {"Simplified running, Traditional chosen",
         AppLanguage::traditionalChinese,
         "zh-Hans",
         std::nullopt,
         {},
         true},
        {"no running localization", AppLanguage::english, std::nullopt, std::nullopt, {"en"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemorySettingsStore settings;
        // Used only by rows that choose the system and give no order of their own.
        settings.setSystemLanguages(c.systemOrder);
        EXPECT_EQ(
            localizationWouldChange(c.language, c.running, c.preferred, shippedLocalizations(), settings),
            c.expected);
    }
    // Only available localizations are chosen.
    InMemorySettingsStore settings;
    // The same choice is tried against two lists of available localizations, so only the list can
    // make the difference.
    EXPECT_TRUE(
        localizationWouldChange(AppLanguage::japanese, QString("en"), std::nullopt, {"en", "ja"}, settings));
    // Japanese is not among the available ones, so the outcome stays English, which is already
    // running.
    EXPECT_FALSE(
        localizationWouldChange(AppLanguage::japanese, QString("en"), std::nullopt, {"en", "de"}, settings));
}

TEST(AppLanguage, StartupLocalizationFollowsTheStoredChoiceThenTheSystem) {
    struct Case {
        const char* name;
        // Without a value the key is not written at all, which is the state before any choice was
        // made.
        std::optional<nlohmann::json> stored;
        QStringList systemOrder;
        const char* expected;
    };
    // "nl-NL" is skipped and "zh-HK" comes before "en", so the second row gives zh-Hant. A stored
    // "xx" does not lead straight to English: the system's order is asked first, and English
    // remains for the case where that names nothing either.
    const Case cases[] = {
        {"stored Japanese", nlohmann::json::array({"ja"}), {"de-DE"}, "ja"},
        {"no choice: the system's first shipped language", std::nullopt, {"nl-NL", "zh-HK", "en"}, "zh-Hant"},
        {"a choice naming nothing follows the system", nlohmann::json::array({"xx"}), {"ko-KR"}, "ko"},
        {"nothing known", std::nullopt, {"nl"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemorySettingsStore settings;
        settings.setSystemLanguages(c.systemOrder);
        // Written without naming a domain, as the app itself would store it, because
        // startupLocalization takes only the store.
        if (c.stored) settings.setValue(kLanguagesKey, *c.stored);
        EXPECT_EQ(startupLocalization(settings), QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace veltrana
