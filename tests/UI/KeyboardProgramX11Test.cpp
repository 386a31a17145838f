// The real program in English on a 1280 × 720 screen of its own (with a
// window manager), used with the keyboard alone: the window's frame fits the
// screen, the demo is loaded from the welcome page, the toolbar's ••• menu
// lists its items to the accessibility bus, Export is reached by Tab, and a
// card set in the dark theme is exported into a folder typed into the folder
// dialog; the files are then found on disk.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

// An X server of the given size with openbox on it, for one test.
class OwnScreen {
public:
    explicit OwnScreen(const QString& size) {
        server_.setProgram(QStringLiteral("Xvfb"));
        // The server writes the number it found free to our end of its stdout.
        server_.setArguments({"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp"});
        server_.start();
        if (!server_.waitForStarted(10000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!server_.canReadLine() && clock.elapsed() < 15000) server_.waitForReadyRead(200);
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty()) return;
        name_ = QLatin1Char(':') + number;

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name_);
        manager_.setProcessEnvironment(environment);
        manager_.setProgram(QStringLiteral("openbox"));
        manager_.setArguments({"--sm-disable"});
        manager_.start();
        display_.reset(XOpenDisplay(name_.toLatin1().constData()));
        if (!display_ ||
            !test::waitUntil([this] { return rootWindowProperty("_NET_SUPPORTING_WM_CHECK"); }, 10000))
            name_.clear();
    }
    ~OwnScreen() {
        display_.reset();
        for (QProcess* process : {&manager_, &server_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(2000);
        }
    }

    // ":N", or empty when the server or its manager did not start.
    const QString& name() const { return name_; }

    // The frame rectangle (decorations included) of the top-level window of
    // process `pid`, once the manager has framed it.
    std::optional<QRect> framedWindowOf(qint64 pid) const {
        Display* d = display_.get();
        for (Window window : cardinals<Window>(DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const auto pids = cardinals<long>(window, "_NET_WM_PID", XA_CARDINAL);
            const auto frame = cardinals<long>(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
            if (pids.size() != 1 || pids[0] != pid || frame.size() != 4) continue;
            XWindowAttributes attributes;
            int x = 0, y = 0;
            Window child = 0;
            if (!XGetWindowAttributes(d, window, &attributes) ||
                !XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child))
                return std::nullopt;
            return QRect(x - int(frame[0]), y - int(frame[2]), attributes.width + int(frame[0] + frame[1]),
                         attributes.height + int(frame[2] + frame[3]));
        }
        return std::nullopt;
    }

private:
    bool rootWindowProperty(const char* name) const {
        return !cardinals<Window>(DefaultRootWindow(display_.get()), name, XA_WINDOW).empty();
    }
    template <typename T>
    std::vector<T> cardinals(Window window, const char* property, Atom type) const {
        Display* d = display_.get();
        std::vector<T> values;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 4096, False, type, &actual,
                               &format, &count, &after, &data) == Success &&
            data != nullptr) {
            const auto* items = reinterpret_cast<const T*>(data);
            values.assign(items, items + count);
            XFree(data);
        }
        return values;
    }

    QProcess server_;
    QProcess manager_;
    QString name_;
    std::unique_ptr<Display, int (*)(Display*)> display_{nullptr, XCloseDisplay};
};

using Match = std::function<bool(const AtspiDriver::Element&)>;

Match named(const QString& name) {
    return [name](const AtspiDriver::Element& e) { return e.name == name; };
}

QString describe(const std::optional<AtspiDriver::Element>& e) {
    return e ? QStringLiteral("%1 '%2'").arg(e->role, e->name) : QStringLiteral("nothing");
}

// Presses `key` until the focused element matches, at most `presses` times;
// after each press it waits for the focus to move, so that no stop is
// skipped by reading the focus too early.
bool moveFocusTo(AtspiDriver& driver, const Match& match, const QString& key = QStringLiteral("Tab"),
                 int presses = 80) {
    std::optional<AtspiDriver::Element> current = driver.focused();
    QStringList visited;
    for (int i = 0;; ++i) {
        if (current && match(*current)) return true;
        visited << describe(current);
        if (i == presses) {
            ADD_FAILURE() << "not reached with " << key.toStdString() << "; the focus went "
                          << visited.join(" > ").toStdString();
            return false;
        }
        const auto before = current;
        if (!AtspiDriver::pressKeys(key)) return false;
        test::waitUntil(
            [&] {
                current = driver.focused();
                return current && (!before || current->name != before->name ||
                                   current->extents != before->extents || current->role != before->role);
            },
            1500);
    }
}

// Picks `target` in a group of exclusive choices named `choices`: Tab into
// the group (it may take only its chosen one as a stop), the arrow towards
// the target until it has the focus, Space to choose it.
bool chooseInGroup(AtspiDriver& driver, const QStringList& choices, const QString& target) {
    if (!moveFocusTo(
            driver, [&](const AtspiDriver::Element& e) { return choices.contains(e.name); },
            QStringLiteral("Tab"), 30))
        return false;
    const auto from = driver.focused();
    const auto to = driver.waitFor(QString(), target, 5000);
    if (!from || !to) return false;
    const QPoint step = to->extents.center() - from->extents.center();
    const char* arrow = std::abs(step.x()) > std::abs(step.y()) ? (step.x() > 0 ? "Right" : "Left")
                                                                : (step.y() > 0 ? "Down" : "Up");
    return moveFocusTo(driver, named(target), QString::fromLatin1(arrow), int(choices.size())) &&
           AtspiDriver::pressKeys(QStringLiteral("space"));
}

