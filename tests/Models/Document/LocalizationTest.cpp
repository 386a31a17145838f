/*
 * Checks that looked-up texts follow the interface language override, which the fixture clears
 * after each test, and that placeholders are filled in a single pass.
 */
#include "Models/Localization.h"
#include "Models/TutorialDocument.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

class InterfaceLanguage : public ::testing::Test {
protected:
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }
};

TEST_F(InterfaceLanguage, TextsFollowTheOverrideAndFallBackToTheSource) {
    setInterfaceLanguageOverride(CopyLanguage::en);
    EXPECT_EQ(TutorialDocument::localizedUntitledTitle(), "Untitled Tutorial");
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    EXPECT_EQ(TutorialDocument::localizedUntitledTitle(), QString::fromUtf8("未命名图文教程"));
    setInterfaceLanguageOverride(CopyLanguage::en);
    // This key has no translation, so the key itself comes back.
    EXPECT_EQ(localizedString(StringTable::Models, "没有这条"), QString::fromUtf8("没有这条"));
}

TEST_F(InterfaceLanguage, InsertedValuesAreReplacedOnce) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    // The inserted "a%2" is not scanned again; chained QString::arg calls would give "ab".
    EXPECT_EQ(localizedString(StringTable::Models, "路径：%1，%2", {QString("a%2"), QString("b")}),
              QString::fromUtf8("路径：a%2，b"));
}

}  // namespace
}  // namespace veltrana
