// Starting, pausing and finishing a recording through the real capture
// coordinator (fake click source, grab and inspection), the ignore test, the
// permission and click-monitor failures, capture errors, and the projects
// operations that finish a recording first.
#include "RecordingTestSupport.h"

#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "CaptureEngine/ScreenGrabError.h"

#include <QSignalSpy>

namespace veltrana::test {
namespace {

using Recording = RecordingTest;

TEST_F(Recording, StartShowsTheHudOpensAFolderAndFinishReportsEveryStep) {
    AppStateHarness h(recordingOptions());
    // Five steps are there beforehand, so the recorded ones take indices 5 to 7 and can be told
    // apart from the old ones.
    h.loadDocument(AppStateHarness::documentWithSteps(5));
    const QUuid selected = h.state().document().steps[1].id;
    h.state().setSelectedStepID(selected);
    // A document loaded this way has no folder yet; the start of the recording has to create one.
    ASSERT_FALSE(h.state().documentStore());

    startRecording(h);
    EXPECT_TRUE(h.hud().hasPanel());
    ASSERT_TRUE(h.state().documentStore());
    EXPECT_TRUE(QFileInfo(h.state().documentStore()->projectURL() + "/images").isDir());
    EXPECT_EQ(h.state().lastCapturedFeedback(), zh("点击任意软件自动生成步骤"));
    EXPECT_EQ(h.state().statusBanner(), zh("正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停"));
    EXPECT_EQ(h.shell().hideCount(), 1);
    EXPECT_TRUE(h.state().stepsAppendedByCurrentRecording().empty());

    // Clicks at x = 100, 250 and 400. The wait is for 8 steps, the five loaded ones plus these
    // three.
    for (int i = 0; i < 3; ++i) click(h, QPointF(100 + 150 * i, 300));
    ASSERT_TRUE(waitForSteps(h, 8));
    const auto& steps = h.state().document().steps;
    EXPECT_EQ(h.state().stepsAppendedByCurrentRecording(),
              (std::vector<QUuid>{steps[5].id, steps[6].id, steps[7].id}));
    // While recording, every new step is selected.
    EXPECT_EQ(h.state().selectedStepID(), steps[7].id);

    // Each new step took over the selection, so it is moved back by hand. Finishing must then
    // leave an existing selection alone.
    h.state().setSelectedStepID(selected);
    h.state().toggleRecording();
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_FALSE(h.hud().hasPanel());
    // The banner counts the steps of the whole document, 8, not the 3 that this recording added.
    EXPECT_EQ(h.state().statusBanner(), zh("录制完成，共捕获 8 个步骤"));
    EXPECT_EQ(h.state().selectedStepID(), selected);
    EXPECT_GE(h.shell().unhideCount(), 1);
    // The finish wrote the recording: all eight steps are on disk.
    EXPECT_EQ(h.reloadManifest().steps.size(), 8u);
}

TEST_F(Recording, FinishingAnEmptyTutorialClearsTheBannerAndSelectsNothing) {
    AppStateHarness h(recordingOptions());
    startRecording(h);
    h.state().toggleRecording();
    // With no steps in the document there is no total to report, so the banner of the running
    // recording is removed instead of being replaced.
    EXPECT_EQ(h.state().statusBanner(), std::nullopt);
    EXPECT_EQ(h.state().selectedStepID(), std::nullopt);
}

TEST_F(Recording, FinishingSelectsTheFirstStepWhenNoneIsSelected) {
    AppStateHarness h(recordingOptions());
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    startRecording(h);
    // Cleared after the start and directly before the stop, so that stopRecording() is what meets
    // the empty selection and falls back to the first step.
    h.state().setSelectedStepID(std::nullopt);
    h.state().stopRecording();
    EXPECT_EQ(h.state().selectedStepID(), h.state().document().steps.front().id);
}

// Pause and toggle from each state: the state after and the banner.
TEST_F(Recording, PauseAndToggleTable) {
    enum class Action { pause, toggle };
    // One row: the state to bring about, the action to take there, and the state and banner
    // expected afterwards. An empty banner means that none may be showing.
    struct Case {
        const char* name;
        RecordingState from;
        Action action;
        RecordingState to;
        std::optional<QString> banner;
    };
    const Case cases[] = {
        {"pause while idle does nothing", RecordingState::idle, Action::pause, RecordingState::idle,
         std::nullopt},
        {"pause while recording", RecordingState::recording, Action::pause, RecordingState::paused,
         zh("已暂停记录")},
        {"pause while paused resumes", RecordingState::paused, Action::pause, RecordingState::recording,
         zh("已继续记录点击")},
        {"toggle while paused finishes", RecordingState::paused, Action::toggle, RecordingState::idle,
         std::nullopt},
    };
    // Each row gets a harness of its own, so no state or banner carries over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h(recordingOptions());
        // Paused can only be reached through a running recording, so that row starts one first and
        // then pauses it.
        if (c.from != RecordingState::idle) startRecording(h);
        if (c.from == RecordingState::paused) h.state().togglePause();
        ASSERT_EQ(h.state().recordingState(), c.from);
        // Starting and pausing leave banners of their own. Clearing them here means that whatever
        // is found below was set by the action under test, and that the idle row proves nothing
        // was written.
        h.state().setStatusBanner(std::nullopt);
        if (c.action == Action::pause)
            h.state().togglePause();
        else
            h.state().toggleRecording();
        EXPECT_EQ(h.state().recordingState(), c.to);
        // The row that finishes from paused expects no banner because its document has no steps.
        EXPECT_EQ(h.state().statusBanner(), c.banner);
    }
}

TEST_F(Recording, ClicksWhilePausedAreDropped) {
    AppStateHarness h(recordingOptions());
    startRecording(h);
    h.state().togglePause();
    click(h, QPointF(100, 100));
    h.state().togglePause();
    click(h, QPointF(400, 100));
    ASSERT_TRUE(waitForSteps(h, 1));
    // waitForSteps is satisfied by one step or more, so a late step from the dropped click could
    // still follow. The extra wait gives it time to appear before the exact count is checked.
    QTest::qWait(300);
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    // 400 / 800 = 0.5 identifies the click made after resuming; the one made while paused would
    // have given 100 / 800 = 0.125.
    EXPECT_DOUBLE_EQ(h.state().document().steps[0].clickPoint->x, 0.5);
}

TEST_F(Recording, AMissingPermissionLeavesItIdleAndShowsTheSheet) {
    AppStateHarness::Options options = recordingOptions();
    options.permissionsGranted = false;
    AppStateHarness h(options);
    // Gives the shell a window to look at, so the check below can show that a refused start does
    // not minimize it.
    h.shell().addWindow(QStringLiteral("main-editor"), false, true);
    h.state().toggleRecording();
    ASSERT_TRUE(waitUntil([&] { return !h.state().isStartingRecording(); }));
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_TRUE(h.state().showPermissionSheet());
    EXPECT_FALSE(h.hud().hasPanel());
    // A count of zero says that the HUD was never shown, which is stricter than its being gone by
    // now.
    EXPECT_EQ(h.hud().showCount(), 0);
    EXPECT_FALSE(h.state().documentStore());
    // Not even an empty project folder may be left behind by a start that was refused.
    EXPECT_TRUE(QDir(h.projectsRoot()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(h.shell().windows()[0].minimized);
    EXPECT_EQ(h.state().statusBanner(), std::nullopt);
}

TEST_F(Recording, AFailingClickMonitorRemovesTheHudAndShowsItsError) {
    AppStateHarness h(recordingOptions());
    // Makes the fake click source refuse to be installed, so the start fails after the permissions
    // have been found granted.
    h.mouse().refuseInstall = true;
    h.state().toggleRecording();
    ASSERT_TRUE(waitUntil([&] { return !h.state().isStartingRecording(); }));
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    // Shown once and yet without a panel: the HUD was already up when the monitor failed, and the
    // failure had to take it down again.
    EXPECT_EQ(h.hud().showCount(), 1);
    EXPECT_FALSE(h.hud().hasPanel());
    ASSERT_TRUE(h.state().lastErrorMessage());
    EXPECT_FALSE(h.state().lastErrorMessage()->isEmpty());
    // The application must not have hidden itself for a recording that never ran, or the user
    // would not see the error.
    EXPECT_EQ(h.shell().hideCount(), 0);
}

TEST_F(Recording, TheHideSettingDecidesWhetherTheApplicationHides) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        AppStateHarness h(recordingOptions());
        h.state().setHideMainWindowWhileRecording(hide);
        startRecording(h);
        EXPECT_EQ(h.shell().hideCount(), hide ? 1 : 0);
    }
}

TEST_F(Recording, ASecondStartDuringThePermissionWaitIsIgnored) {
    AppStateHarness h(recordingOptions());
    QSignalSpy starting(&h.state(), &AppState::isStartingRecordingChanged);
    h.state().toggleRecording();
    // The flag is set before toggleRecording() returns, which is what lets the calls that follow
    // be recognised as a second start.
    EXPECT_TRUE(h.state().isStartingRecording());
    h.state().toggleRecording();
    const QFuture<void> direct = h.state().startRecording();
    // A start that is turned away returns a finished future, so a caller waiting on it is not held
    // until the first start completes.
    EXPECT_TRUE(direct.isFinished());
    ASSERT_TRUE(waitUntil([&] { return h.state().recordingState() == RecordingState::recording; }));
    EXPECT_FALSE(h.state().isStartingRecording());
    // One start changes the flag twice, on and off again. More signals would mean that a second
    // start had got through.
    EXPECT_EQ(starting.count(), 2);
    EXPECT_EQ(h.hud().showCount(), 1);
    EXPECT_EQ(h.shell().hideCount(), 1);
}

TEST_F(Recording, AStartDuringALanguageRelaunchDoesNothing) {
    AppStateHarness h(recordingOptions());
    h.state().setIsRestartingForLanguage(true);
    h.state().toggleRecording();
    EXPECT_FALSE(h.state().isStartingRecording());
    // A start already waiting when the relaunch begins ends without effect.
    h.state().setIsRestartingForLanguage(false);
    h.state().toggleRecording();
    // The flag changes while the start is still waiting, so checking it only on entry would not be
    // enough: it has to be looked at again after the wait.
    h.state().setIsRestartingForLanguage(true);
    ASSERT_TRUE(waitUntil([&] { return !h.state().isStartingRecording(); }));
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_EQ(h.hud().showCount(), 0);
}

TEST_F(Recording, IgnoreTestTable) {
    AppStateHarness h(recordingOptions());
    // The frame covers x from 100 to 660 and y from 900 to 956. The rows probe just outside it: x
    // = 95 and y = 961 are 5 away and still count as the HUD, x = 93 is 7 away and does not.
    const QRect hudFrame(100, 900, 560, 56);
    const qint32 own = static_cast<qint32>(QCoreApplication::applicationPid());
    // Builds a window that belongs to the given process. The process id doubles as the window id,
    // which keeps the ids distinct as long as a list has one window per process.
    const auto window = [](qint32 pid, QRectF frame) {
        PlatformWindowInfo info;
        info.windowId = static_cast<quint64>(pid);
        info.ownerPID = pid;
        info.ownerName = QStringLiteral("Owner");
        info.frame = frame;
        return info;
    };
    struct Case {
        const char* name;
        bool hudShown;
        std::vector<PlatformWindowInfo> windows;
        QPointF point;
        bool ignored;
    };
    // The window lists run from front to back, and the first window containing the point decides.
    // (50, 50) lies in both windows of the two-window row, but the other program's comes first, so
    // the click counts. In the row with our window at 0 to 99, the point x = 93 misses the HUD's
    // margin and is ignored because of that window alone.
    const std::vector<Case> cases = {
        {"5 points left of the HUD", true, {}, QPointF(95, 920), true},
        {"5 points below the HUD", true, {}, QPointF(300, 961), true},
        {"7 points left of the HUD, no window", true, {}, QPointF(93, 920), false},
        {"7 points left of the HUD over our window",
         true,
         {window(own, QRectF(0, 0, 99, 1000))},
         QPointF(93, 920),
         true},
        {"over another program's window above ours",
         true,
         {window(own + 1, QRectF(0, 0, 500, 500)), window(own, QRectF(0, 0, 800, 800))},
         QPointF(50, 50),
         false},
        {"a hidden HUD does not count", false, {}, QPointF(300, 920), false},
        {"a point over no window", true, {window(own, QRectF(0, 0, 50, 50))}, QPointF(700, 300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one harness, so the frame, the visibility and the window list are set
        // anew each time; otherwise a row would inherit them from the one before.
        h.hud().setFrame(hudFrame);
        if (c.hudShown)
            h.hud().show(h.state());
        else
            h.hud().hide();
        h.windows().setWindows(c.windows);
        EXPECT_EQ(h.state().shouldIgnoreCapturePoint(c.point), c.ignored);
    }
}

TEST_F(Recording, AClickOnTheHudMakesNoStep) {
    AppStateHarness h(recordingOptions());
    // The frame covers y from 500 to 556, so the click at (300, 520) falls on the HUD and the one
    // at (300, 100) well away from it.
    h.hud().setFrame(QRect(100, 500, 560, 56));
    startRecording(h);
    click(h, QPointF(300, 520));
    click(h, QPointF(300, 100));
    ASSERT_TRUE(waitForSteps(h, 1));
    QTest::qWait(200);
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    // 100 / 600 is about 0.167, so the remaining step is the second click; the one on the HUD
    // would have given about 0.867.
    EXPECT_NEAR(h.state().document().steps[0].clickPoint->y, 100.0 / kScreenHeight, 1e-9);
}

TEST_F(Recording, AChromiumProgramWithoutItsControlsIsExplainedOncePerRecording) {
    AppStateHarness::Options options = recordingOptions();
    // Left of x = 300 lies a Chromium program started without its switch.
    options.inspect = [](const std::vector<ModifierKey>&, QPointF point) {
        AccessibilitySnapshot snapshot;
        snapshot.context.appName = QStringLiteral("Chromium");
        snapshot.chromiumAccessibilityOff = point.x() < 300;
        return snapshot;
    };
    AppStateHarness h(options);
    const QString recording = zh("正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停");
    const QString hint = zh(
        "Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility "
        "参数重新启动它，步骤才能写出所点的控件");
    startRecording(h);
    click(h, QPointF(500, 300));
    ASSERT_TRUE(waitForSteps(h, 1));
    // The click at x = 500 leaves the banner of the started recording in place, so the hint
    // depends on the program and not merely on a step being added.
    EXPECT_EQ(h.state().statusBanner(), recording);
    click(h, QPointF(100, 300));
    ASSERT_TRUE(waitForSteps(h, 2));
    EXPECT_EQ(h.state().statusBanner(), hint);
    // Once: a later banner stays.
    h.state().togglePause();
    h.state().togglePause();
    click(h, QPointF(250, 450));
    ASSERT_TRUE(waitForSteps(h, 3));
    EXPECT_EQ(h.state().statusBanner(), zh("已继续记录点击"));
    // The next recording tells it again.
    h.state().toggleRecording();
    startRecording(h);
    click(h, QPointF(100, 150));
    // Steps accumulate in the same document across recordings, hence four, while the memory of
    // having shown the hint starts afresh.
    ASSERT_TRUE(waitForSteps(h, 4));
    EXPECT_EQ(h.state().statusBanner(), hint);
}

TEST_F(Recording, CaptureErrorsShowOnlyForTheRecordingDocument) {
    AppStateHarness h(recordingOptions());
    const auto error = std::make_exception_ptr(ScreenGrabError::noDisplayFound());
    // A random id belongs to no open document, as with an error that arrives after the user has
    // moved on to another one. It must be dropped without a message.
    h.state().handleCaptureError(error, QUuid::createUuid());
    EXPECT_EQ(h.state().lastErrorMessage(), std::nullopt);
    // The same error with the open document's id is shown, so the id alone makes the difference
    // between the two calls.
    h.state().handleCaptureError(error, h.state().document().id);
    EXPECT_EQ(h.state().lastErrorMessage(), ScreenGrabError::noDisplayFound().localizedDescription());
}

TEST_F(Recording, AFailedGrabIsShownAndTheRecordingGoesOn) {
    AppStateHarness::Options options = recordingOptions();
    // Keeps the ordinary grab, which the replacement below calls for the clicks that are meant to
    // succeed.
    const auto grab = options.grab;
    options.grab = [grab](QPointF point, qint64 pid, bool smart) {
        // Only clicks left of x = 50 fail: the one at x = 10 throws, the one at x = 400 is grabbed
        // normally.
        if (point.x() < 50) throw ScreenGrabError::captureFailed(QStringLiteral("gone"));
        return grab(point, pid, smart);
    };
    AppStateHarness h(options);
    startRecording(h);
    click(h, QPointF(10, 10));
    click(h, QPointF(400, 10));
    ASSERT_TRUE(waitForSteps(h, 1));
    // The message outlives the successful step that follows it, so a later success does not hide
    // that a click was lost.
    EXPECT_EQ(h.state().lastErrorMessage(), ScreenGrabError::captureFailed("gone").localizedDescription());
    EXPECT_EQ(h.state().recordingState(), RecordingState::recording);
}

TEST_F(Recording, NewTutorialAndOpeningFinishARecordingFirst) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "new");
        AppStateHarness h(recordingOptions());
        startRecording(h);
        click(h, QPointF(200, 200));
        ASSERT_TRUE(waitForSteps(h, 1));
        // The path is copied now because the open store changes with the switch, and the old
        // project is read again at the end.
        const QString recorded = h.state().documentStore()->projectURL();
        if (open) {
            // Prepares a second project on disk, with an id and folder of its own under the same
            // root, so that there is something to open.
            TutorialDocument other = AppStateHarness::documentWithSteps(1);
            const DocumentStore store(other.id, h.projectsRoot());
            store.saveManifest(other);
            h.state().openProject(store.projectURL());
            // Opening finishes asynchronously, so the checks that follow have to wait until
            // loading is over.
            ASSERT_TRUE(waitUntil([&] { return !h.state().isLoadingProject(); }));
        } else {
            h.state().newBlankTutorial();
            EXPECT_EQ(h.state().statusBanner(), zh("已新建空白教程"));
        }
        EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
        EXPECT_FALSE(h.hud().hasPanel());
        EXPECT_FALSE(h.state().captureCoordinator().isCapturing());
        // The recorded step was written into its own project before the switch.
        EXPECT_EQ(DocumentStore(recorded).loadManifest().steps.size(), 1u);
    }
}