TEST(KeyboardProgram, ExportsACardSetWithTheKeyboardAloneOnA1280x720Screen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    OwnScreen screen(QStringLiteral("1280x720"));
    ASSERT_FALSE(screen.name().isEmpty()) << "no Xvfb with a window manager";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath("exports");
    ASSERT_TRUE(QDir().mkpath(folder));

    RunningProgram program(VELTRANA_EXECUTABLE, home, [&](QProcessEnvironment& environment) {
        environment.insert("DISPLAY", screen.name());
        environment.insert("LANGUAGE", "en");
        environment.insert("LANG", "en_US.UTF-8");
    });
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    AtspiDriver::setInputDisplay(screen.name());
    struct ResetInput {
        ~ResetInput() { AtspiDriver::setInputDisplay(QString()); }
    } resetInput;

    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("See a 3-Step Demo"), 30000))
        << driver.describeTree().toStdString();

    // The frame, title bar and borders included, lies on the screen.
    std::optional<QRect> frame;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (frame = screen.framedWindowOf(program.process.processId())).has_value(); }, 10000));
    EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(*frame))
        << "frame " << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();

    // The demo, from the welcome page.
    ASSERT_TRUE(moveFocusTo(driver, named(QStringLiteral("See a 3-Step Demo"))));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("space")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("label"), QStringLiteral("3 steps"), 20000))
        << driver.describeTree().toStdString();

    // The ••• menu (reached backwards from the step list, the toolbar being
    // behind it) opens with Down and shows its items on the bus; Escape
    // closes it.
    const QString more = QStringLiteral("Preferences, permissions, tour and feedback");
    ASSERT_TRUE(moveFocusTo(driver, named(more), QStringLiteral("shift+Tab")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Down")));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("menu item"), QStringLiteral("Send Feedback…"), 5000))
        << driver.describeTree().toStdString();
    // Opened by key, it highlights its first item: the focus is in the menu
    // (on it or its item), no longer on the button.
    std::optional<AtspiDriver::Element> item;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            item = driver.focused();
            return item &&
                   (item->role == QStringLiteral("menu item") || item->role == QStringLiteral("popup menu"));
        },
        5000))
        << "the focus is on " << describe(item).toStdString();
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return driver.findAll(QStringLiteral("menu item"), QStringLiteral("Send Feedback…")).empty(); },
        5000));

    // Export, the next stops on, by Tab and Return.
    ASSERT_TRUE(moveFocusTo(driver, named(QStringLiteral("Export")), QStringLiteral("Tab"), 3));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(driver.waitFor(QString(), QStringLiteral("Export Tutorial"), 10000))
        << driver.describeTree().toStdString();

    // The card set, then the dark theme: Tab into each group, arrows within it.
    const QStringList formats = {"Markdown (.md + images)", "Single-File HTML Page",
                                 "High-Resolution Paged PDF", "Xiaohongshu HD Long Image (PNG)",
                                 "Xiaohongshu 3:4 Card Set (PNG)"};
    ASSERT_TRUE(chooseInGroup(driver, formats, QStringLiteral("Xiaohongshu 3:4 Card Set (PNG)")));
    ASSERT_TRUE(chooseInGroup(driver, {"Warm Editorial", "Crisp Minimal", "Midnight Tech"},
                              QStringLiteral("Midnight Tech")));
    const auto dark = driver.waitFor(QString(), QStringLiteral("Midnight Tech"), 5000);
    ASSERT_TRUE(dark);
    EXPECT_TRUE(test::waitUntil([&] { return AtspiDriver::isChecked(*dark); }, 3000));

    // The folder dialog: the folder typed, then Return (again, should the
    // first one only close the completion list).
    ASSERT_TRUE(
        moveFocusTo(driver, named(QStringLiteral("Choose Folder and Export")), QStringLiteral("Tab"), 30));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("space")));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto field = driver.focused();
            return field && field->role == QStringLiteral("text");
        },
        10000))
        << "no folder field: " << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::typeText(folder));
    QThread::msleep(300);
    const auto fieldShows = [&] {
        const auto field = driver.focused();
        return field && field->role == QStringLiteral("text");
    };
    for (int i = 0; i < 3 && fieldShows(); ++i) {
        ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
        test::waitUntil([&] { return !fieldShows(); }, 1500);
    }
    // The cards go into a folder of their own inside: the cover and one a step.
    const auto cardsWritten = [&] {
        int count = 0;
        QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    };
    EXPECT_TRUE(test::waitUntil([&] { return cardsWritten() == 4; }, 30000))
        << cardsWritten() << " cards in " << folder.toStdString();

    // The focus comes back to the sheet's export button once the export is
    // done, and Tab still moves it; Escape closes the sheet and the focus is
    // back on the toolbar's "Export" that opened it.
    const auto focusIs = [&](const QString& name) {
        std::optional<AtspiDriver::Element> focus;
        const bool there = test::waitUntil(
            [&] {
                focus = driver.focused();
                return focus && focus->name == name && !focus->extents.isEmpty();
            },
            15000);
        if (!there) ADD_FAILURE() << "the focus is on " << describe(focus).toStdString();
        return there;
    };
    EXPECT_TRUE(focusIs(QStringLiteral("Choose Folder and Export")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("shift+Tab")));
    EXPECT_TRUE(focusIs(QStringLiteral("Cancel")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(focusIs(QStringLiteral("Export")));
}

}  // namespace
}  // namespace veltrana
