// On the X display with a window manager: the shell brings our main editor
// window back to the front while another program's window has the focus.
#include "Platform/Application/QtApplicationShell.h"

#include "TestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace veltrana {
namespace {

class ForeignWindow {
public:
    bool start() {
        process_.setProgram(QStringLiteral(VELTRANA_SHELL_PROBE));
        process_.setArguments({QStringLiteral("window")});
        process_.start();
        if (!process_.waitForStarted(5000)) return false;
        QString output;
        return test::waitUntil(
            [&] {
                output += QString::fromUtf8(process_.readAllStandardOutput());
                return output.contains(QStringLiteral("ready\n"));
            },
            10000);
    }
    ~ForeignWindow() {
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
    }

private:
    QProcess process_;
};

TEST(ApplicationShellX11Test, MainEditorComesBackPastAnotherProgramsFocus) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QtApplicationShell shell(QtApplicationShell::Options{false});
    QSignalSpy resigned(&shell, &ApplicationShell::resignedActive);

    QWindow editor;
    editor.setObjectName(QStringLiteral("main-editor"));
    editor.setGeometry(100, 100, 400, 300);
    editor.show();
    editor.requestActivate();
    ASSERT_TRUE(test::waitUntil([&] { return editor.isActive(); }, 5000));

    // Another program takes the focus: we are no longer the active application.
    ForeignWindow foreign;
    ASSERT_TRUE(foreign.start());
    EXPECT_TRUE(test::waitUntil([&] { return !editor.isActive(); }, 5000));
    EXPECT_TRUE(test::waitUntil([&] { return resigned.count() >= 1; }, 5000));

    // Still shown behind the other program's window: the window manager's
    // focus-stealing prevention must let the activation through.
    shell.activateApplication();
    EXPECT_TRUE(test::waitUntil([&] { return editor.isActive(); }, 5000));

    // Minimized, then brought back by the shell.
    editor.showMinimized();
    EXPECT_TRUE(test::waitUntil([&] { return !editor.isActive(); }, 5000));
    ASSERT_TRUE(shell.showMainEditorWindow());
    EXPECT_TRUE(test::waitUntil([&] { return editor.isActive(); }, 5000));
    EXPECT_FALSE(editor.windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
}

}  // namespace
}  // namespace veltrana
