// Runs against the real display, window manager and accessibility bus: a
// probe application in a child process shows known controls, and the window
// list, the desktop entries and AT-SPI must describe them.
#include "CaptureEngine/AccessibilityInspector.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/Accessibility/AtspiAccessibilityService.h"
#include "Platform/Windows/DesktopApplicationDirectory.h"
#include "Platform/Windows/X11WindowList.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>

namespace veltrana {
namespace {

const QString kProbeTitle = QStringLiteral("Veltrana Probe Window");
const QString kProbeName = QStringLiteral("Veltrana Probe");
const QString kProbeId = QStringLiteral("org.veltrana.AccessibilityProbe");

// Forwards to the real service and records every request.
class RecordingService final : public AccessibilityService {
public:
    explicit RecordingService(std::shared_ptr<AccessibilityService> inner) : inner_(std::move(inner)) {}
    QStringList requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    bool isTrusted() const override { return inner_->isTrusted(); }
    bool requestTrust() override { return inner_->requestTrust(); }
    void ensureMessagingTimeout(float seconds) override { inner_->ensureMessagingTimeout(seconds); }
    std::optional<AccessibilityElementRef> elementAtPosition(qint32 pid, QPointF point) override {
        record(QStringLiteral("hit %1").arg(pid));
        return inner_->elementAtPosition(pid, point);
    }
    std::optional<qint32> processIdentifier(const AccessibilityElementRef& element) override {
        record(QStringLiteral("pid"));
        return inner_->processIdentifier(element);
    }
    std::optional<AccessibilityValue> attributeValue(const AccessibilityElementRef& element,
                                                     const QString& attribute) override {
        record(attribute);
        return inner_->attributeValue(element, attribute);
    }

private:
    void record(const QString& entry) {
        std::lock_guard lock(mutex_);
        requests_ << entry;
    }
    std::shared_ptr<AccessibilityService> inner_;
    mutable std::mutex mutex_;
    QStringList requests_;
};

// One probe process; stopped and killed on destruction.
class Probe {
public:
    explicit Probe(const QStringList& arguments, const QString& display = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(VELTRANA_ACCESSIBILITY_PROBE), arguments);
    }
    ~Probe() {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Reads the reported rectangles; false when the probe did not get ready.
    bool waitReady() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (line == QLatin1String("ready")) return true;
                const QStringList parts = line.split(u' ');
                if (parts.size() == 5) {
                    rects[parts[0]] = QRectF(parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble(),
                                             parts[4].toDouble());
                }
            }
            if (process_.state() == QProcess::NotRunning) return false;
            process_.waitForReadyRead(100);
        }
        return false;
    }
    qint32 pid() const { return static_cast<qint32>(process_.processId()); }

    QMap<QString, QRectF> rects;

private:
    QProcess process_;
};

bool near(const QRectF& a, const QRectF& b, double tolerance = 2.0) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

std::string describe(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

class AccessibilityX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The trust check and its request.
        ASSERT_TRUE(AccessibilityBusStatus::isReachable());
        service = std::make_shared<AtspiAccessibilityService>();
        ASSERT_TRUE(service->requestTrust());
        ASSERT_TRUE(service->isTrusted());
        ASSERT_TRUE(service->isAvailable());

        dataDir = new QTemporaryDir;
        const QString path =
            QDir(dataDir->path()).filePath(QStringLiteral("applications/") + kProbeId + ".desktop");
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 controls 0 0\n")
                       .arg(kProbeName, QStringLiteral(VELTRANA_ACCESSIBILITY_PROBE))
                       .toUtf8());
        file.close();

        windows = std::make_shared<X11WindowList>();
        ASSERT_TRUE(windows->isConnected());
        applications = std::make_shared<DesktopApplicationDirectory>(
            windows, std::make_shared<DesktopEntryIndex>(QStringList{dataDir->path()}));

        probe = new Probe({QStringLiteral("controls"), QStringLiteral("300"), QStringLiteral("200")});
        ASSERT_TRUE(probe->waitReady());
    }
    static void TearDownTestSuite() {
        delete probe;
        probe = nullptr;
        delete dataDir;
        dataDir = nullptr;
        windows.reset();
        applications.reset();
    }

    AccessibilityInspector inspector(std::shared_ptr<AccessibilityService> accessibility = service) const {
        return AccessibilityInspector(windows, applications, std::move(accessibility),
                                      static_cast<qint32>(QCoreApplication::applicationPid()));
    }

    // The probe registers on the accessibility bus a moment after it shows:
    // inspect until the wanted role appears.
    AccessibilitySnapshot inspectUntilRole(QPointF point, const QString& role) const {
        AccessibilitySnapshot snapshot;
        const auto insp = inspector();
        test::waitUntil(
            [&] {
                snapshot = insp.inspect({}, point);
                return snapshot.context.elementRole == role;
            },
            15000);
        return snapshot;
    }

    static inline std::shared_ptr<AtspiAccessibilityService> service;
    static inline std::shared_ptr<X11WindowList> windows;
    static inline std::shared_ptr<DesktopApplicationDirectory> applications;
    static inline QTemporaryDir* dataDir = nullptr;
    static inline Probe* probe = nullptr;
};

