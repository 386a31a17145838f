// The welcome page over a real application state: the status row, the two
// ways in, the permission label, and the page giving way to the editor.
#include "AppStateHarness.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/PermissionManager.h"
#include "Models/Localization.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "UI/Window/MainEditorView.h"
#include "UI/Window/ProjectLoadingOverlay.h"
#include "UI/Window/WelcomePage.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;

// A model that is there and answers nothing useful.
class PresentModel final : public LanguageModel {
public:
    // The status row's model label follows this answer.
    bool isAvailable() override { return true; }
    // A call that gets this far ends in an exception, so no made-up reply can slip into a test;
    // the cases here need only isAvailable.
    QString respond(const QString&, const QString&) override { throw LanguageModelError("no answers here"); }
};

// With false, languageModel stays null, which the harness hands to the state as no model at all.
AppStateHarness::Options withModel(bool available) {
    AppStateHarness::Options options;
    if (available) options.languageModel = std::make_shared<PresentModel>();
    return options;
}

// Searches the whole tree below parent by object name. A miss is recorded with the name but does
// not stop the test, and null is returned, so the names passed here must match those the page
// sets.
template <typename T>
T* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Each row builds a fresh state and page. The second row has accessibility without screen
// recording and still expects orange: the label needs both grants. The last row pairs missing
// permissions with a present model, which shows that the two labels are decided independently.
TEST(WelcomePage, StatusRowShowsPermissionsAndTheStepTextEngine) {
    // The expected texts are Chinese literals, so the language is fixed before any page is built.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        bool accessibility, screen, model;
        const char* permissionText;
        const char* permissionSymbol;
        const char* permissionTint;
        const char* modelText;
        const char* modelSymbol;
    };
    const Case cases[] = {
        {false, false, false, "尚未开启本机录制权限", "exclamationmark.circle.fill", "orange",
         "离线规则引擎可用", "bolt.shield"},
        {true, false, false, "尚未开启本机录制权限", "exclamationmark.circle.fill", "orange",
         "离线规则引擎可用", "bolt.shield"},
        {true, true, false, "辅助功能与录屏权限已就绪", "checkmark.circle.fill", "green", "离线规则引擎可用",
         "bolt.shield"},
        {true, true, true, "辅助功能与录屏权限已就绪", "checkmark.circle.fill", "green", "本地端侧模型可用",
         "cpu"},
        {false, false, true, "尚未开启本机录制权限", "exclamationmark.circle.fill", "orange",
         "本地端侧模型可用", "cpu"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its three flags; gtest's Message writes bools as words, so the
        // second row appears as "truefalsefalse".
        SCOPED_TRACE(::testing::Message() << c.accessibility << c.screen << c.model);
        AppStateHarness h(withModel(c.model));
        h.permissionPlatform().accessibility = c.accessibility;
        h.permissionPlatform().preflight = c.screen;
        // The state was built while both grants were off; the refresh brings in the answers just
        // set, before the page reads them.
        h.state().permissions().refreshPermissionStatus();
        WelcomePage page(h.state());
        page.show();  // asks the model
        // The model label is compared below, so the state must have settled on this row's answer
        // first. A timeout ends the whole test, including the rows still to come.
        ASSERT_TRUE(test::waitUntil([&] { return h.state().isLocalModelAvailable() == c.model; }));
        auto* permission = child<QPushButton>(page, "welcomePermissionLabel");
        EXPECT_EQ(permission->text(), QString::fromUtf8(c.permissionText));
        EXPECT_EQ(permission->property("symbol").toString(), c.permissionSymbol);
        EXPECT_EQ(permission->property("tint").toString(), c.permissionTint);
        auto* model = child<QWidget>(page, "welcomeModelLabel");
        EXPECT_EQ(model->accessibleName(), QString::fromUtf8(c.modelText));
        EXPECT_EQ(model->property("symbol").toString(), c.modelSymbol);
    }
}

// The page is built before the grants change, and the same button pointer is read before and
// after. The label therefore has to update in place; rebuilding the page or replacing the button
// would not pass.
TEST(WelcomePage, PermissionLabelTurnsGreenWhenTheManagerRefreshes) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    WelcomePage page(h.state());
    auto* permission = child<QPushButton>(page, "welcomePermissionLabel");
    EXPECT_EQ(permission->property("tint").toString(), QStringLiteral("orange"));
    h.permissionPlatform().accessibility = true;
    h.permissionPlatform().preflight = true;
    h.state().permissions().refreshPermissionStatus();
    EXPECT_EQ(permission->property("tint").toString(), QStringLiteral("green"));
    EXPECT_EQ(permission->text(), QStringLiteral("辅助功能与录屏权限已就绪"));
}

