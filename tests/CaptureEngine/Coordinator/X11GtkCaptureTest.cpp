// Recordings against real GTK 3 programs (zenity dialogs and a small GTK 3
// program of our own), through the real click monitor, inspector and screen
// grabber: clicks injected through XTest come back as payloads that describe
// the control under the pointer.
#include "CaptureEngine/CaptureCoordinator.h"
#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "MachineCapture.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/Windows/X11WindowList.h"
#include "TestSupport.h"
#include "XTestInjector.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace veltrana {
namespace {

using test::XTestInjector;
using Clock = std::chrono::steady_clock;

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kZenity = QStringLiteral("/usr/bin/zenity");
const QString kFeatherPad = QStringLiteral("/usr/bin/featherpad");

// Press to payload. A reply lost to another thread costs a whole second (the
// request's time limit), and did so for about every other click; the bounds
// leave room for a machine busy with other work (the benchmark reports the
// figures of an idle one).
constexpr double kMedianClickMs = 500;
constexpr double kSlowestClickMs = 2500;

// Another program in a process of its own; killed on destruction.
class Program {
public:
    Program(const QString& program, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("NO_AT_BRIDGE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Qt programs on the display, with their accessibility bridge.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.start(program, arguments);
        process_.waitForStarted(10000);
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    qint32 pid() const { return static_cast<qint32>(process_.processId()); }
    bool running() const { return process_.state() != QProcess::NotRunning; }

    // The next line the program writes that starts with `prefix`.
    std::optional<QString> waitForLine(const QString& prefix, int timeoutMs = 20000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (line.startsWith(prefix)) return line;
            }
            if (process_.state() == QProcess::NotRunning) return std::nullopt;
            test::waitUntil([&] { return process_.canReadLine(); }, 100);
        }
        return std::nullopt;
    }
    // Reads "name x y width height" lines up to the line `end`.
    std::optional<std::map<QString, QRectF>> waitForGeometry(const QString& end) {
        std::map<QString, QRectF> rects;
        for (;;) {
            const auto line = waitForLine(QString());
            if (!line) return std::nullopt;
            if (*line == end) return rects;
            const QStringList parts = line->split(u' ');
            if (parts.size() == 5)
                rects[parts[0]] = QRectF(parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble(),
                                         parts[4].toDouble());
        }
    }

private:
    QProcess process_;
};

struct Control {
    QString role;
    QString name;
    QRectF frame;
};

// The showing controls of one program, as its accessibility tree reports them.
std::vector<Control> controlsOf(qint32 pid) {
    QProcess lister;
    lister.start(kPython, {QStringLiteral(VELTRANA_ATSPI_CONTROLS), QString::number(pid)});
    std::vector<Control> controls;
    if (!lister.waitForFinished(15000)) return controls;
    for (const QString& line : QString::fromUtf8(lister.readAllStandardOutput()).split(u'\n')) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 3) continue;
        const QStringList numbers = parts[2].split(u' ');
        if (numbers.size() != 4) continue;
        controls.push_back({parts[0], parts[1],
                            QRectF(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
                                   numbers[3].toDouble())});
    }
    return controls;
}

// The first control with the role (and the name, when given) once it shows.
std::optional<QRectF> waitForControl(qint32 pid, const QString& role, const std::optional<QString>& name) {
    std::optional<QRectF> found;
    test::waitUntil(
        [&] {
            for (const Control& control : controlsOf(pid))
                if (!found && control.role == role && (!name || control.name == *name)) found = control.frame;
            return found.has_value();
        },
        20000);
    return found;
}

// Waits until the program's window is the topmost one at the point.
bool waitUntilTopmostAt(qint32 pid, QPointF point) {
    X11WindowList windows;
    return test::waitUntil(
        [&] {
            for (const auto& window : windows.onScreenWindows()) {
                if (window.frame.contains(point)) return window.ownerPID == pid;
            }
            return false;
        },
        20000);
}

// One recording through the real coordinator.
class Recording {
public:
    Recording() : coordinator_(observed(test::machineCapture())) {
        coordinator_.startCapture([](QPointF) { return false; },
                                  [this](const CapturedStepPayload& payload) {
                                      payloads.push_back(payload);
                                      arrivals.push_back(Clock::now());
                                      return QtFuture::makeReadyFuture();
                                  },
                                  [this](std::exception_ptr) { ++errors; });
    }
    ~Recording() {
        coordinator_.stopCapture();
        QFuture<void> idle = coordinator_.waitUntilIdle();
        test::waitUntil([&] { return idle.isFinished(); }, 20000);
    }

