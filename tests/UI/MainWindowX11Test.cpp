// The editor window of the real program on the display, found through the
// accessibility bus: it opens on the newest project, a second start brings
// the first one's window forward and ends, the demo written from the welcome
// page is on disk when closing the window quits, a hosted start touches no
// setting, and the time a 200-step project takes to show.
#include "AtspiDriver.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

#include <signal.h>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {
namespace {

using test::AtspiDriver;

// Has to agree with the XDG_DATA_HOME that Program sets, since the tests write projects here for
// the program to find and read back what it saved.
QString projectsIn(const QTemporaryDir& home) {
    return home.filePath("data/Veltrana/Projects");
}

int projectFolders(const QString& root) {
    return static_cast<int>(QDir(root).entryList({QStringLiteral("*.veltproj")}, QDir::Dirs).size());
}

// Tries the manifests below root one by one and returns the first that loads with exactly this
// many steps. One that fails to load is passed over, so a broken project shows up as nullopt and
// not as an exception.
std::optional<TutorialDocument> manifestWithSteps(const QString& root, std::size_t steps) {
    QDirIterator it(root, {QStringLiteral("manifest.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString manifest = it.next();
        try {
            TutorialDocument document = DocumentStore(QFileInfo(manifest).absolutePath()).loadManifest();
            if (document.steps.size() == steps) return document;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// A saved project of `steps` steps with `size` screenshots, last changed at `updatedAt`.
void writeProject(const QString& root, const QString& title, const QDateTime& updatedAt, int steps,
                  QSize size) {
    TutorialDocument document;
    document.id = QUuid::createUuid();
    document.title = title;
    document.createdAt = updatedAt.addSecs(-60);
    document.updatedAt = updatedAt;
    const DocumentStore store(document.id, root);
    QImage image(size, QImage::Format_RGB32);
    for (int i = 0; i < steps; ++i) {
        // Moves the hue on by 37 so that neighbouring screenshots differ in colour: step 1 gets 0,
        // step 2 gets 37, and step 11 wraps from 370 to 10.
        image.fill(QColor::fromHsv((i * 37) % 360, 60, 230));
        {
            // Lives in its own block so that painting has ended before the image is written and
            // filled again.
            QPainter painter(&image);
            painter.fillRect(QRect(size.width() / 4, size.height() / 3, size.width() / 5, 60), Qt::white);
            painter.drawText(QPoint(40, 60), QStringLiteral("Step %1").arg(i + 1));
        }
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.timestamp = updatedAt.addSecs(-60 + i);
        step.index = i + 1;
        step.title = QStringLiteral("Step %1").arg(i + 1);
        // Pads the number to three digits, as in step-001.png and step-200.png, so that up to 999
        // names sort in step order.
        step.imageFileName = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QChar('0'));
        store.writeImage(image, step.imageFileName);
        step.clickPoint = NormalizedPoint{0.35, 0.4};
        document.steps.push_back(step);
    }
    // Written last, once the images of all steps have gone to the store, so the manifest names
    // nothing that is still to be written.
    store.saveManifest(document);
}

// Runs the real executable as one made-up user whose home, settings, data and temporary files lie
// under the test's folder. Starts from the same object share that environment, which is what lets
// a second start meet the first. Declare it after the QTemporaryDir, so that its processes have
// ended before the folder is removed.
class Program {
public:
    Program(const QTemporaryDir& home, bool hosted = false) {
        environment = QProcessEnvironment::systemEnvironment();
        // X11 is forced because the tests find and steer windows through Xlib, and accessibility
        // is forced on so that the widgets appear on the bus with no screen reader running.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("HOME", home.filePath("home"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("TMPDIR", home.filePath("tmp"));
        QDir().mkpath(home.filePath("tmp"));
        // The tests look up labels by their Chinese text, so the language can't be left to the
        // machine. LC_ALL is removed because it would override LANG.
        environment.insert("LANGUAGE", "zh_CN");
        environment.insert("LANG", "zh_CN.UTF-8");
        environment.remove("LC_ALL");
        environment.remove("VELTRANA_LOCAL_MODEL_URL");
        environment.remove("VELTRANA_HOSTED");
        if (hosted) environment.insert("VELTRANA_HOSTED", QString());
        // This user has seen the tour: its first-launch prompt would cover the
        // window (a hosted start shows none and must leave the folder empty).
        if (!hosted) {
            QDir().mkpath(home.filePath("config/Veltrana"));
            QFile settings(home.filePath("config/Veltrana/com.veltrana.Veltrana.json"));
            if (!settings.exists() && settings.open(QIODevice::WriteOnly))
                settings.write(R"({"com.veltrana.hasSeenInteractiveTour.v1": true})");
        }
    }
    // Asks first and allows 15 seconds for an ordinary quit, then kills. The last wait lets the
    // process end before its QProcess is destroyed.
    ~Program() {
        for (auto& process : processes) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(15000)) process->kill();
            process->waitForFinished(5000);
        }
    }
    // The processes are held by pointer so that the returned reference stays valid when a later
    // start makes the vector grow; one test still uses its first process after starting a second.
    QProcess& start() {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(VELTRANA_EXECUTABLE, {});
        EXPECT_TRUE(process->waitForStarted(10000));
        processes.push_back(std::move(process));
        return *processes.back();
    }
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;
};

// ---- The X display -----------------------------------------------------------

class X {
public:
    // A null name makes Xlib take the display from DISPLAY. If it can't be opened the pointer is
    // null and XCloseDisplay isn't called.
    X() : display_(XOpenDisplay(nullptr), XCloseDisplay) {}
    Display* display() const { return display_.get(); }

    // Gives 0 for a window without the property, which matches no process a test asks for.
    long pidOf(Window window) const {
        const Atom pidAtom = XInternAtom(display(), "_NET_WM_PID", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = 0;
        if (XGetWindowProperty(display(), window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            // Xlib hands back format 32 data as an array of long, also where a long has 64 bits,
            // so the value is read as a long and not as a 32-bit integer.
            if (count == 1) pid = *reinterpret_cast<long*>(data);
            XFree(data);
        }
        return pid;
    }

    // The top-level client windows of the manager's list.
    std::vector<Window> clients() const {
        // The list is kept by the window manager, so without one it is empty and windowOf finds
        // nothing. The limit of 4096 counts 32-bit items, here one window each.
        std::vector<Window> windows;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display(), DefaultRootWindow(display()),
                               XInternAtom(display(), "_NET_CLIENT_LIST", False), 0, 4096, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            data != nullptr) {
            const auto* list = reinterpret_cast<Window*>(data);
            windows.assign(list, list + count);
            XFree(data);
        }
        return windows;
    }

    std::optional<Window> windowOf(long pid) const {
        for (Window window : clients())
            if (pidOf(window) == pid) return window;
        return std::nullopt;
    }

    std::optional<Window> activeWindow() const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::optional<Window> active;
        if (XGetWindowProperty(display(), DefaultRootWindow(display()),
                               XInternAtom(display(), "_NET_ACTIVE_WINDOW", False), 0, 1, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            data != nullptr) {
            if (count == 1 && *reinterpret_cast<Window*>(data) != 0)
                active = *reinterpret_cast<Window*>(data);
            XFree(data);
        }
        return active;
    }

    // Asks the window to close, as the window manager's close button does.
    void close(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display(), window, False, NoEventMask, &event);
        XFlush(display());
    }

    // Minimizes the window (ICCCM iconify request to the manager).
    void minimize(Window window) const {
        XIconifyWindow(display(), window, DefaultScreen(display()));
        XFlush(display());
    }

    // Also true when the attributes can't be read. IsViewable needs the window and all its
    // ancestors to be mapped, so a window inside an unmapped frame counts as minimized even if it
    // is itself mapped.
    bool isMinimized(Window window) const {
        XWindowAttributes attributes;
        return !XGetWindowAttributes(display(), window, &attributes) || attributes.map_state != IsViewable;
    }

private:
    std::unique_ptr<Display, int (*)(Display*)> display_;
};

// Clicks the element once it shows and has a place on the screen.
bool clickWhenShown(AtspiDriver& driver, const QString& role, const QString& name) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        // Each wait gets what is left of the 30 seconds: after 12 seconds it is at most 18. An
        // element can be on the bus before it is laid out, which is why empty extents or a failed
        // click lead to another try after 200 ms.
        const auto element = driver.waitFor(role, name, 30000 - static_cast<int>(clock.elapsed()));
        if (!element) return false;
        const auto extents = AtspiDriver::extentsOf(*element);
        if (extents && !extents->isEmpty() && AtspiDriver::clickCentre(*element)) return true;
        QThread::msleep(200);
    }
    return false;
}

// Both GTEST_SKIP and ASSERT_TRUE return from the enclosing function, so this ends a test only
// when used directly in its body, not in a helper called from it.
#define REQUIRE_DISPLAY()                                                             \
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display"; \
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus())

TEST(MainWindowProgram, OpensOnTheNewerProjectAndASecondStartBringsItForward) {
    REQUIRE_DISPLAY();
    X x;
    ASSERT_NE(x.display(), nullptr);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString root = projectsIn(home);
    ASSERT_TRUE(QDir().mkpath(root));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    writeProject(root, QStringLiteral("较早的教程"), now.addDays(-3), 1, {640, 400});
    // The two projects differ in step count, so the label that counts 2 steps confirms, apart from
    // the title, which one was opened.
    writeProject(root, QStringLiteral("较新的教程"), now.addDays(-1), 2, {640, 400});

    Program program(home);
    QProcess& first = program.start();
    AtspiDriver driver(first.processId());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("较新的教程"), 30000))
        << driver.describeTree().toStdString();
    EXPECT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("共 2 步"), 10000));

    std::optional<Window> window;
    ASSERT_TRUE(test::waitUntil([&] { return (window = x.windowOf(first.processId())).has_value(); }, 10000));
    // Minimized first so that coming forward is a real change; a window already in front could
    // satisfy the check below without the second start doing anything.
    x.minimize(*window);
    ASSERT_TRUE(test::waitUntil([&] { return x.isMinimized(*window); }, 5000));

    QProcess& second = program.start();
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second start ends";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(test::waitUntil([&] { return !x.isMinimized(*window) && x.activeWindow() == window; }, 10000))
        << "the first window is restored and active";
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(projectFolders(root), 2) << "the second start made nothing";
}

