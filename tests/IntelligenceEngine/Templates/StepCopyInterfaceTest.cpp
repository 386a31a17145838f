/*
 * Pins down the types around step copy: the raw values and JSON form of CopyEngineKind, equality
 * and hashing of GeneratedStepCopy, the engine names shown in the interface, and the asynchronous
 * call. The display tests set a process-wide interface language, which their fixture resets after
 * each test. The last test reaches the template provider through a StepCopyGenerator pointer, as a
 * caller unaware of the concrete engine would.
 */
#include "IntelligenceEngine/CopyEngineKind.h"
#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "Models/Localization.h"
#include "Models/ManifestCodec.h"
#include "TemplateTestSupport.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace veltrana::test {
namespace {

TEST(CopyEngineKind, RawValuesAreExactAndJsonIsAString) {
    EXPECT_EQ(enumFromRawValue<CopyEngineKind>(std::string_view("offlineTemplate")),
              CopyEngineKind::offlineTemplate);
    EXPECT_EQ(enumFromRawValue<CopyEngineKind>(std::string_view("appleFoundationModels")),
              CopyEngineKind::appleFoundationModels);
    // Matching is by exact case, and an unknown or empty name gives no value, not a default
    // engine.
    EXPECT_EQ(enumFromRawValue<CopyEngineKind>(std::string_view("OfflineTemplate")), std::nullopt);
    EXPECT_EQ(enumFromRawValue<CopyEngineKind>(std::string_view("")), std::nullopt);

    EXPECT_EQ(nlohmann::json(CopyEngineKind::offlineTemplate).dump(), "\"offlineTemplate\"");
    EXPECT_EQ(nlohmann::json::parse("\"appleFoundationModels\"").get<CopyEngineKind>(),
              CopyEngineKind::appleFoundationModels);
    // A wrong name, an empty string, a number and null must all end in ManifestDecodingError, so
    // callers need not handle the JSON library's own type errors.
    for (const char* bad : {"\"OfflineTemplate\"", "\"\"", "1", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(nlohmann::json::parse(bad).get<CopyEngineKind>(), ManifestDecodingError);
    }
}

TEST(GeneratedStepCopy, EqualityAndHashCoverEveryField) {
    const GeneratedStepCopy a{"Title", "Detail", CopyEngineKind::offlineTemplate};
    GeneratedStepCopy same = a;
    EXPECT_EQ(a, same);
    EXPECT_EQ(hashValue(a), hashValue(same));
    const GeneratedStepCopy otherEngine{"Title", "Detail", CopyEngineKind::appleFoundationModels};
    EXPECT_NE(a, otherEngine);
    EXPECT_NE(hashValue(a), hashValue(otherEngine));
    // Title and detail are hashed in order, not as one joined text.
    EXPECT_NE(a, (GeneratedStepCopy{"TitleDetail", "", CopyEngineKind::offlineTemplate}));
    // Both pairs join to "abc", so a hash over the joined text would make them equal.
    EXPECT_NE(hashValue(GeneratedStepCopy{"ab", "c", CopyEngineKind::offlineTemplate}),
              hashValue(GeneratedStepCopy{"a", "bc", CopyEngineKind::offlineTemplate}));
}

// TearDown also runs after a failed assertion, so the override cannot leak into later tests.
class EngineDisplayName : public ::testing::Test {
protected:
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }
};

TEST_F(EngineDisplayName, SimplifiedChineseShowsTheSourceText) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    EXPECT_EQ(displayName(CopyEngineKind::offlineTemplate), QString::fromUtf8("离线规则引擎"));
    EXPECT_EQ(displayName(CopyEngineKind::appleFoundationModels), QString::fromUtf8("本地端侧模型"));
}

TEST_F(EngineDisplayName, EveryOtherLanguageHasItsOwnLabelNamingTheLocalModel) {
    setInterfaceLanguageOverride(CopyLanguage::en);
    EXPECT_EQ(displayName(CopyEngineKind::offlineTemplate), "Offline Rule Engine");
    EXPECT_EQ(displayName(CopyEngineKind::appleFoundationModels), "Local On-Device Model");
    for (CopyLanguage language : allCases<CopyLanguage>()) {
        // Simplified Chinese is the source text that the checks below compare against, so it would
        // fail them.
        if (language == CopyLanguage::zhHans) continue;
        SCOPED_TRACE(rawValue(language).toStdString());
        setInterfaceLanguageOverride(language);
        const QString model = displayName(CopyEngineKind::appleFoundationModels);
        const QString offline = displayName(CopyEngineKind::offlineTemplate);
        EXPECT_NE(model, QString::fromUtf8("本地端侧模型"));
        EXPECT_NE(offline, QString::fromUtf8("离线规则引擎"));
        EXPECT_NE(model, offline);
        // The raw value appleFoundationModels contains the word too, so showing it in place of a
        // label also fails.
        EXPECT_FALSE(model.contains("Apple", Qt::CaseInsensitive));
    }
}

TEST(TemplateCopyProvider, GenerateIsAFinishedFutureOfMakeCopyThroughTheInterface) {
    const std::unique_ptr<StepCopyGenerator> generator =
        std::make_unique<TemplateCopyProvider>(standardProvider());
    const ClickContext context = Click("Finder").label("保存").role("AXButton").context;
    QFuture<GeneratedStepCopy> future = generator->generate(context, 1, CopyTone::sop, CopyLanguage::zhHans);
    // An ASSERT, because result() would block on a future that is not finished.
    ASSERT_TRUE(future.isFinished());
    EXPECT_EQ(future.result(), (GeneratedStepCopy{QString::fromUtf8("点击「保存」按钮"),
                                                  QString::fromUtf8("在「Finder」界面中，点击「保存」按钮。"),
                                                  CopyEngineKind::offlineTemplate}));
}

}  // namespace
}  // namespace veltrana::test