    // Presses the left button at `at` and waits for the click's payload; then
    // releases it at `releaseAt` (away from a button, so that nothing is
    // activated) or where it was pressed. The time from press to payload goes
    // to `latenciesMs`.
    const CapturedStepPayload* press(XTestInjector& injector, QPointF at,
                                     std::optional<QPointF> releaseAt = std::nullopt, int button = 1) {
        const std::size_t before = payloads.size();
        injector.moveTo(int(at.x()), int(at.y()));
        const auto pressed = Clock::now();
        injector.buttonDown(button);
        const bool delivered = test::waitUntil([&] { return payloads.size() > before; }, 10000);
        if (releaseAt) injector.moveTo(int(releaseAt->x()), int(releaseAt->y()));
        injector.buttonUp(button);
        // Far enough apart in time never to make a double click.
        test::waitUntil([] { return false; }, 450);
        if (!delivered) return nullptr;
        latenciesMs.push_back(std::chrono::duration<double, std::milli>(arrivals[before] - pressed).count());
        return &payloads[before];
    }

    // A touchpad tap: the pointer rests on the control a moment, then it is
    // pressed and released 15 ms apart; waits for the click's payload. The
    // control is activated (a menu item closes its menu, a dialog's button
    // may end its process before the press can be looked up).
    //
    // A tap is told by what the recording found under the resting pointer:
    // the press waits until it has found a control there (or a few seconds
    // have passed), however long the machine takes to get to it.
    const CapturedStepPayload* tap(XTestInjector& injector, QPointF at) {
        const std::size_t before = payloads.size();
        injector.moveTo(int(at.x()), int(at.y()));
        test::waitUntil([] { return false; }, 200);
        test::waitUntil([&] { return foundControlAt(at); }, 5000);
        injector.buttonDown(1);
        QThread::msleep(15);
        injector.buttonUp(1);
        const bool delivered = test::waitUntil([&] { return payloads.size() > before; }, 10000);
        test::waitUntil([] { return false; }, 450);
        return delivered ? &payloads[before] : nullptr;
    }

    std::vector<CapturedStepPayload> payloads;
    std::vector<Clock::time_point> arrivals;
    std::vector<double> latenciesMs;
    int errors = 0;

    // Forgets what the recording looked up so far (a window about to open
    // where the pointer rests will change what lies there).
    void forgetLookups() {
        std::lock_guard lock(lookupMutex_);
        lookups_.clear();
    }

private:
    struct Lookup {
        QPointF at;
        bool foundControl = false;
    };

    // Whether the latest lookup at the point found a control with its frame.
    bool foundControlAt(QPointF at) {
        std::lock_guard lock(lookupMutex_);
        for (auto it = lookups_.rbegin(); it != lookups_.rend(); ++it)
            if (std::abs(it->at.x() - at.x()) <= 1 && std::abs(it->at.y() - at.y()) <= 1) return it->foundControl;
        return false;
    }

    // The machine's services, with every lookup noted.
    CaptureCoordinator::Services observed(CaptureCoordinator::Services services) {
        services.inspect = [this, inspect = std::move(services.inspect)](
                               const std::vector<ModifierKey>& modifiers, QPointF at) {
            AccessibilitySnapshot snapshot = inspect(modifiers, at);
            std::lock_guard lock(lookupMutex_);
            lookups_.push_back({at, snapshot.context.elementRole && snapshot.elementGlobalRect});
            return snapshot;
        };
        return services;
    }

    std::mutex lookupMutex_;
    std::vector<Lookup> lookups_;
    // Last: its threads use the members above until it is gone.
    CaptureCoordinator coordinator_;
};

class X11GtkCapture : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(QFileInfo::exists(kZenity)) << "scripts/setup installs zenity";
        ASSERT_TRUE(QFileInfo::exists(kPython)) << "scripts/setup installs python3-gi";
        ASSERT_TRUE(AccessibilityBusStatus::setEnabled(true));
        ASSERT_TRUE(injector.available());
    }

    test::DisplayInputLock lock;
    XTestInjector injector;
};

