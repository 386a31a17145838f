/*
 * Checks window restoring, hiding and quitting at three levels: a fake shell driven by plain
 * window records, the Qt shell on offscreen windows, and a probe program run as a child process
 * where a whole process has to end. The probe tests start it in a mode, wait for its ready line,
 * send a signal if the case needs one, wait for it to finish and then read its last lines. The
 * exit line there carries how often the quit check ran.
 */
#include "Platform/Application/FakeApplicationShell.h"
#include "Platform/Application/QtApplicationShell.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace veltrana {
namespace {

// ---- The fake shell: the behaviour AppState's tests rely on ----

TEST(FakeApplicationShellTest, MainEditorWindowIsFoundRestoredOrMissing) {
    struct Case {
        const char* name;
        std::vector<FakeApplicationShell::Window> windows;
        bool found;
        int raised;  // index of the window raised and active, -1 for none
    };
    using W = FakeApplicationShell::Window;
    const std::vector<Case> cases = {
        {"visible", {{"main-editor", true, false}}, true, 0},
        {"minimized", {{"main-editor", true, true}}, true, 0},
        {"closed", {{"main-editor", false, false}}, false, -1},
        {"none", {{"settings", true, false}}, false, -1},
        {"closed one passed over", {{"main-editor-1", false, false}, {"main-editor-2", true, true}}, true, 1},
        {"prefix only", {{"main-editorial", true, false}}, true, 0},
        {"other names", {{"recording-hud", true, false}, {"x-main-editor", true, false}}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApplicationShell shell;
        shell.windows() = c.windows;
        EXPECT_EQ(shell.showMainEditorWindow(), c.found);
        for (size_t i = 0; i < shell.windows().size(); ++i) {
            const W& window = shell.windows()[i];
            // Comparing as int lets -1 mean that no window may be active or raised, since no index
            // is negative.
            const bool chosen = static_cast<int>(i) == c.raised;
            EXPECT_EQ(window.active, chosen) << i;
            EXPECT_EQ(window.raiseCount, chosen ? 1 : 0) << i;
            if (chosen) {
                EXPECT_TRUE(window.visible);
                EXPECT_FALSE(window.minimized);
            }
        }
    }
}

TEST(FakeApplicationShellTest, HidingSparesTheHudAndUnhidingShowsOnlyWhatWasHidden) {
    FakeApplicationShell shell;
    shell.addWindow(QStringLiteral("main-editor"));
    shell.addWindow(QStringLiteral("recording-hud"));
    shell.addWindow(QStringLiteral("closed-sheet"), false);
    shell.addWindow(QStringLiteral("minimized"), true, true);
    shell.hideApplication();
    // The second hide finds no further window to hide and must not forget what the first one hid;
    // both calls still count in hideCount.
    shell.hideApplication();
    EXPECT_TRUE(shell.isApplicationHidden());
    EXPECT_FALSE(shell.windows()[0].visible);
    EXPECT_TRUE(shell.windows()[1].visible);
    EXPECT_FALSE(shell.windows()[3].visible);
    shell.unhideApplication();
    EXPECT_FALSE(shell.isApplicationHidden());
    EXPECT_TRUE(shell.windows()[0].visible);
    EXPECT_FALSE(shell.windows()[2].visible);
    EXPECT_TRUE(shell.windows()[3].visible);
    EXPECT_TRUE(shell.windows()[3].minimized);
    EXPECT_EQ(shell.hideCount(), 2);
    EXPECT_EQ(shell.unhideCount(), 1);
}

TEST(FakeApplicationShellTest, QuitCheckHoldsBackAndHooksRun) {
    FakeApplicationShell shell;
    QSignalSpy terminate(&shell, &ApplicationShell::willTerminate);
    QSignalSpy held(&shell, &ApplicationShell::quitHeldBack);
    int checks = 0;
    shell.setQuitCheck([&] { return ++checks > 1; });
    shell.quit();
    EXPECT_EQ(held.count(), 1);
    EXPECT_EQ(terminate.count(), 0);
    shell.quit();
    EXPECT_EQ(terminate.count(), 1);
    // Requests count both calls; quitCount grows only when the check lets one through, here the
    // second, as checks goes from 1 to 2.
    EXPECT_EQ(shell.quitRequests(), 2);
    EXPECT_EQ(shell.quitCount(), 1);

    EXPECT_FALSE(shell.presentMainWindow());
    int presented = 0;
    int resigned = 0;
    shell.setPresentMainWindowHook([&] { ++presented; });
    shell.setResignTextEditingHook([&] { ++resigned; });
    EXPECT_TRUE(shell.presentMainWindow());
    shell.resignTextEditing();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(resigned, 1);

    QSignalSpy resign(&shell, &ApplicationShell::resignedActive);
    shell.fireResignActive();
    EXPECT_EQ(resign.count(), 1);
}

// ---- The Qt shell on real QWindows (offscreen) ----

class QtApplicationShellTest : public ::testing::Test {
protected:
    std::unique_ptr<QWindow> makeWindow(const char* name, bool show = true) {
        auto window = std::make_unique<QWindow>();
        window->setObjectName(QString::fromUtf8(name));
        window->resize(120, 80);
        if (show) window->show();
        return window;
    }

    // googletest builds a new fixture for each test, so no quit check or hidden state carries
    // over. As a member, the shell outlives the windows and locals of the test body.
    QtApplicationShell shell{QtApplicationShell::Options{false}};
};

TEST_F(QtApplicationShellTest, HideSparesTheHudAndUnhideRestoresStates) {
    auto editor = makeWindow("main-editor");
    auto hud = makeWindow("recording-hud");
    auto minimized = makeWindow("inspector");
    minimized->showMinimized();
    auto closed = makeWindow("closed", false);

    shell.hideApplication();
    EXPECT_TRUE(shell.isApplicationHidden());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(hud->isVisible());
    // Qt counts a minimized window as visible, so hiding has to take this one down as well, and
    // unhiding has to bring back both its visibility and its minimized state.
    EXPECT_FALSE(minimized->isVisible());

    shell.unhideApplication();
    EXPECT_FALSE(shell.isApplicationHidden());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(minimized->isVisible());
    EXPECT_TRUE(minimized->windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_FALSE(closed->isVisible());

    // A window destroyed while hidden is skipped.
    shell.hideApplication();
    editor.reset();
    shell.unhideApplication();
    EXPECT_TRUE(hud->isVisible());
}

TEST_F(QtApplicationShellTest, ShowMainEditorWindowRestoresTheFirstUsableOne) {
    // Its name has the right prefix too; only never having been shown rules it out.
    auto closedEditor = makeWindow("main-editor-closed", false);
    auto editor = makeWindow("main-editor");
    editor->showMinimized();
    ASSERT_TRUE(editor->windowStates().testFlag(Qt::WindowMinimized));

    EXPECT_TRUE(shell.showMainEditorWindow());
    EXPECT_FALSE(editor->windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(closedEditor->isVisible());
    EXPECT_TRUE(test::waitUntil([&] { return QGuiApplication::focusWindow() == editor.get(); }, 2000));

    editor->close();
    EXPECT_FALSE(shell.showMainEditorWindow());
}

TEST_F(QtApplicationShellTest, HeldBackQuitNeverReachesTheApplication) {
    // A quit the check holds back is swallowed before it reaches the application.
    QSignalSpy held(&shell, &ApplicationShell::quitHeldBack);
    int checks = 0;
    shell.setQuitCheck([&] {
        ++checks;
        return false;
    });
    QEvent quit(QEvent::Quit);
    EXPECT_TRUE(QCoreApplication::sendEvent(qApp, &quit));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(held.count(), 1);
    // The shell outlives this test body, while the check holds a reference to the local counter,
    // so the check is removed before the counter goes.
    shell.setQuitCheck({});
}

// ---- What ends a process, in a process of its own ----

struct ProbeRun {
    // If a failed ASSERT ends the test early, destroying the QProcess kills a probe that still
    // runs.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    bool start(const QString& mode) {
        process->setProgram(QStringLiteral(VELTRANA_SHELL_PROBE));
        process->setArguments({mode});
        process->start();
        // The probe prints ready from its event loop, after building the shell and setting its
        // quit check, so no signal is sent before both are in place.
        return process->waitForStarted(5000) && waitForLine("ready");
    }
    QString output;
    bool waitForLine(const char* line) {
        return test::waitUntil(
            [&] {
                // Output is gathered, not replaced: ready and held may come in one read, and the
                // later wait for held must still find it.
                output += QString::fromUtf8(process->readAllStandardOutput());
                return output.split(QLatin1Char('\n')).contains(QString::fromUtf8(line));
            },
            5000);
    }
    // Needs a running probe: processId is 0 otherwise, and kill with 0 signals the caller's whole
    // process group.
    void signal(int number) const { ::kill(static_cast<pid_t>(process->processId()), number); }
    bool finished() { return process->waitForFinished(5000); }
};

TEST(ApplicationShellProcessTest, ATerminationSignalAsksTheQuitCheckOnceAndQuitsWhateverItAnswers) {
    // "hold": a check that would hold the first quit back (a save that fails).
    for (const char* mode : {"quit", "hold"}) {
        for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << number);
            ProbeRun run;
            ASSERT_TRUE(run.start(QString::fromLatin1(mode)));
            run.signal(number);
            ASSERT_TRUE(run.finished());
            // The wait for ready took only what had come by then; the lines printed while ending
            // are read here.
            run.output += QString::fromUtf8(run.process->readAllStandardOutput());
            // A signal left to its default action would show as CrashExit, so a normal exit means
            // the probe's event loop returned.
            EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.process->exitCode(), 0);
            // In hold mode the single check answers no, yet the probe ends without printing held:
            // for a signal the check is asked but cannot stop the quit.
            EXPECT_TRUE(run.output.contains(QStringLiteral("will-terminate\nexit 0 checks 1")))
                << run.output.toStdString();
            EXPECT_FALSE(run.output.contains(QStringLiteral("held"))) << run.output.toStdString();
        }
    }
}