TEST(WelcomePage, PermissionLabelOpensTheSheetOnlyWhenClosed) {
    AppStateHarness h;
    WelcomePage page(h.state());
    page.show();
    auto* permission = child<QPushButton>(page, "welcomePermissionLabel");
    // A real button: reachable by keyboard and named for assistive technology.
    EXPECT_NE(permission->focusPolicy(), Qt::NoFocus);
    // Attached before the first click so that it sees the change from closed to open. The second
    // click finds the sheet already open and must cause no further signal, hence a count of 1.
    QSignalSpy spy(&h.state(), &AppState::showPermissionSheetChanged);
    QTest::mouseClick(permission, Qt::LeftButton);
    EXPECT_TRUE(h.state().showPermissionSheet());
    QTest::mouseClick(permission, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

// Covers two guards on starting: a relaunch in progress blocks it entirely, and a start whose
// permission check is still running absorbs any further request.
TEST(WelcomePage, StartIsIgnoredDuringARelaunchAndTakenOnceDuringThePermissionCheck) {
    AppStateHarness::Options options;
    options.permissionsGranted = true;
    AppStateHarness h(options);
    WelcomePage page(h.state());
    page.show();
    auto* start = child<QPushButton>(page, "welcomeStartButton");
    AppState& s = h.state();

    s.setIsRestartingForLanguage(true);
    // The permissions are granted here, so the relaunch flag is the only thing set up to stop this
    // click.
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(s.isStartingRecording());
    s.setIsRestartingForLanguage(false);

    // The screen check is held: the button, then the hot key, give one start.
    h.permissionPlatform().preflight = false;
    // Accessibility stays granted while the preflight answer is now no, so the check goes on to
    // the probe, which will find one display. Holding the probe keeps the start pending long
    // enough to send a second request.
    h.permissionPlatform().setProbeDisplays(1);
    h.permissionPlatform().hold();
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(s.isStartingRecording());
    EXPECT_FALSE(start->isEnabled());
    // Arrives while the first start is pending. It must neither queue another start nor cancel
    // this one.
    s.toggleRecording();
    // Release comes only once the probe is really waiting, so the pending phase is certain to have
    // been reached.
    ASSERT_TRUE(test::waitUntil([&] { return h.permissionPlatform().waitingProbes() == 1; }));
    h.permissionPlatform().release();
    ASSERT_TRUE(test::waitUntil([&] { return s.recordingState() == RecordingState::recording; }));
    EXPECT_FALSE(s.isStartingRecording());
    EXPECT_TRUE(start->isEnabled());
    // One HUD and one probe for two requests show that the second was dropped, not merely delayed.
    EXPECT_EQ(h.hud().showCount(), 1);
    EXPECT_EQ(h.permissionPlatform().probes.load(), 1);
    // Stops the recording before the harness is torn down.
    s.toggleRecording();
}

TEST(WelcomePage, DemoButtonWritesThreeStepsUnderTheOverlayAndThePageGivesWay) {
    AppStateHarness h;
    MainEditorView window(h.state());
    window.show();
    ASSERT_NE(window.welcomePage(), nullptr);
    // The page is looked up afresh at each use because the window drops it once the document has
    // steps; a pointer kept from here could dangle.
    QTest::mouseClick(child<QPushButton>(*window.welcomePage(), "welcomeDemoButton"), Qt::LeftButton);
    // The screenshots are painted in the background, the overlay over the window.
    EXPECT_TRUE(h.state().isLoadingProject());
    EXPECT_TRUE(window.loadingOverlay()->isVisible());
    EXPECT_EQ(window.loadingOverlay()->headline(), localizedString(StringTable::App, "正在载入演示教程…"));
    // The steps arrive only after the background painting, so the wait gets a generous limit of
    // its own. The overlay flag and the page are checked after it, when both must already have
    // changed.
    ASSERT_TRUE(test::waitUntil([&] { return h.state().document().steps.size() == 3; }, 10000));
    EXPECT_FALSE(h.state().isLoadingProject());
    EXPECT_EQ(window.welcomePage(), nullptr);
    h.advance(2.0);  // the save debounce
    // Must hold before the reload below, which reads the manifest from disk.
    ASSERT_TRUE(h.manifestExists());
    EXPECT_EQ(h.reloadManifest().steps.size(), 3u);
    // An empty tutorial brings the page back.
    h.state().newBlankTutorial();
    EXPECT_NE(window.welcomePage(), nullptr);
}

// Saves four pictures and compares nothing. The model follows the dark flag and the permissions
// follow the language, so each picture has a different status row: light Chinese shows neither,
// dark Chinese the model, light English the permissions, dark English both.
TEST(WelcomePage, Artifacts) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            AppStateHarness h(withModel(dark));
            if (language == CopyLanguage::en) {
                h.permissionPlatform().accessibility = true;
                h.permissionPlatform().preflight = true;
                h.state().permissions().refreshPermissionStatus();
            }
            MainEditorView window(h.state());
            window.resize(1120, 680);
            window.show();
            // The result is not checked: after three seconds the picture is taken with whatever
            // the page then shows.
            test::waitUntil([&] { return h.state().isLocalModelAvailable() == dark; }, 3000);
            QApplication::processEvents();
            test::saveArtifact(
                window.grab().toImage(), "ui-welcome",
                QStringLiteral("welcome-%1-%2").arg(dark ? "dark" : "light", rawValue(language)));
        }
}

}  // namespace
}  // namespace veltrana