TEST_F(X11GtkCapture, ClicksOnZenityDialogsAreDescribedAtOnce) {
    struct Dialog {
        QStringList arguments;
        QString title;
        QString first;
        QString second;
    };
    const Dialog dialogs[] = {
        {{"--question", "--title=Veltrana Question", "--text=Keep the changes?", "--ok-label=Yes",
          "--cancel-label=No"},
         "Veltrana Question",
         "Yes",
         "No"},
        {{"--entry", "--title=Veltrana Entry", "--text=Your name:", "--entry-text=Alice", "--ok-label=OK",
          "--cancel-label=Cancel"},
         "Veltrana Entry",
         "OK",
         "Cancel"},
        {{"--forms", "--title=Veltrana Sign In", "--text=Sign in", "--add-entry=User",
          "--add-password=Password", "--ok-label=OK", "--cancel-label=Cancel"},
         "Veltrana Sign In",
         "OK",
         "Cancel"},
    };
    Recording recording;
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.title.toStdString());
        Program zenity(kZenity, dialog.arguments);
        const auto first = waitForControl(zenity.pid(), QStringLiteral("push button"), dialog.first);
        const auto second = waitForControl(zenity.pid(), QStringLiteral("push button"), dialog.second);
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(waitUntilTopmostAt(zenity.pid(), first->center()));
        // Released above the buttons, inside the dialog: nothing is activated.
        const QPointF away(first->center().x(), std::min(first->top(), second->top()) - 12);
        for (int i = 0; i < 10; ++i) {
            const bool odd = i % 2 != 0;
            const CapturedStepPayload* payload =
                recording.press(injector, (odd ? *second : *first).center(), away);
            ASSERT_TRUE(payload) << "click " << i << " gave no payload";
            EXPECT_EQ(payload->context.elementRole, QStringLiteral("AXButton")) << i;
            EXPECT_EQ(payload->context.elementTitle, odd ? dialog.second : dialog.first) << i;
            EXPECT_EQ(payload->context.windowTitle, dialog.title) << i;
            EXPECT_TRUE(payload->context.elementRect) << i;
        }
        if (dialog.title != QStringLiteral("Veltrana Sign In")) continue;

        // The password field: typed into, then clicked again.
        const auto field = waitForControl(zenity.pid(), QStringLiteral("password text"), std::nullopt);
        ASSERT_TRUE(field);
        ASSERT_TRUE(recording.press(injector, field->center()));
        for (const char* key : {"h", "u", "n", "t", "e", "r", "2"}) {
            injector.keyDown(key);
            injector.keyUp(key);
        }
        const CapturedStepPayload* secure = recording.press(injector, field->center());
        ASSERT_TRUE(secure);
        EXPECT_TRUE(secure->context.isSecureField);
        EXPECT_TRUE(secure->context.secureFieldRect);
        EXPECT_EQ(secure->context.windowTitle, dialog.title);
        for (const auto& text :
             {secure->context.elementTitle, secure->context.elementDescription, secure->context.windowTitle,
              std::optional<QString>(secure->context.appName)})
            EXPECT_FALSE(text && text->contains(QStringLiteral("hunter"))) << text->toStdString();
    }
    EXPECT_EQ(recording.errors, 0);
    ASSERT_GE(recording.latenciesMs.size(), 30u);
    std::vector<double> sorted = recording.latenciesMs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double slowest = sorted.back();
    RecordProperty("median_click_ms", static_cast<int>(median));
    RecordProperty("slowest_click_ms", static_cast<int>(slowest));
    std::string all;
    for (double ms : recording.latenciesMs) all += std::to_string(static_cast<int>(ms)) + " ";
    EXPECT_LT(median, kMedianClickMs) << "press to payload, ms: " << all;
    EXPECT_LT(slowest, kSlowestClickMs) << "press to payload, ms: " << all;
}

