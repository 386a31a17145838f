// Choosing the interface language on the application state, and the running
// process keeping the language it started with.
#include "AppStateHarness.h"
#include "LanguageSettingsKeys.h"

#include "App/AppLanguage.h"
#include "Models/Localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::kLanguagesKey;
using test::kSeenTourKey;

// Each test acts out a process started in `startLanguage`.
class InterfaceLanguage : public ::testing::Test {
protected:
    // Makes `localization`, a code such as "ja", the language the process runs in. A test may call
    // it repeatedly to act out several processes in turn.
    void start(const char* localization) { installRunningLocalization(QString::fromLatin1(localization)); }
    // The running language belongs to the whole process and not to a harness, so without this a
    // test ending in Japanese would hand Japanese to the next one.
    void TearDown() override { resetRunningLocalization(); }
};

// Each row gets its own harness, makes one choice and compares the state, the settings and the
// signals with the expected outcome.
TEST_F(InterfaceLanguage, SetInterfaceLanguage) {
    struct Case {
        const char* name;
        const char* running;
        // Fills the settings before the state starts. Empty means that no language is stored,
        // which the state reads as `system`.
        std::function<void(SettingsStore&)> stored;
        // Puts the started state into the condition under test. Empty means an idle state.
        std::function<void(AppState&)> before;
        AppLanguage chosen;
        // Expected: whether the choice was taken, what is stored afterwards,
        // and the relaunch question.
        bool taken;
        // `std::nullopt` means the key is absent, which is how the `system` choice is stored.
        std::optional<nlohmann::json> storedAfter;
        bool alert;
    };
    // A choice is stored as an array holding one language code.
    const auto storeJapanese = [](SettingsStore& s) { s.setValue(kLanguagesKey, nlohmann::json::array({"ja"})); };
    // The first five rows are refused, the other four taken. The relaunch question depends on the
    // running language, not on the stored one: English chosen in an English run replaces a stored
    // "ja" and still asks nothing.
    const Case cases[] = {
        {"the stored language again",
         "en",
         storeJapanese,
         {},
         AppLanguage::japanese,
         false,
         nlohmann::json::array({"ja"}),
         false},
        {"system while system is stored", "en", {}, {}, AppLanguage::system, false, std::nullopt, false},
        {"during a recording",
         "en",
         {},
         [](AppState& s) { s.setRecordingState(RecordingState::recording); },
         AppLanguage::japanese,
         false,
         std::nullopt,
         false},
        {"while paused",
         "en",
         {},
         [](AppState& s) { s.setRecordingState(RecordingState::paused); },
         AppLanguage::japanese,
         false,
         std::nullopt,
         false},
        {"during a relaunch",
         "en",
         {},
         [](AppState& s) { s.setIsRestartingForLanguage(true); },
         AppLanguage::japanese,
         false,
         std::nullopt,
         false},
        {"Japanese in an English run",
         "en",
         {},
         {},
         AppLanguage::japanese,
         true,
         nlohmann::json::array({"ja"}),
         true},
        {"English in an English run",
         "en",
         storeJapanese,
         {},
         AppLanguage::english,
         true,
         nlohmann::json::array({"en"}),
         false},
        {"system resolving to the running language",
         "zh-Hans",
         storeJapanese,
         {},
         AppLanguage::system,
         true,
         std::nullopt,
         false},
        {"system resolving to another language",
         "en",
         storeJapanese,
         {},
         AppLanguage::system,
         true,
         std::nullopt,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.running);
        AppStateHarness::Options options;
        // `system` resolves to the first entry, Simplified Chinese. That matches the "zh-Hans"
        // run, so no question is raised, and differs from the "en" run, where it is.
        options.systemLanguages = {"zh-Hans-CN", "en-US"};
        // These values do not count in `writes()`: the refused rows store the tour key here and
        // still expect `writes()` to be empty below.
        options.beforeStart = [&c](SettingsStore& s) {
            s.setBool(kSeenTourKey, true);  // another key of the domain
            if (c.stored) c.stored(s);
        };
        AppStateHarness h(options);
        AppState& s = h.state();
        // Calling an empty `std::function` throws, so rows without a condition are skipped here.
        if (c.before) c.before(s);
        // Read from the state because it differs between the refused rows: Japanese in the first,
        // `system` in the others.
        const AppLanguage before = s.interfaceLanguage();
        // The spies are attached after the start and the arrangement, so they count just the
        // signals of the choice itself.
        QSignalSpy languageSpy(&s, &AppState::interfaceLanguageChanged);
        QSignalSpy alertSpy(&s, &AppState::showLanguageRestartAlertChanged);

        s.setInterfaceLanguage(c.chosen);

        if (c.taken) {
            EXPECT_EQ(s.interfaceLanguage(), c.chosen);
            // Going back to `system` removes the key, and that removal has to show up as a write
            // as well.
            EXPECT_FALSE(h.inMemorySettings()->writes().empty());
        } else {
            EXPECT_EQ(s.interfaceLanguage(), before);
            EXPECT_TRUE(h.inMemorySettings()->writes().empty()) << "nothing written";
            EXPECT_EQ(languageSpy.count(), 0);
        }
        EXPECT_EQ(h.settings().value(kLanguagesKey), c.storedAfter);
        EXPECT_EQ(h.settings().boolValue(kSeenTourKey), true) << "the domain's other keys stay";
        EXPECT_EQ(s.showLanguageRestartAlert(), c.alert);
        // The question starts lowered, so raising it gives exactly one signal and leaving it alone
        // gives none.
        EXPECT_EQ(alertSpy.count(), c.alert ? 1 : 0);
        // `TearDown` runs once, after the whole loop, so each row has to put the language back
        // itself.
        resetRunningLocalization();
    }
}

