// The real program's tray and record shortcut on the test display, driven
// with real input: with a tray host (trayer) the icon is there, closing the
// editor window leaves the program running, and the icon's menu brings the
// window back, opens the project library in it and quits with the tutorial
// on disk; Ctrl+Shift+R typed into the editor window starts one recording and
// finishes it, through the global grab and, in hosted mode, through the menu.
// Qt keeps popup menus out of the accessibility tree, so their items are
// chosen with the keyboard once the menu is open.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

// Windows come and go while the tree is walked (a menu closes, a window is
// deleted): a request on a window that is gone fails and is skipped, where
// Xlib's default handler would end the test.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

DisplayPtr openDisplay() {
    XSetErrorHandler(ignoreXError);
    return DisplayPtr(XOpenDisplay(nullptr), XCloseDisplay);
}

struct ShownWindow {
    Window id = 0;
    QRect screenRect;
};

// The viewable windows whose _NET_WM_PID is `pid`, in screen coordinates.
std::vector<ShownWindow> windowsOfProcess(Display* display, long pid) {
    std::vector<ShownWindow> found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(display);
    std::vector<Window> pending{root};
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
                attributes.map_state == IsViewable) {
                int x = 0, y = 0;
                Window child = 0;
                XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
                found.push_back({window, QRect(x, y, attributes.width, attributes.height)});
            }
        }
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, window, &rootReturn, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) pending.push_back(children[i]);
            if (children != nullptr) XFree(children);
        }
    }
    return found;
}

std::optional<ShownWindow> trayIconOf(Display* display, long pid) {
    for (const ShownWindow& w : windowsOfProcess(display, pid))
        if (w.screenRect.width() <= 64 && w.screenRect.height() <= 64) return w;
    return std::nullopt;
}

std::vector<ShownWindow> editorWindowsOf(Display* display, long pid) {
    std::vector<ShownWindow> editors;
    for (const ShownWindow& w : windowsOfProcess(display, pid))
        if (w.screenRect.width() >= 1000) editors.push_back(w);
    return editors;
}

void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::optional<TutorialDocument> savedTutorial(const QString& projectsRoot) {
    std::optional<TutorialDocument> found;
    QDirIterator it(projectsRoot, {QStringLiteral("manifest.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        try {
            TutorialDocument document = DocumentStore(QFileInfo(it.next()).absolutePath()).loadManifest();
            if (!document.steps.empty()) found = std::move(document);
        } catch (...) {
        }
    }
    return found;
}

// A tray host on the display (trayer), stopped at the end.
struct TrayHost {
    TrayHost() {
        process.start(
            QStringLiteral("trayer"),
            {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "160", "--heighttype",
             "pixel", "--height", "32", "--SetDockType", "true", "--expand", "false"});
    }
    ~TrayHost() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(2000);
    }
    bool waitUntilServing(Display* display) {
        const Atom selection = XInternAtom(
            display, QStringLiteral("_NET_SYSTEM_TRAY_S%1").arg(DefaultScreen(display)).toLatin1(), False);
        return test::waitUntil([&] { return XGetSelectionOwner(display, selection) != 0; }, 10000);
    }
    QProcess process;
};

// Presses the keys of a space-separated list one after another.
bool pressEach(const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!AtspiDriver::pressKeys(key)) return false;
        QThread::msleep(200);
    }
    return true;
}

// Opens the tray icon's menu with a left click and chooses with `keys`.
bool chooseInTrayMenu(Display* display, long pid, const QString& keys) {
    const std::optional<ShownWindow> icon = trayIconOf(display, pid);
    if (!icon) return false;
    if (!AtspiDriver::click(icon->screenRect.center())) return false;
    QThread::msleep(700);
    return pressEach(keys);
}

// The program with its icon in a tray host on the display.
class TrayProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(connection);
        ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
        tray = std::make_unique<TrayHost>();
        ASSERT_TRUE(tray->process.waitForStarted(10000)) << "trayer is missing (scripts/setup installs it)";
        ASSERT_TRUE(tray->waitUntilServing(display)) << "trayer took no tray selection";
        ASSERT_TRUE(home.isValid());
        program = std::make_unique<RunningProgram>(VELTRANA_EXECUTABLE, home);
        ASSERT_TRUE(program->process.waitForStarted(10000));
        pid = static_cast<long>(program->process.processId());
        driver = std::make_unique<AtspiDriver>(pid);
        ASSERT_TRUE(test::waitUntil([&] { return trayIconOf(display, pid).has_value(); }, 30000))
            << "no tray icon of the program in the tray";
    }

    DisplayPtr connection = openDisplay();
    Display* display = connection.get();
    std::unique_ptr<TrayHost> tray;
    QTemporaryDir home;
    std::unique_ptr<RunningProgram> program;
    long pid = 0;
    std::unique_ptr<AtspiDriver> driver;
};