// A tap on a dialog's button ends the dialog and its process a few
// milliseconds after the release: the button is still the one tapped.
TEST_F(X11GtkCapture, ATappedButtonThatEndsItsDialogIsStillTheButton) {
    Recording recording;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The dialog opens where the pointer rests since the last one.
        recording.forgetLookups();
        Program zenity(kZenity, {"--question", "--title=Veltrana Tap", "--text=Keep the changes?",
                                 "--ok-label=Yes", "--cancel-label=No"});
        const auto yes = waitForControl(zenity.pid(), QStringLiteral("push button"), QStringLiteral("Yes"));
        ASSERT_TRUE(yes);
        ASSERT_TRUE(waitUntilTopmostAt(zenity.pid(), yes->center()));
        const CapturedStepPayload* payload = recording.tap(injector, yes->center());
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->context.elementRole, QStringLiteral("AXButton"));
        EXPECT_EQ(payload->context.elementTitle, QStringLiteral("Yes"));
        EXPECT_EQ(payload->context.windowTitle, QStringLiteral("Veltrana Tap"));
        EXPECT_TRUE(payload->context.elementRect);
        ASSERT_TRUE(test::waitUntil([&] { return !zenity.running(); }, 10000)) << "the tap must answer the dialog";
    }
    EXPECT_EQ(recording.errors, 0);
}

TEST_F(X11GtkCapture, MenuItemsPopupItemsAndNotebookPagesAreTheControlsClicked) {
    Program probe(kPython,
                  {QStringLiteral(VELTRANA_GTK3_PROBE), QStringLiteral("420"), QStringLiteral("240")});
    const auto controls = probe.waitForGeometry(QStringLiteral("ready"));
    ASSERT_TRUE(controls);
    const QRectF file = controls->at(QStringLiteral("file"));
    const QRectF actions = controls->at(QStringLiteral("actions"));
    const QRectF text = controls->at(QStringLiteral("textview"));
    ASSERT_TRUE(waitUntilTopmostAt(probe.pid(), text.center()));
    // The probe registers on the accessibility bus a moment after it shows.
    ASSERT_TRUE(waitForControl(probe.pid(), QStringLiteral("text"), std::nullopt));

    Recording recording;
    // Each item held down, then tapped (15 ms, as on a touchpad): the item
    // closes its menu at the release.
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "pressed");
        const auto choose = [&](QPointF at) {
            return tap ? recording.tap(injector, at) : recording.press(injector, at);
        };
        // A menu of the menu bar, drawn over the button below it.
        ASSERT_TRUE(recording.press(injector, file.center()));
        const auto fileMenu = probe.waitForGeometry(QStringLiteral("menu"));
        ASSERT_TRUE(fileMenu);
        const QRectF recent = fileMenu->at(QStringLiteral("recent"));
        ASSERT_TRUE(recent.intersects(actions)) << "the menu item must lie over another control";
        const CapturedStepPayload* menuItem = choose(recent.center());
        ASSERT_TRUE(menuItem);
        EXPECT_EQ(menuItem->context.elementRole, QStringLiteral("AXMenuItem"));
        EXPECT_EQ(menuItem->context.elementTitle, QStringLiteral("Open Recent"));
        EXPECT_TRUE(menuItem->context.elementRect);

        // A popup menu, a window of its own over the notebook.
        ASSERT_TRUE(recording.press(injector, actions.center()));
        const auto popup = probe.waitForGeometry(QStringLiteral("menu"));
        ASSERT_TRUE(popup);
        const QRectF copyLink = popup->at(QStringLiteral("copylink"));
        const CapturedStepPayload* popupItem = choose(copyLink.center());
        ASSERT_TRUE(popupItem);
        EXPECT_EQ(popupItem->context.elementRole, QStringLiteral("AXMenuItem"));
        EXPECT_EQ(popupItem->context.elementTitle, QStringLiteral("Copy Link"));
        EXPECT_TRUE(popupItem->context.elementRect);
    }

    // Inside a notebook page: the text view, not the tab group.
    const CapturedStepPayload* page = recording.press(injector, text.center());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->context.elementRole, QStringLiteral("AXTextArea"));
    EXPECT_EQ(page->context.windowTitle, QStringLiteral("Veltrana GTK Probe"));
    EXPECT_EQ(recording.errors, 0);
}