TEST_F(InterfaceLanguage, TheStartReadsTheStoredChoice) {
    AppStateHarness::Options options;
    // A locale name with underscore, region and encoding is accepted as a stored choice too:
    // "zh_TW.UTF-8" reads as Traditional Chinese.
    options.beforeStart = [](SettingsStore& s) { s.setValue(kLanguagesKey, nlohmann::json::array({"zh_TW.UTF-8"})); };
    AppStateHarness h(options);
    EXPECT_EQ(h.state().interfaceLanguage(), AppLanguage::traditionalChinese);
    EXPECT_TRUE(h.inMemorySettings()->writes().empty()) << "reading writes nothing back";
}

// Harness `a` acts as the first process and `b` as the second. The stored choice is carried over
// by hand, and `start` switches the running language between them.
TEST_F(InterfaceLanguage, TheRunningProcessKeepsItsLanguageUntilTheNextStart) {
    // The Chinese source text doubles as the lookup key in the string table.
    const char* const message = "录制结束后再重新启动以切换语言。";
    // The first start: no choice stored, an English system.
    AppStateHarness::Options first;
    first.systemLanguages = {"en-US"};
    AppStateHarness a(first);
    // With nothing stored, the startup language comes from the system list, here "en". The
    // temporary byte array lives until the end of the statement, long enough for `start` to copy
    // it.
    start(startupLocalization(a.settings()).toLatin1().constData());
    ASSERT_EQ(runningLocalization(), QString("en"));
    const QString english = localizedString(StringTable::App, message);
    // Without this check, a lookup that merely returned its key would let the banner comparison
    // below pass untranslated.
    ASSERT_NE(english, QString::fromUtf8(message)) << "the English table answers";

    a.state().setInterfaceLanguage(AppLanguage::japanese);
    ASSERT_TRUE(a.state().showLanguageRestartAlert());
    // The running process still answers in English, its own texts included.
    a.state().setRecordingState(RecordingState::recording);
    // The recording refuses the relaunch before the call returns, so the banner can be read
    // without waiting for the future.
    a.state().requestLanguageRelaunch();
    EXPECT_EQ(a.state().statusBanner(), english);
    EXPECT_EQ(runningLocalization(), QString("en"));
    EXPECT_EQ(a.state().defaultCopyLanguage(), CopyLanguage::en)
        << "new tutorials follow the running language";

    // The next start, on the same settings, runs in Japanese.
    AppStateHarness::Options next;
    next.systemLanguages = {"en-US"};
    const auto stored = a.settings().value(kLanguagesKey);
    next.beforeStart = [&](SettingsStore& s) { s.setValue(kLanguagesKey, *stored); };
    AppStateHarness b(next);
    // `b` was built while English was still running, yet its copy language below is Japanese, so
    // that default is not fixed at construction.
    start(startupLocalization(b.settings()).toLatin1().constData());
    EXPECT_EQ(runningLocalization(), QString("ja"));
    EXPECT_EQ(b.state().interfaceLanguage(), AppLanguage::japanese);
    EXPECT_EQ(b.state().defaultCopyLanguage(), CopyLanguage::ja);
    b.state().setRecordingState(RecordingState::recording);
    b.state().requestLanguageRelaunch();
    EXPECT_EQ(b.state().statusBanner(),
              QString::fromUtf8("録画が終わってから再起動して言語を切り替えてください。"));
    // Choosing Japanese again there is the stored choice: no question.
    b.state().setRecordingState(RecordingState::idle);
    // The state has to be idle again by now: a recording refuses any choice, and the missing
    // question would then prove nothing about the stored language.
    b.state().setInterfaceLanguage(AppLanguage::japanese);
    EXPECT_FALSE(b.state().showLanguageRestartAlert());
}

TEST_F(InterfaceLanguage, QtsOwnTextsFollowTheRunningLanguage) {
    // Translates anew on each call, so the result follows whichever Qt catalogue is installed at
    // that moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(cancel(), QStringLiteral("Cancel"));
    for (const char* localization : {"ja", "zh-Hans", "zh-Hant", "de"}) {
        SCOPED_TRACE(localization);
        start(localization);
        // The Japanese catalogue stands for the whole set. Skipping leaves the test body at once,
        // and `TearDown` still runs.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ja.qm")))
            GTEST_SKIP() << "Qt's catalogues are not installed";
        EXPECT_NE(cancel(), QStringLiteral("Cancel"));
    }
    // Follows the German pass: a catalogue left installed would go on answering with its own word
    // for "Cancel".
    start("en");
    EXPECT_EQ(cancel(), QStringLiteral("Cancel")) << "one catalogue at a time";
    resetRunningLocalization();
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace veltrana