TEST(ApplicationShellProcessTest, ASignalAfterAHeldBackQuitEndsTheProcess) {
    ProbeRun run;
    ASSERT_TRUE(run.start(QStringLiteral("hold-then-signal")));
    ASSERT_TRUE(run.waitForLine("held"));
    run.signal(SIGTERM);
    ASSERT_TRUE(run.finished());
    run.output += QString::fromUtf8(run.process->readAllStandardOutput());
    EXPECT_EQ(run.process->exitCode(), 0);
    // The probe's own quit is check 1, held back; the signal makes check 2.
    EXPECT_TRUE(run.output.contains(QStringLiteral("will-terminate\nexit 0 checks 2")))
        << run.output.toStdString();
}

TEST(ApplicationShellProcessTest, LastWindowClosingPassesTheQuitCheck) {
    ProbeRun run;
    ASSERT_TRUE(run.start(QStringLiteral("close")));
    ASSERT_TRUE(run.finished());
    run.output += QString::fromUtf8(run.process->readAllStandardOutput());
    EXPECT_EQ(run.process->exitCode(), 0);
    // No signal is sent here: the probe closes its only window after 50 ms, and that alone must
    // run the check once.
    EXPECT_TRUE(run.output.contains(QStringLiteral("will-terminate\nexit 0 checks 1")))
        << run.output.toStdString();
}

}  // namespace
}  // namespace veltrana