TEST_F(AccessibilityX11, WindowListShowsTheProbeWithProcessNameAndFrame) {
    std::optional<PlatformWindowInfo> found;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const auto& w : windows->onScreenWindows()) {
            if (w.ownerPID == probe->pid()) found = w;
        }
        return found.has_value();
    }));
    EXPECT_EQ(found->title, kProbeTitle);
    EXPECT_FALSE(found->ownerName.isEmpty());
    EXPECT_EQ(found->layer, 0);
    EXPECT_DOUBLE_EQ(found->alpha, 1.0);
    // The frame includes the manager's decorations around the client area.
    EXPECT_TRUE(near(found->frame, probe->rects["frame"]))
        << describe(found->frame) << " vs " << describe(probe->rects["frame"]);
    EXPECT_TRUE(found->frame.contains(probe->rects["client"]));
    EXPECT_GT(found->frame.height(), probe->rects["client"].height());

    // The inspector's own view of the list, and the topmost owner at the button.
    const auto descriptors = inspector().listOnScreenWindows();
    EXPECT_EQ(AccessibilityInspector::topmostWindowOwnerPID(descriptors, probe->rects["save"].center()),
              probe->pid());

    const auto displays = windows->displays();
    ASSERT_FALSE(displays.empty());
    EXPECT_TRUE(displays.front().isPrimary);
    EXPECT_EQ(displays.front().frame, QRectF(0, 0, 1600, 1000));

    // The new window has the focus, so the probe is the frontmost application.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto front = applications->frontmostApplication();
        return front && front->processIdentifier == probe->pid();
    }));
    EXPECT_EQ(applications->frontmostApplication()->localizedName, kProbeName);
}

TEST_F(AccessibilityX11, ButtonIsFoundAtItsCentre) {
    const QRectF button = probe->rects["save"];
    const auto snapshot = inspectUntilRole(button.center(), QStringLiteral("AXButton"));
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(snapshot.context.elementTitle, QStringLiteral("Save"));
    EXPECT_EQ(snapshot.context.appName, kProbeName);
    EXPECT_EQ(snapshot.context.appBundleIdentifier, kProbeId);
    EXPECT_EQ(snapshot.context.windowTitle, kProbeTitle);
    EXPECT_FALSE(snapshot.context.isSecureField);
    ASSERT_TRUE(snapshot.elementGlobalRect);
    EXPECT_TRUE(near(*snapshot.elementGlobalRect, button))
        << describe(*snapshot.elementGlobalRect) << " vs " << describe(button);
}

TEST_F(AccessibilityX11, PasswordFieldIsSecureAndItsValueIsNotRead) {
    const QRectF field = probe->rects["password"];
    inspectUntilRole(field.center(), QStringLiteral("AXTextField"));
    auto recording = std::make_shared<RecordingService>(service);
    const auto snapshot = inspector(recording).inspect({ModifierKey::shift}, field.center());
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXTextField"));
    EXPECT_EQ(snapshot.context.elementSubrole, QStringLiteral("AXSecureTextField"));
    EXPECT_TRUE(snapshot.context.isSecureField);
    ASSERT_TRUE(snapshot.elementGlobalRect);
    EXPECT_TRUE(near(*snapshot.elementGlobalRect, field));
    EXPECT_EQ(snapshot.secureFieldGlobalRect, snapshot.elementGlobalRect);
    EXPECT_FALSE(recording->requests().contains(QStringLiteral("AXValue")))
        << recording->requests().join(u' ').toStdString();
    EXPECT_NE(snapshot.context.elementDescription, QStringLiteral("hunter2"));
    EXPECT_NE(snapshot.context.elementTitle, QStringLiteral("hunter2"));
    // Even asked directly, the service does not give a password field's value.
    const auto hit = service->elementAtPosition(probe->pid(), field.center());
    ASSERT_TRUE(hit);
    EXPECT_FALSE(service->attributeValue(*hit, QStringLiteral("AXValue")));
}

TEST_F(AccessibilityX11, LabelInsideButtonDescribesTheButton) {
    const QRectF button = probe->rects["labelled"];
    const auto snapshot = inspectUntilRole(button.center(), QStringLiteral("AXButton"));
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(snapshot.context.elementLabel(), QStringLiteral("Open Settings"));
    ASSERT_TRUE(snapshot.elementGlobalRect);
    EXPECT_TRUE(near(*snapshot.elementGlobalRect, button));
}

TEST_F(AccessibilityX11, DesktopPointGivesFallbackSnapshot) {
    const QPointF desktop(1590, 990);
    ASSERT_FALSE(probe->rects["frame"].contains(desktop));
    const auto insp = inspector();
    const auto snapshot = insp.inspect({ModifierKey::control}, desktop);
    EXPECT_EQ(snapshot, insp.fallbackSnapshot({ModifierKey::control}, insp.ownPID()));
    EXPECT_FALSE(snapshot.context.elementRole);
}