TEST_F(Recording, HotKeysToggleRecordingAndPauseOnlyWhileRecording) {
    AppStateHarness::Options options = recordingOptions();
    // Hot keys are asked for explicitly here; the options of the other tests in this fixture leave
    // the setting at its default.
    options.registerHotkeys = true;
    AppStateHarness h(options);
    const auto pause = static_cast<std::uint32_t>(GlobalHotkeyAction::togglePause);
    const auto record = static_cast<std::uint32_t>(GlobalHotkeyAction::toggleRecording);
    // The pause key is not even registered while idle.
    EXPECT_FALSE(FakeHotkeyService::press(h.hotkeys(), pause));
    // Calls the handler directly, past the registration, as if a key event had arrived anyway.
    // Pausing must have no effect while idle on this path too.
    h.state().globalHotkeyMonitor().eventHandler(HotkeyId{GlobalHotkeyMonitor::signature, pause});
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_EQ(h.state().statusBanner(), std::nullopt);

    ASSERT_TRUE(FakeHotkeyService::press(h.hotkeys(), record));
    ASSERT_TRUE(waitUntil([&] { return h.state().recordingState() == RecordingState::recording; }));
    // The same press that failed before the start now succeeds, so the pause key was registered
    // along with the recording.
    ASSERT_TRUE(FakeHotkeyService::press(h.hotkeys(), pause));
    EXPECT_EQ(h.state().recordingState(), RecordingState::paused);
    ASSERT_TRUE(FakeHotkeyService::press(h.hotkeys(), record));
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    // Finishing gives the pause key back, including when the recording was paused at the time.
    EXPECT_FALSE(FakeHotkeyService::press(h.hotkeys(), pause));
}

}  // namespace
}  // namespace veltrana::test
