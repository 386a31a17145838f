// The application as a user starts it: it opens its window on the display and
// quits cleanly when that window is closed through the window manager or when
// it is sent SIGTERM.
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <signal.h>
#include <sys/types.h>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Windows come and go while the tree is walked (the program's own short-lived
// windows at start-up among them): a request on a window that is gone fails
// and is skipped, where Xlib's default handler would end the test and leave
// the program it started running. Every test of this program (the program
// tests beside this file are linked into it) walks or reads other windows, so
// the handler is set once, as the program starts.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}
[[maybe_unused]] const auto kPreviousXErrorHandler = XSetErrorHandler(ignoreXError);

// The top-level client window whose _NET_WM_PID is `pid`, searched breadth-first.
std::optional<Window> windowOfProcess(Display* display, long pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    std::vector<Window> pending{DefaultRootWindow(display)};
    while (!pending.empty()) {
        const Window window = pending.back();
        pending.pop_back();
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            const long owner = count == 1 ? *reinterpret_cast<long*>(data) : 0;
            XFree(data);
            XWindowAttributes attributes;
            if (owner == pid && XGetWindowAttributes(display, window, &attributes) &&
                attributes.map_state == IsViewable)
                return window;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) pending.push_back(children[i]);
            if (children != nullptr) XFree(children);
        }
    }
    return std::nullopt;
}

TEST(ApplicationWindow, OpensOnTheDisplayAndQuitsCleanlyWhenClosed) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(connection);
    Display* display = connection.get();

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    app.setProcessEnvironment(environment);
    app.start(VELTRANA_EXECUTABLE, {});
    ASSERT_TRUE(app.waitForStarted(10000));

    std::optional<Window> window;
    ASSERT_TRUE(veltrana::test::waitUntil(
        [&] {
            window = windowOfProcess(display, static_cast<long>(app.processId()));
            return window.has_value();
        },
        20000))
        << "no window appeared";

    // Ask the window to close, as the window manager's close button does.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *window, False, NoEventMask, &event);
    XFlush(display);

    ASSERT_TRUE(app.waitForFinished(20000)) << "the application kept running after its window closed";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

// On a fresh home the application starts without writing any setting, and
// SIGTERM ends it as a normal quit (through its quit handling, not the
// signal's default death).
TEST(ApplicationWindow, StartsOnAFreshHomeWritingNoSettingAndQuitsOnSigterm) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(connection);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", home.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    app.setProcessEnvironment(environment);
    app.start(VELTRANA_EXECUTABLE, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    ASSERT_TRUE(veltrana::test::waitUntil(
        [&] { return windowOfProcess(connection.get(), static_cast<long>(app.processId())).has_value(); },
        20000))
        << "no window appeared";

    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(20000)) << "SIGTERM did not end the application";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QDir settings(home.filePath("config/Veltrana"));
    EXPECT_TRUE(!settings.exists() ||
                settings.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "settings written: "
        << settings.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
}

}  // namespace
