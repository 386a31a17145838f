// On the X display with a window manager: the shell brings our main editor
// window back to the front while another program's window has the focus,
// and puts hidden windows back where they were.
#include "Platform/Application/QtApplicationShell.h"
#include "Platform/Windows/X11WindowList.h"

#include "TestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// Last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <ostream>

// Rectangles in failure messages as x,y w×h.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    PrintTo(r.toRect(), os);
}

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

// The window manager names the frame of a window before it is shown, and the
// frame it then puts around the window is that one.
TEST(ApplicationShellX11Test, FrameMarginsAreKnownBeforeTheWindowShows) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QtApplicationShell shell(QtApplicationShell::Options{false});
    QWindow window;
    window.setGeometry(120, 120, 300, 200);
    window.create();
    // The shell waits only briefly for the answer; on a busy machine a late
    // one is on the window by the next ask.
    std::optional<QMargins> before;
    for (int ask = 0; ask < 3 && !before; ++ask) before = shell.frameMarginsBeforeShow(&window);
    ASSERT_TRUE(before.has_value()) << "the window manager gave no frame";
    EXPECT_GT(before->top(), 0) << "a title bar";
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return window.isExposed() && !window.frameMargins().isNull(); }, 5000));
    EXPECT_EQ(window.frameMargins(), *before);
    EXPECT_FALSE(shell.frameMarginsBeforeShow(nullptr));
}

// A window manager that lists _NET_REQUEST_FRAME_EXTENTS among what it
// supports but never answers it, on an X server of its own.
class SilentWindowManager {
public:
    SilentWindowManager() {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        server_.start();
        if (!server_.waitForStarted(5000)) return;
        QString number;
        test::waitUntil(
            [&] {
                number += QString::fromUtf8(server_.readAllStandardOutput());
                return number.contains(u'\n');
            },
            10000);
        if (!number.contains(u'\n')) return;
        display_ = QStringLiteral(":") + number.trimmed();
        connection_ = XOpenDisplay(display_.toLocal8Bit().constData());
        if (connection_ == nullptr) return;
        const Window root = DefaultRootWindow(connection_);
        const Window check = XCreateSimpleWindow(connection_, root, 0, 0, 1, 1, 0, 0, 0);
        const auto atom = [&](const char* name) { return XInternAtom(connection_, name, False); };
        const Atom supportingCheck = atom("_NET_SUPPORTING_WM_CHECK");
        for (const Window window : {root, check})
            XChangeProperty(connection_, window, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&check), 1);
        const char name[] = "silent";
        XChangeProperty(connection_, check, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(name), sizeof name - 1);
        const Atom supported[] = {supportingCheck, atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")};
        XChangeProperty(connection_, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(supported), 3);
        XSync(connection_, False);
    }
    ~SilentWindowManager() {
        if (connection_ != nullptr) XCloseDisplay(connection_);
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill();
    }
    // Empty when the server did not start.
    QString display() const { return connection_ != nullptr ? display_ : QString(); }

private:
    QProcess server_;
    QString display_;
    Display* connection_ = nullptr;
};

// Opening a window with a window manager that lists the frame request but
// never answers: the window shows without waiting long for the answer
// (the shell waits at most kFrameExtentsWaitMs for it).
TEST(ApplicationShellX11Test, AWindowManagerThatNeverNamesTheFrameHoldsTheWindowUpOnlyBriefly) {
    SilentWindowManager manager;
    ASSERT_FALSE(manager.display().isEmpty()) << "scripts/setup installs Xvfb";
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), manager.display());
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VELTRANA_SHELL_PROBE), {QStringLiteral("frame")});
    ASSERT_TRUE(probe.waitForStarted(5000));
    ASSERT_TRUE(probe.waitForFinished(20000));
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    const QStringList frame = lines.value(0).split(u' ');
    ASSERT_EQ(frame.size(), 3) << lines.join(u'|').toStdString();
    EXPECT_EQ(frame[1], QStringLiteral("none"));
    // The shell's bound, with room for a busy machine.
    EXPECT_LT(frame[2].toInt(), 500) << "waited " << frame[2].toStdString() << " ms for the window manager";
    EXPECT_TRUE(lines.contains(QStringLiteral("shown"))) << lines.join(u'|').toStdString();
}

// The outer frame of our window as the window manager placed it (its
// decorations included), read the way the recording reads other windows.
std::optional<QRectF> managedFrame(const X11WindowList& windows, WId id) {
    for (const PlatformWindowInfo& info : windows.onScreenWindows())
        if (info.windowId == id) return info.frame;
    return std::nullopt;
}

// Moved and resized by the user (through the window manager), the window
// comes back where it was and as large, its frame as well as its contents,
// each time the application is hidden and shown again, as around every
// recording. Both a bare window and a widget window (as the editor is).
TEST(ApplicationShellX11Test, HiddenWindowsComeBackWhereTheyWere) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    X11WindowList windows;
    ASSERT_TRUE(windows.isConnected());
    QtApplicationShell shell(QtApplicationShell::Options{false});
    QWindow bare;
    QWidget widget;
    widget.setWindowTitle(QStringLiteral("editor"));
    for (const bool isWidget : {false, true}) {
        SCOPED_TRACE(isWidget ? "widget window" : "bare window");
        if (isWidget) {
            widget.setObjectName(QStringLiteral("main-editor"));
            // Placed by its outer frame before it is first shown, as the
            // editor places itself.
            widget.resize(420, 260);
            widget.move(100, 100);
            widget.show();
        } else {
            bare.setObjectName(QStringLiteral("main-editor"));
            bare.resize(420, 260);  // placed by the window manager
            bare.show();
        }
        QWindow& editor = isWidget ? *widget.windowHandle() : bare;
        ASSERT_TRUE(test::waitUntil([&] { return editor.isExposed(); }, 5000));
        const QString id = QString::number(editor.winId());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"windowmove", id, "321", "144"}), 0)
            << "scripts/setup installs xdotool";
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"windowsize", id, "480", "300"}), 0);
        ASSERT_TRUE(
            test::waitUntil([&] { return editor.size() == QSize(480, 300) && editor.x() > 200; }, 5000));
        test::waitUntil([] { return false; }, 300);
        const QRect before = editor.geometry();
        const std::optional<QRectF> frameBefore = managedFrame(windows, editor.winId());
        ASSERT_TRUE(frameBefore.has_value());
        // The manager's decorations lie around the contents.
        EXPECT_LT(frameBefore->top(), before.top());

        for (int cycle = 1; cycle <= 2; ++cycle) {
            SCOPED_TRACE(cycle);
            shell.hideApplication();
            ASSERT_TRUE(test::waitUntil([&] { return !editor.isVisible() && !editor.isExposed(); }, 5000));
            ASSERT_TRUE(test::waitUntil([&] { return !managedFrame(windows, editor.winId()); }, 5000));
            shell.unhideApplication();
            ASSERT_TRUE(test::waitUntil([&] { return editor.isExposed(); }, 5000));
            test::waitUntil([] { return false; }, 500);
            EXPECT_EQ(editor.geometry(), before);
            EXPECT_EQ(managedFrame(windows, editor.winId()), frameBefore);
        }
        editor.hide();
    }
}

}  // namespace
}  // namespace veltrana