TEST(MainWindowProgram, TheDemoIsOnDiskWhenClosingTheWindowQuits) {
    REQUIRE_DISPLAY();
    X x;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Program program(home);
    QProcess& app = program.start();
    AtspiDriver driver(app.processId());
    EXPECT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("本地离线图文教程工具"), 30000));
    ASSERT_TRUE(clickWhenShown(driver, QStringLiteral("push button"), QStringLiteral("先看 3 步演示")))
        << driver.describeTree().toStdString();
    // The editor replaces the welcome page; the subtitle counts the steps.
    EXPECT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("共 3 步"), 20000))
        << driver.describeTree().toStdString();

    std::optional<Window> window = x.windowOf(app.processId());
    ASSERT_TRUE(window);
    x.close(*window);
    ASSERT_TRUE(app.waitForFinished(30000)) << "closing the only window quits (no tray here)";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    // Read after the process has ended, so this sees what the quit left on disk and can't be
    // helped by a later save.
    const auto saved = manifestWithSteps(projectsIn(home), 3);
    ASSERT_TRUE(saved) << "three steps on disk";
    const DocumentStore store(QDir(projectsIn(home)).filePath(DocumentStore::projectFolderName(saved->id)));
    for (const auto& step : saved->steps)
        EXPECT_TRUE(QFileInfo::exists(store.imageURL(step.imageFileName).value_or(QString())))
            << step.imageFileName.toStdString();
}