// A click on the window's bare margin, where the program exposes no control:
// the click has no element, and its text names no control. While the
// program's popup menu is open (a window of its own, of another class), the
// program is still named after its main window's desktop entry.
TEST_F(X11GtkCapture, TheBareWindowIsNoControlAndAPopupDoesNotNameTheProgram) {
    // Read on the first lookup of an application, which comes below.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("applications")));
    {
        QFile entry(data.filePath(QStringLiteral("applications/org.veltrana.GtkProbe.desktop")));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Veltrana Probe App\nExec=veltrana-gtk-probe\n"
                    "StartupWMClass=veltrana-gtk-probe\n");
    }
    const QString app = QStringLiteral("Veltrana Probe App");
    Program probe(kPython,
                  {QStringLiteral(VELTRANA_GTK3_PROBE), QStringLiteral("420"), QStringLiteral("240")});
    const auto controls = probe.waitForGeometry(QStringLiteral("ready"));
    ASSERT_TRUE(controls);
    const QRectF window = controls->at(QStringLiteral("window"));
    const QRectF actions = controls->at(QStringLiteral("actions"));
    const QPointF bare(window.left() + 10, actions.center().y());
    ASSERT_LT(bare.x(), actions.left());
    ASSERT_TRUE(waitUntilTopmostAt(probe.pid(), bare));
    ASSERT_TRUE(waitForControl(probe.pid(), QStringLiteral("push button"), QStringLiteral("Actions")));

    Recording recording;
    const CapturedStepPayload* margin = recording.press(injector, bare);
    ASSERT_TRUE(margin);
    EXPECT_EQ(margin->context.appName, app);
    EXPECT_EQ(margin->context.windowTitle, QStringLiteral("Veltrana GTK Probe"));
    EXPECT_EQ(margin->context.elementRole, std::nullopt);
    EXPECT_EQ(margin->context.elementTitle, std::nullopt);
    EXPECT_EQ(margin->context.elementLabel(), std::nullopt);
    EXPECT_FALSE(margin->context.elementRect);
    EXPECT_FALSE(margin->chromiumAccessibilityOff);
    const GeneratedStepCopy copy =
        TemplateCopyProvider(SensitivePatternMatcher(SensitiveDetectionConfig::standard()))
            .makeCopy(margin->context, 1, CopyTone::sop, CopyLanguage::en);
    EXPECT_EQ(copy.title, QStringLiteral("Click the highlighted area in ") + app);

    // The popup menu lies above the main window, and is found first.
    ASSERT_TRUE(recording.press(injector, actions.center()));
    const auto popup = probe.waitForGeometry(QStringLiteral("menu"));
    ASSERT_TRUE(popup);
    X11WindowList windows;
    std::optional<PlatformWindowInfo> first;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            first.reset();
            for (const auto& w : windows.onScreenWindows())
                if (!first && w.ownerPID == probe.pid()) first = w;
            return first && first->layer == WindowLayer::popupMenu;
        },
        10000));
    EXPECT_NE(first->wmClassInstance, QStringLiteral("veltrana-gtk-probe"));
    const auto named = LinuxServices::inspection().applications->runningApplication(probe.pid());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->localizedName, app);
    EXPECT_EQ(named->bundleIdentifier, QStringLiteral("org.veltrana.GtkProbe"));
    const CapturedStepPayload* item = recording.press(injector, popup->at(QStringLiteral("rename")).center());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->context.elementTitle, QStringLiteral("Rename Page"));
    EXPECT_EQ(item->context.appName, app);
    EXPECT_EQ(recording.errors, 0);
}