TEST_F(TrayProgram, TrayKeepsTheProgramAndBringsTheEditorBack) {
    const auto demo = driver->waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000);
    ASSERT_TRUE(demo) << driver->describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*demo));
    const QString projects = home.filePath("data/Veltrana/Projects");
    ASSERT_TRUE(test::waitUntil([&] { return savedTutorial(projects).has_value(); }, 20000))
        << "no demo on disk";

    // Closing the editor window leaves the program running.
    std::vector<ShownWindow> editors = editorWindowsOf(display, pid);
    ASSERT_EQ(editors.size(), 1u);
    askToClose(display, editors.front().id);
    ASSERT_TRUE(test::waitUntil([&] { return editorWindowsOf(display, pid).empty(); }, 10000));
    QThread::msleep(1500);
    ASSERT_EQ(program->process.state(), QProcess::Running) << "the program ended with its window";

    // "打开主编辑器": the second item, one window.
    ASSERT_TRUE(chooseInTrayMenu(display, pid, QStringLiteral("Down Down Return")));
    ASSERT_TRUE(driver->waitFor(QStringLiteral("push button"), QStringLiteral("开始记录"), 20000))
        << driver->describeTree().toStdString();
    QThread::msleep(800);
    EXPECT_EQ(editorWindowsOf(display, pid).size(), 1u);

    // "本地项目库": the window with the library sheet (its "新建教程"), still one window.
    ASSERT_TRUE(chooseInTrayMenu(display, pid, QStringLiteral("Down Down Down Return")));
    EXPECT_TRUE(driver->waitFor(QStringLiteral("push button"), QStringLiteral("新建教程"), 15000))
        << driver->describeTree().toStdString();
    EXPECT_EQ(editorWindowsOf(display, pid).size(), 1u);

    // "退出 Veltrana" (Ctrl+Q while the menu is open) quits, the tutorial on disk.
    ASSERT_TRUE(chooseInTrayMenu(display, pid, QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program->process.waitForFinished(20000)) << "the program kept running after quit";
    EXPECT_EQ(program->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->process.exitCode(), 0);
    const std::optional<TutorialDocument> saved = savedTutorial(projects);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->steps.size(), 3u);
}

// During a recording, clicks on our own tray icon (a window of ours inside
// the tray host's window) and on its menu are never recorded; a click on
// another program is.
TEST_F(TrayProgram, TrayClicksDuringARecordingAreNotRecorded) {
    ASSERT_TRUE(driver->waitFor(QStringLiteral("push button"), QStringLiteral("开始记录"), 30000))
        << driver->describeTree().toStdString();
    QProcess other;
    other.start(QStringLiteral("zenity"), {"--info", "--title=Veltrana Other", "--text=Another program"});
    ASSERT_TRUE(other.waitForStarted(10000));
    std::optional<ShownWindow> otherWindow;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const ShownWindow& w : windowsOfProcess(display, static_cast<long>(other.processId())))
                if (w.screenRect.width() >= 100) otherWindow = w;
            return otherWindow.has_value();
        },
        15000));
    QThread::msleep(500);

    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
    ASSERT_TRUE(test::waitUntil([&] { return editorWindowsOf(display, pid).empty(); }, 10000))
        << "no recording started (the editor stays shown)";
    QThread::msleep(800);
    // The icon's menu opened and closed twice, then a click on the other program.
    for (int i = 0; i < 2; ++i) {
        const std::optional<ShownWindow> icon = trayIconOf(display, pid);
        ASSERT_TRUE(icon);
        ASSERT_TRUE(AtspiDriver::click(icon->screenRect.center()));
        QThread::msleep(700);
        ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
        QThread::msleep(500);
    }
    ASSERT_TRUE(AtspiDriver::click(otherWindow->screenRect.center() + QPoint(0, -20)));
    QThread::msleep(1500);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));

    const QString projects = home.filePath("data/Veltrana/Projects");
    ASSERT_TRUE(test::waitUntil([&] { return savedTutorial(projects).has_value(); }, 20000))
        << "the click on the other program was not recorded";
    QThread::msleep(1000);
    const std::optional<TutorialDocument> saved = savedTutorial(projects);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->steps.size(), 1u) << "a click on our tray icon was recorded";
    other.kill();
    other.waitForFinished(5000);
}

// With the hide-window setting off (switched in the "记录" menu), Ctrl+Shift+R
// typed into the editor window starts one recording and finishes it.
TEST(MenusProgram, RecordShortcutInTheWindowStartsAndFinishesOneRecording) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    for (const bool hosted : {false, true}) {
        SCOPED_TRACE(hosted ? "hosted: the menu shortcut" : "normal: the global grab");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        RunningProgram program(VELTRANA_EXECUTABLE, home, [hosted](QProcessEnvironment& environment) {
            if (hosted) environment.insert(QStringLiteral("VELTRANA_HOSTED"), QStringLiteral("1"));
        });
        ASSERT_TRUE(program.process.waitForStarted(10000));
        AtspiDriver driver(program.process.processId());
        const QString start = QStringLiteral("开始记录"), finish = QStringLiteral("完成记录");
        ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), start, 30000))
            << driver.describeTree().toStdString();

        const auto recordMenu = driver.waitFor(QString(), QStringLiteral("记录"));
        ASSERT_TRUE(recordMenu) << driver.describeTree().toStdString();
        ASSERT_TRUE(AtspiDriver::clickCentre(*recordMenu));
        QThread::msleep(700);
        // The start item, then (the pause item closed while idle) the hide item.
        ASSERT_TRUE(pressEach(QStringLiteral("Down Down Return")));
        QThread::msleep(700);

        ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
        ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), finish, 20000))
            << "no recording (or the window hid): " << driver.describeTree().toStdString();
        QThread::msleep(1500);
        EXPECT_FALSE(driver.findAll(QStringLiteral("push button"), finish).empty()) << "toggled twice";
        EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), start).empty());

        ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
        EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), start, 20000))
            << "the recording did not finish: " << driver.describeTree().toStdString();
        QThread::msleep(1000);
        EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), finish).empty());
    }
}

}  // namespace
}  // namespace veltrana