TEST(MainWindowProgram, AHostedStartLeavesTheConfigFolderEmpty) {
    REQUIRE_DISPLAY();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Program program(home, /*hosted=*/true);
    QProcess& app = program.start();
    AtspiDriver driver(app.processId());
    ASSERT_TRUE(clickWhenShown(driver, QStringLiteral("push button"), QStringLiteral("先看 3 步演示")))
        << driver.describeTree().toStdString();
    EXPECT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("共 3 步"), 20000));
    // The signal has to lead to a quit with code 0. The folders are looked at after that, so
    // settings written on the way out would be noticed.
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitCode(), 0);

    const QDir config(home.filePath("config"));
    EXPECT_TRUE(!config.exists() || config.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << config.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
    EXPECT_EQ(projectFolders(projectsIn(home)), 0) << "the user's library untouched";
    const QStringList hostedRoots =
        QDir(home.filePath("tmp")).entryList({QStringLiteral("VeltranaHostTest-*")}, QDir::Dirs);
    EXPECT_FALSE(hostedRoots.isEmpty()) << "the hosted library lies in the temporary folder";
}

// Not a timed assertion: the figures go to the test's output.
TEST(MainWindowProgram, TimeToShowA200StepProject) {
    REQUIRE_DISPLAY();
    X x;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString root = projectsIn(home);
    ASSERT_TRUE(QDir().mkpath(root));
    writeProject(root, QStringLiteral("两百步的教程"), QDateTime::currentDateTimeUtc(), 200, {1440, 900});

    Program program(home);
    // The clock starts after the project was written and before the process starts, so the figures
    // include launching the program but not making the 200 images.
    QElapsedTimer clock;
    clock.start();
    QProcess& app = program.start();
    ASSERT_TRUE(test::waitUntil([&] { return x.windowOf(app.processId()).has_value(); }, 60000));
    const qint64 firstPaint = clock.elapsed();
    AtspiDriver driver(app.processId());
    // Comes before the loop below on purpose: asked too early, the bar could be missing because it
    // had not appeared yet, and the loop would take that for the end.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("共 200 步"), 180000))
        << driver.describeTree().toStdString();
    // The overlay's bar shows while the project loads; its end is when it went.
    QElapsedTimer gone;
    gone.start();
    // After 180 seconds the loop gives up and the time is reported all the same, so a figure that
    // large can mean the bar was still showing.
    while (!driver.findAll(QStringLiteral("progress bar"), QStringLiteral("载入进度")).empty() &&
           gone.elapsed() < 180000)
        QThread::msleep(20);
    const qint64 overlayEnd = clock.elapsed();
    std::printf(
        "[ figures  ] 200 steps of 1440 x 900: window mapped after %lld ms, project shown and overlay "
        "gone after %lld ms\n",
        static_cast<long long>(firstPaint), static_cast<long long>(overlayEnd));
    ::testing::Test::RecordProperty("windowMappedMs", static_cast<int>(firstPaint));
    ::testing::Test::RecordProperty("overlayEndMs", static_cast<int>(overlayEnd));
}

}  // namespace
}  // namespace veltrana