// A Qt 5 text editor from Debian: its menu bar's menus are popup windows
// over the text area (and beyond the window), their items kept in the
// window's tree below the menu bar. A press on an item, held or a tap, is
// that item. Its context menu is not in the tree at all.
TEST_F(X11GtkCapture, QtMenuItemsPressedOrTappedAreTheItems) {
    ASSERT_TRUE(QFileInfo::exists(kFeatherPad)) << "scripts/setup installs featherpad";
    // Qt 5 joins the accessibility bus only when its registry runs already:
    // the lister starts it.
    controlsOf(0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString note = folder.filePath(QStringLiteral("note.txt"));
    {
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("First line of the note\nSecond line\n");
    }
    Program editor(kFeatherPad, {note});
    const auto edit = waitForControl(editor.pid(), QStringLiteral("menu item"), QStringLiteral("Edit"));
    const auto text = waitForControl(editor.pid(), QStringLiteral("text"), std::nullopt);
    ASSERT_TRUE(edit && text);
    ASSERT_TRUE(waitUntilTopmostAt(editor.pid(), edit->center()));

    struct Case {
        QString item;
        bool tap;
    };
    // "Select All" first: "Copy" needs a selection.
    const Case cases[] = {{"Select All", false}, {"Copy", true}, {"Select All", true}};
    Recording recording;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.item + (c.tap ? " tapped" : " pressed")).toStdString());
        // Qt opens the menu at the press; the release on its title keeps it open.
        const CapturedStepPayload* title = recording.press(injector, edit->center());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->context.elementRole, QStringLiteral("AXMenuBarItem"));
        EXPECT_EQ(title->context.elementTitle, QStringLiteral("Edit"));
        const auto item = waitForControl(editor.pid(), QStringLiteral("menu item"), c.item);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->intersects(*text)) << "the item must lie over the text area";
        const CapturedStepPayload* payload =
            c.tap ? recording.tap(injector, item->center()) : recording.press(injector, item->center());
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->context.elementRole, QStringLiteral("AXMenuItem"));
        EXPECT_EQ(payload->context.elementTitle, c.item);
        EXPECT_TRUE(payload->context.elementRect);
        EXPECT_EQ(payload->context.windowTitle, note);
        // Chosen: the menu closes.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                for (const Control& control : controlsOf(editor.pid()))
                    if (control.role == QStringLiteral("menu item") && control.name == c.item) return false;
                return true;
            },
            10000));
    }

    // The text's context menu, opened by the right press itself: a popup
    // window over the text area, outside any window of the accessibility
    // tree. A click in it is its item, in the program's window.
    const CapturedStepPayload* right = recording.press(injector, text->center(), std::nullopt, 3);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->context.elementRole, QStringLiteral("AXTextArea"));
    X11WindowList windows;
    std::optional<QRectF> menu;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const auto& window : windows.onScreenWindows())
                if (window.ownerPID == editor.pid() && window.layer == WindowLayer::popupMenu) menu = window.frame;
            return menu.has_value();
        },
        10000));
    ASSERT_TRUE(menu->intersects(*text)) << "the menu must lie over the text area";
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "pressed");
        // Undo, at the top, does nothing yet: the menu stays open.
        const QPointF undo(menu->center().x(), menu->top() + 14);
        const CapturedStepPayload* item = tap ? recording.tap(injector, undo) : recording.press(injector, undo);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->context.elementRole, QStringLiteral("AXMenuItem"));
        EXPECT_EQ(item->context.elementTitle, QStringLiteral("Undo"));
        EXPECT_TRUE(item->context.elementRect);
        EXPECT_EQ(item->context.windowTitle, note);
    }
    injector.keyDown("Escape");
    injector.keyUp("Escape");
    EXPECT_EQ(recording.errors, 0);
}

// Where the top-left corner of an X window lies on the screen.
std::optional<QPoint> screenOrigin(unsigned long xid) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    const bool ok =
        XTranslateCoordinates(display, xid, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0;
    XCloseDisplay(display);
    if (!ok) return std::nullopt;
    return QPoint(x, y);
}

