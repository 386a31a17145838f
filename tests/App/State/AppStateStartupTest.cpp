// Start-up of the application state: the stored settings, the tour prompt,
// the blank document, the output language of a new document and the
// lifecycle observers of two states in one process.
#include "AppStateHarness.h"

#include "App/BlankDocument.h"
#include "App/TourAnchorRegistry.h"
#include "Models/Localization.h"

#include <QDir>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Each case fills the settings before the state is built and then reads what start-up made of
// them. A missing value, or one that is not a JSON Boolean, counts as the default: both settings
// on, tour not yet seen.
TEST(AppStateStartup, StoredSettingsAndTheTourPrompt) {
    const QString privacyKey = QString::fromLatin1(kAutoPrivacyRedactionEnabledKey);
    const QString hideKey = QString::fromLatin1(kHideMainWindowWhileRecordingKey);
    const QString tourKey = QString::fromLatin1(kHasSeenInteractiveTourKey);
    struct Case {
        const char* name;
        // Runs on the settings before the state starts; left empty where nothing is stored.
        std::function<void(SettingsStore&)> stored;
        // Whether the caller asks for the tour prompt, as opposed to the last field, which is
        // whether it is expected to show. It shows when it was asked for and the seen key does not
        // hold a Boolean true.
        bool promptTour;
        bool privacy;
        bool hide;
        bool prompt;
    };
    const Case cases[] = {
        {"first launch", {}, true, true, true, true},
        {"hide stored false", [&](SettingsStore& s) { s.setBool(hideKey, false); }, true, true, false, true},
        {"privacy stored false", [&](SettingsStore& s) { s.setBool(privacyKey, false); }, true, false, true,
         true},
        {"the text true is no Boolean",
         [&](SettingsStore& s) {
             // Both are stored as JSON strings. The telling one is "false" for the privacy
             // setting: if text were read as a Boolean the setting would go off, but the default
             // true is expected.
             s.setValue(hideKey, "true");
             s.setValue(privacyKey, "false");
         },
         true, true, true, true},
        {"tour already seen", [&](SettingsStore& s) { s.setBool(tourKey, true); }, true, true, true, false},
        {"tour key as text", [&](SettingsStore& s) { s.setValue(tourKey, "true"); }, true, true, true, true},
        {"no prompt asked for", {}, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness::Options options;
        options.promptTour = c.promptTour;
        options.beforeStart = c.stored;
        AppStateHarness h(options);
        const AppState& s = h.state();
        EXPECT_EQ(s.autoPrivacyRedactionEnabled(), c.privacy);
        EXPECT_EQ(s.hideMainWindowWhileRecording(), c.hide);
        EXPECT_EQ(s.tourStage(),
                  c.prompt ? InteractiveTourStage::prompt() : InteractiveTourStage::inactive());
        // The tour's anchors are observed only while the prompt is up, so a start without a tour
        // does not pay for it.
        EXPECT_EQ(s.tourAnchors().isObserving(), c.prompt);
        // This holds for the cases that store something beforehand too, so falling back to a
        // default must not write that default to the settings.
        EXPECT_TRUE(h.inMemorySettings()->writes().empty()) << "start-up writes no setting";
    }
    // A stored text is left as it is.
    AppStateHarness::Options options;
    options.beforeStart = [&](SettingsStore& s) { s.setValue(hideKey, "true"); };
    AppStateHarness h(options);
    // The comparison is with the JSON string, so it would also fail if start-up had turned the
    // text into a real Boolean.
    EXPECT_EQ(h.settings().value(hideKey), nlohmann::json("true"));
}

TEST(AppStateStartup, TheBlankDocument) {
    // The override must be in place before the harness is built, because the blank document takes
    // its title while the state starts. Once built, the title is plain data and the override can
    // go.
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    AppStateHarness::Options options;
    // A system language that differs from the interface override keeps the two apart: the title is
    // Chinese, while the document's output language is German.
    options.systemLanguages = {QStringLiteral("de-DE")};
    AppStateHarness h(options);
    setInterfaceLanguageOverride(std::nullopt);
    const TutorialDocument& d = h.state().document();
    EXPECT_FALSE(d.id.isNull());
    EXPECT_EQ(d.title, QStringLiteral("未命名图文教程"));
    EXPECT_TRUE(d.subtitle.isEmpty());
    EXPECT_TRUE(d.createdAt.isValid());
    EXPECT_EQ(d.createdAt, d.updatedAt);
    // The creation time is taken from the real clock, not the fake one, hence the window of five
    // seconds either way.
    EXPECT_LE(std::abs(d.createdAt.secsTo(QDateTime::currentDateTimeUtc())), 5);
    EXPECT_EQ(d.tone, CopyTone::sop);
    EXPECT_EQ(d.language, CopyLanguage::de);
    EXPECT_TRUE(d.steps.empty());
    EXPECT_EQ(d.metadata.appVersion, QStringLiteral("0.3.0"));
    EXPECT_EQ(d.metadata.osVersion, QSysInfo::prettyProductName());
    EXPECT_EQ(d.metadata.deviceArchitecture, QSysInfo::currentCpuArchitecture());
    // On such a machine a fixed architecture name would be noticed here.
    if (QSysInfo::currentCpuArchitecture() == QStringLiteral("x86_64")) {
        EXPECT_NE(d.metadata.deviceArchitecture, QStringLiteral("arm64"));
    }
    EXPECT_EQ(h.state().documentStore(), std::nullopt);
    EXPECT_FALSE(QDir(h.projectsRoot()).exists()) << "no project folder before the launch task";
    // Two blank documents in the same language must still get different ids.
    EXPECT_NE(makeBlankDocument(CopyLanguage::en).id, makeBlankDocument(CopyLanguage::en).id);
}

// The first system language the application speaks decides, and English is the fallback. For
// nl-NL, fr-BE, de the first is passed over, fr-BE gives French, and German is not reached.
// Chinese is told apart by script or region, so HK and TW give Traditional and CN Simplified, also
// in the form with an underscore and an encoding.
TEST(AppStateStartup, DefaultCopyLanguage) {
    struct Case {
        QStringList system;
        // The interface language stored in the settings as text, or nothing. When present it wins
        // over the whole system list.
        std::optional<QString> override;
        CopyLanguage expected;
    };
    const Case cases[] = {
        {{"zh-Hant"}, {}, CopyLanguage::zhHant},
        {{"zh-HK"}, {}, CopyLanguage::zhHant},
        {{"zh-Hans"}, {}, CopyLanguage::zhHans},
        {{"pt-BR"}, {}, CopyLanguage::pt},
        {{"nl"}, {}, CopyLanguage::en},
        {{}, {}, CopyLanguage::en},
        {{"zh_TW.UTF-8"}, {}, CopyLanguage::zhHant},
        {{"zh_HK"}, {}, CopyLanguage::zhHant},
        {{"zh_CN.UTF-8"}, {}, CopyLanguage::zhHans},
        {{"nl-NL", "fr-BE", "de"}, {}, CopyLanguage::fr},  // the first language the application speaks
        {{"C"}, {}, CopyLanguage::en},
        {{"de"}, QStringLiteral("ja"), CopyLanguage::ja},  // the interface-language override comes first
        {{"de"}, QStringLiteral("zh_TW"), CopyLanguage::zhHant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.join(',').toStdString() + " / " + c.override.value_or("-").toStdString());
        AppStateHarness::Options options;
        options.systemLanguages = c.system;
        if (c.override)
            options.beforeStart = [&](SettingsStore& s) {
                // Stored as a JSON array with one entry in the application's settings domain,
                // before the state starts and reads it.
                s.setDomainValue(QString::fromLatin1(kApplicationSettingsDomain),
                                 QString::fromLatin1(kInterfaceLanguagesKey),
                                 nlohmann::json::array({c.override->toStdString()}));
            };
        AppStateHarness h(options);
        EXPECT_EQ(h.state().defaultCopyLanguage(), c.expected);
        // The blank document was made during start-up, so it must already carry the same language
        // that the state reports as its default.
        EXPECT_EQ(h.state().document().language, c.expected);
    }
}

TEST(AppStateStartup, TwoStatesInOneProcessKeepTheirObserversApart) {
    AppStateHarness::Options observing;
    observing.observeLifecycle = true;
    AppStateHarness first(observing);
    AppStateHarness second;  // everything off
    first.openProjectFolder();
    second.openProjectFolder();
    // Both states get an unsaved change. The second state's missing manifest is then due to its
    // missing observers and not to having nothing to save.
    first.state().setDocumentTitle(QStringLiteral("one"));
    second.state().setDocumentTitle(QStringLiteral("two"));

    first.fireResignActive();
    second.fireResignActive();
    EXPECT_TRUE(first.manifestExists());
    EXPECT_FALSE(second.manifestExists()) << "the second state installed no observers";
    EXPECT_EQ(first.state().persistenceController().lifecycleObserverCount(), 2u);
    EXPECT_EQ(second.state().persistenceController().lifecycleObserverCount(), 0u);
    // Without observers a quit is neither held back nor used to save, so the pending title still
    // has not reached the disk.
    EXPECT_TRUE(second.requestQuit()) << "and no quit check";
    EXPECT_FALSE(second.manifestExists());
}

// No refresh is called here: the values are read straight after construction, so start-up itself
// must have asked for the permissions. The harness denies them unless told otherwise.
TEST(AppStateStartup, PermissionsAreRefreshedAtOnce) {
    AppStateHarness denied;
    EXPECT_FALSE(denied.state().permissions().hasAccessibilityPermission());
    EXPECT_FALSE(denied.state().permissions().hasScreenRecordingPermission());

    AppStateHarness::Options options;
    options.permissionsGranted = true;
    AppStateHarness granted(options);
    EXPECT_TRUE(granted.state().permissions().hasAccessibilityPermission());
    EXPECT_TRUE(granted.state().permissions().hasScreenRecordingPermission());
}

}  // namespace
}  // namespace veltrana