TEST_F(AccessibilityX11, OwnWindowGivesFallbackWithoutAccessibilityRequests) {
    QWidget own;
    own.setWindowTitle(QStringLiteral("Own Window"));
    own.move(950, 100);
    own.resize(300, 200);
    own.show();
    ASSERT_TRUE(test::waitUntil([&] { return own.windowHandle() && own.windowHandle()->isExposed(); }));
    const QPointF centre = QRectF(own.mapToGlobal(QPoint(0, 0)), own.size()).center();
    const auto ownPid = static_cast<qint32>(QCoreApplication::applicationPid());
    ASSERT_TRUE(test::waitUntil([&] {
        return AccessibilityInspector::topmostWindowOwnerPID(inspector().listOnScreenWindows(), centre) ==
               ownPid;
    }));
    auto recording = std::make_shared<RecordingService>(service);
    const auto insp = inspector(recording);
    const auto snapshot = insp.inspect({}, centre);
    EXPECT_TRUE(recording->requests().isEmpty()) << recording->requests().join(u' ').toStdString();
    EXPECT_EQ(snapshot, insp.fallbackSnapshot({}, ownPid));
}

TEST_F(AccessibilityX11, StoppedApplicationCostsAboutOneSecondThenNextCandidateAnswers) {
    const QRectF button = probe->rects["save"];
    inspectUntilRole(button.center(), QStringLiteral("AXButton"));

    // A second application covers the probe and then stops answering.
    const QRectF frame = probe->rects["frame"];
    Probe cover({QStringLiteral("cover"), QString::number(frame.x()), QString::number(frame.y()),
                 QString::number(frame.width() + 200), QString::number(frame.height())});
    ASSERT_TRUE(cover.waitReady());
    const QPointF coverOnly(cover.rects["label"].right() - 20, cover.rects["label"].center().y());
    ASSERT_TRUE(test::waitUntil([&] {
        const auto list = inspector().listOnScreenWindows();
        return AccessibilityInspector::topmostWindowOwnerPID(list, button.center()) == cover.pid() &&
               AccessibilityInspector::topmostWindowOwnerPID(list, coverOnly) == cover.pid();
    }));
    // It answers while it runs (so it is registered and will be asked) ...
    const auto answered = inspectUntilRole(coverOnly, QStringLiteral("AXStaticText"));
    ASSERT_EQ(answered.context.elementRole, QStringLiteral("AXStaticText"));

    // ... then stops.
    ASSERT_EQ(::kill(cover.pid(), SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    const auto snapshot = inspector().inspect({}, button.center());
    const auto elapsed = timer.elapsed();
    ::kill(cover.pid(), SIGCONT);
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(snapshot.context.elementTitle, QStringLiteral("Save"));
    EXPECT_GE(elapsed, 800);  // the stopped application was asked first
    EXPECT_LE(elapsed, 2500);
}

// Without a window manager there is no EWMH list: the stacking comes from the
// window tree, and frames have no decorations.
TEST(X11WindowListWithoutManager, StacksWindowsFromTheWindowTree) {
    QProcess server;
    server.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    QString number;
    QElapsedTimer timer;
    timer.start();
    while (number.isEmpty() && timer.elapsed() < 10000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(100);
        number = QString::fromUtf8(server.readAllStandardOutput()).trimmed();
    }
    ASSERT_FALSE(number.isEmpty());
    const QString display = QStringLiteral(":") + number;
    {
        Probe below({QStringLiteral("cover"), QStringLiteral("10"), QStringLiteral("20"),
                     QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("noframe")},
                    display);
        ASSERT_TRUE(below.waitReady());
        Probe above({QStringLiteral("cover"), QStringLiteral("100"), QStringLiteral("50"),
                     QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("noframe")},
                    display);
        ASSERT_TRUE(above.waitReady());

        X11WindowList list(display.toLocal8Bit());
        ASSERT_TRUE(list.isConnected());
        std::vector<PlatformWindowInfo> probes;
        ASSERT_TRUE(test::waitUntil([&] {
            probes.clear();
            for (const auto& w : list.onScreenWindows()) {
                if (w.ownerPID == below.pid() || w.ownerPID == above.pid()) probes.push_back(w);
            }
            return probes.size() == 2;
        }));
        EXPECT_EQ(probes[0].ownerPID, above.pid());  // front to back
        EXPECT_EQ(probes[1].ownerPID, below.pid());
        EXPECT_EQ(probes[0].frame, QRectF(100, 50, 300, 200));
        EXPECT_EQ(probes[1].frame, QRectF(10, 20, 300, 200));
        EXPECT_EQ(probes[0].title, QStringLiteral("Probe Cover"));
        EXPECT_FALSE(list.activeWindow());
        const auto displays = list.displays();
        ASSERT_FALSE(displays.empty());
        EXPECT_EQ(displays.front().frame, QRectF(0, 0, 800, 600));
    }
    server.terminate();
    server.waitForFinished(5000);
}

}  // namespace
}  // namespace veltrana
