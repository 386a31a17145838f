/*
 * Checks that locale names from the environment become BCP 47 codes, and that the system language
 * order is built from such codes without empty or repeated entries.
 */
#include "Platform/Settings/LocaleCode.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

TEST(LocaleCodeTest, NormalizesToBcp47) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"zh_TW.UTF-8", "zh-TW"},
        {"zh_HK", "zh-HK"},
        {"zh_CN.utf8", "zh-CN"},
        {"sr_RS@latin", "sr-RS"},
        {"de_DE.UTF-8@euro", "de-DE"},
        {"zh-Hant-TW", "zh-Hant-TW"},
        {"zh_hant_tw", "zh-Hant-TW"},
        {"ZH-HANS", "zh-Hans"},
        {"pt-BR", "pt-BR"},
        {"es_419", "es-419"},
        {"en", "en"},
        {"  ja_JP  ", "ja-JP"},
        {"ca-ES-valencia", "ca-ES-valencia"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"x", ""},
        {"1234", ""},
        {"../etc", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(normalizedLocaleCode(QString::fromUtf8(input)), QString::fromUtf8(expected)) << input;
    }
}

TEST(LocaleCodeTest, SystemOrderPutsLanguageFirstNormalizedWithoutRepeats) {
    const QByteArray saved = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "zh_TW.UTF-8:en_US:zh_TW:C");
    const QStringList order = systemLanguageOrder();
    // Put back before the first ASSERT, which would leave the test early and keep the changed
    // value for later tests.
    qputenv("LANGUAGE", saved);
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.at(0), QStringLiteral("zh-TW"));
    EXPECT_EQ(order.at(1), QStringLiteral("en-US"));
    // "zh_TW.UTF-8" and "zh_TW" both become "zh-TW", so the second is dropped; "C" becomes empty
    // and is left out.
    EXPECT_EQ(order.count(QStringLiteral("zh-TW")), 1);
    for (const QString& code : order) {
        EXPECT_FALSE(code.isEmpty());
        // Normalizing a code that is already normalized must not change it.
        EXPECT_EQ(normalizedLocaleCode(code), code);
    }
}

}  // namespace
}  // namespace veltrana