TEST_F(X11GtkCapture, Gtk4ControlsAndMenuItemsAreFoundThoughTheToolkitGivesWindowCoordinates) {
    Program probe(kPython, {QStringLiteral(VELTRANA_GTK4_PROBE)});
    const auto xid = probe.waitForLine(QStringLiteral("xid "));
    ASSERT_TRUE(xid) << "scripts/setup installs gir1.2-gtk-4.0";
    const auto controls = probe.waitForGeometry(QStringLiteral("ready"));
    ASSERT_TRUE(controls);
    const auto origin = screenOrigin(xid->section(u' ', 1).toULong());
    ASSERT_TRUE(origin);
    // The window manager places the window; away from the screen's corner,
    // window and screen coordinates differ.
    ASSERT_GT(origin->x() + origin->y(), 0);
    const QRectF button = controls->at(QStringLiteral("button")).translated(*origin);
    const QRectF entry = controls->at(QStringLiteral("entry")).translated(*origin);
    ASSERT_TRUE(waitUntilTopmostAt(probe.pid(), button.center()));
    // GTK 4 marks only its windows as showing.
    ASSERT_TRUE(waitForControl(probe.pid(), QStringLiteral("frame"), QStringLiteral("Veltrana GTK4 Probe")));

    Recording recording;
    const CapturedStepPayload* pressed = recording.press(injector, button.center());
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->context.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(pressed->context.elementTitle, QStringLiteral("Press Me"));
    EXPECT_EQ(pressed->context.windowTitle, QStringLiteral("Veltrana GTK4 Probe"));
    // The element's frame is where the button is on the screen. (GTK 4.8
    // gives a control's content box, inside its padding.) The image's
    // position on the screen follows from the click.
    ASSERT_TRUE(pressed->context.elementRect);
    ASSERT_TRUE(pressed->clickPoint);
    const QSizeF image = pressed->image.size();
    const NormalizedRect& rect = *pressed->context.elementRect;
    const QPointF imageOrigin = button.center() - QPointF(pressed->clickPoint->x * image.width(),
                                                          pressed->clickPoint->y * image.height());
    const QRectF onScreen(imageOrigin + QPointF(rect.x * image.width(), rect.y * image.height()),
                          QSizeF(rect.width * image.width(), rect.height * image.height()));
    EXPECT_TRUE(button.adjusted(-1, -1, 1, 1).contains(onScreen))
        << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
    EXPECT_GE(onScreen.width(), 0.5 * button.width());
    EXPECT_GE(onScreen.height(), 0.5 * button.height());

    const CapturedStepPayload* typed = recording.press(injector, entry.center());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->context.elementRole, QStringLiteral("AXTextField"));

    // A menu button's menu: a popover in a popup window of its own, whose
    // items GTK 4 places as if the popover stood at the button's corner.
    const QRectF menuButton = controls->at(QStringLiteral("menubutton")).translated(*origin);
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "pressed");
        ASSERT_TRUE(recording.press(injector, menuButton.center()));
        const auto popup = probe.waitForLine(QStringLiteral("popup "));
        ASSERT_TRUE(popup);
        const auto items = probe.waitForGeometry(QStringLiteral("menu"));
        ASSERT_TRUE(items);
        const auto popupOrigin = screenOrigin(popup->section(u' ', 1).toULong());
        ASSERT_TRUE(popupOrigin);
        const QRectF rename = items->at(QStringLiteral("rename")).translated(*popupOrigin);
        const CapturedStepPayload* item =
            tap ? recording.tap(injector, rename.center()) : recording.press(injector, rename.center());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->context.elementRole, QStringLiteral("AXMenuItem"));
        EXPECT_EQ(item->context.elementTitle, QStringLiteral("Rename"));
        ASSERT_TRUE(item->context.elementRect);
        const QSizeF size = item->image.size();
        const NormalizedRect& r = *item->context.elementRect;
        const QPointF corner = rename.center() - QPointF(item->clickPoint->x * size.width(),
                                                         item->clickPoint->y * size.height());
        const QRectF found(corner + QPointF(r.x * size.width(), r.y * size.height()),
                           QSizeF(r.width * size.width(), r.height * size.height()));
        EXPECT_TRUE(rename.adjusted(-1, -1, 1, 1).contains(found))
            << found.x() << "," << found.y() << " " << found.width() << "x" << found.height();
    }
    EXPECT_EQ(recording.errors, 0);
}

TEST_F(X11GtkCapture, AWindowWithoutAccessibilityIsNamedThoughAnotherProgramHasTheFocus) {
    // A plain X window that never takes the focus, and a dialog that has it.
    Program plain(QStringLiteral(VELTRANA_COLOUR_WINDOW),
                  {"1000", "500", "400", "300", "3366CC", "VeltranaPlainWindow", "nofocus"});
    Program dialog(kZenity, {"--info", "--title=Veltrana Focus", "--text=Has the focus"});
    ASSERT_TRUE(waitForControl(dialog.pid(), QStringLiteral("push button"), QStringLiteral("OK")));
    X11WindowList windows;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto active = windows.activeWindow();
            return active && active->ownerPID == dialog.pid();
        },
        20000));
    const QPointF inside(1200, 650);
    ASSERT_TRUE(waitUntilTopmostAt(plain.pid(), inside));

    Recording recording;
    const CapturedStepPayload* payload = recording.press(injector, inside);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->context.appName, QStringLiteral("VeltranaPlainWindow"));
    EXPECT_EQ(payload->context.windowTitle, QStringLiteral("VeltranaPlainWindow"));
    EXPECT_FALSE(payload->context.elementRole);
    const auto active = windows.activeWindow();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ownerPID, dialog.pid()) << "the focus must not have moved";
}

}  // namespace
}  // namespace veltrana
