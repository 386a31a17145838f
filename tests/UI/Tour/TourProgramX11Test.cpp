// The real program's first launch on a fresh home, in Chinese, driven as a
// user would: the tour's prompt, "进入交互演示" clicked, each lit region
// checked on a screenshot against the region's accessible extents (its ring,
// the dimming around it against the undimmed window at the end), a window
// resize during the canvas step, "开始使用", the seen key on disk, and no
// prompt at the next start. The overlay's paint times during the glides and
// the revisions per resize are read from its measurement file and printed.
#include "AtspiDriver.h"
#include "ProgramTestSupport.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "X11ScreenGrab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

using test::xdotool;

// The element named `name` that holds (`card`) or does not hold the card's
// forward button: the card is named by its step's title, and so may be the
// region it points at.
std::optional<AtspiDriver::Element> named(AtspiDriver& driver, const QString& name, bool card,
                                          int timeoutMs) {
    std::optional<AtspiDriver::Element> found;
    test::waitUntil(
        [&] {
            std::vector<AtspiDriver::Element> forward =
                driver.findAll(QStringLiteral("push button"), QStringLiteral("下一步"));
            for (auto& b : driver.findAll(QStringLiteral("push button"), QStringLiteral("开始使用")))
                forward.push_back(b);
            const std::vector<AtspiDriver::Element> all = driver.findAll(QString(), name);
            // The cards: elements of that name around a forward button. A
            // region is none of them and lies outside them (the card's own
            // title label bears the region's name too).
            std::vector<QRect> cards;
            for (const AtspiDriver::Element& e : all)
                if (std::any_of(forward.begin(), forward.end(),
                                [&](const auto& b) { return e.extents.contains(b.extents); }))
                    cards.push_back(e.extents);
            for (const AtspiDriver::Element& e : all) {
                if (e.extents.isEmpty()) continue;
                const bool holds = std::any_of(forward.begin(), forward.end(),
                                               [&](const auto& b) { return e.extents.contains(b.extents); });
                const bool inCard = std::any_of(cards.begin(), cards.end(),
                                                [&](const QRect& c) { return c.contains(e.extents); });
                if (holds == card && (card || !inCard)) {
                    found = e;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where along a scan from `from` towards `to` (inclusive) the first pixel of
// `accent` lies; -1 when none.
int firstAccent(const QImage& image, QPoint from, QPoint to, QRgb accent) {
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        if (image.rect().contains(p) && near(image.pixel(p), accent, 70))
            return p.x() * std::abs(step.x()) + p.y() * std::abs(step.y());
        if (p == to) return -1;
    }
}

// The ring's outer edge on each side of `spot` (image coordinates) lies
// within 2 pixels of the spot's edge. A side covered by the card is skipped.
void expectRingAround(const QImage& image, const QRect& spot, const QRect& card, QRgb accent) {
    const auto sample = [&](int along, bool vertical) {
        // A point along a side, away from the card.
        for (const double f : {0.5, 0.25, 0.75, 0.1, 0.9}) {
            const int v = vertical ? spot.top() + static_cast<int>(f * spot.height())
                                   : spot.left() + static_cast<int>(f * spot.width());
            const QPoint p = vertical ? QPoint(along, v) : QPoint(v, along);
            if (!card.adjusted(-40, -40, 40, 40).contains(p)) return std::optional<int>(v);
        }
        return std::optional<int>();
    };
    struct Side {
        const char* name;
        bool vertical;
        int edge;  // the spot's outer edge
        int outward;
    };
    const Side sides[] = {{"left", true, spot.left(), -1},
                          {"right", true, spot.right(), 1},
                          {"top", false, spot.top(), -1},
                          {"bottom", false, spot.bottom(), 1}};
    int checked = 0;
    for (const Side& s : sides) {
        if (s.edge <= 1 || (s.vertical ? s.edge >= image.width() - 2 : s.edge >= image.height() - 2))
            continue;
        const std::optional<int> v = sample(s.edge, s.vertical);
        if (!v) continue;
        // From 6 outside inwards: the first accent pixel is the ring's edge.
        const int start = s.edge + 6 * s.outward, end = s.edge - 6 * s.outward;
        const QPoint from = s.vertical ? QPoint(start, *v) : QPoint(*v, start);
        const QPoint to = s.vertical ? QPoint(end, *v) : QPoint(*v, end);
        const int found = firstAccent(image, from, to, accent);
        ++checked;
        EXPECT_NE(found, -1) << s.name << " side: no ring";
        if (found != -1) {
            EXPECT_LE(std::abs(found - s.edge), 2)
                << s.name << " ring at " << found << ", spot edge " << s.edge;
        }
    }
    EXPECT_GE(checked, 2);
}

// The region's extents grown by the step's padding, kept 4 inside the window.
QRect spotOf(const QRect& region, int padding, const QRect& window) {
    const QRect grown = region.adjusted(-padding, -padding, padding, padding);
    const QRect clipped = grown.intersected(window.adjusted(4, 4, -4, -4));
    return clipped.isEmpty() ? grown : clipped;
}

struct Metrics {
    std::vector<double> glidePaints;
    qint64 pixels = 0;
    int resizes = 0, revisions = 0;
};

Metrics readMetrics(const QString& path, qint64 from) {
    Metrics m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return m;
    f.seek(from);
    const QByteArray prefix = "veltrana.tour.overlay: ";
    for (const QByteArray& raw : f.readAll().split('\n')) {
        if (!raw.startsWith(prefix)) continue;
        const QList<QByteArray> parts = raw.mid(prefix.size()).trimmed().split(' ');
        if (parts.isEmpty() || parts[0].isEmpty()) continue;
        if (parts[0] == "paint" && parts.size() >= 4 && parts[2] == "glide") {
            m.glidePaints.push_back(parts[1].toDouble());
            m.pixels = std::max(m.pixels, parts[3].toLongLong());
        } else if (parts[0] == "resize") {
            ++m.resizes;
        } else if (parts[0] == "revision") {
            ++m.revisions;
        }
    }
    return m;
}

TEST(TourProgram, FirstLaunchTourOverTheRealWindow) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The overlay's paints, resizes and revisions, from its debug lines.
    const QString metrics = home.filePath("tour-metrics.txt");
    const QString settingsPath = home.filePath("config/Veltrana/com.veltrana.Veltrana.json");
    {
        RunningProgram program(
            VELTRANA_EXECUTABLE, home,
            [](QProcessEnvironment& environment) {
                environment.insert("QT_LOGGING_RULES", "veltrana.tour.overlay.debug=true");
                environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
                environment.insert("QT_FORCE_STDERR_LOGGING", "1");
            },
            /*firstLaunch=*/true, metrics);
        ASSERT_TRUE(program.process.waitForStarted(10000));
        AtspiDriver driver(program.process.processId());

        const auto enter =
            driver.waitFor(QStringLiteral("push button"), QStringLiteral("进入交互演示"), 30000);
        ASSERT_TRUE(enter) << "no prompt at first launch\n" << driver.describeTree().toStdString();
        // The window at the display's full size (the paint times are measured there).
        QString windowId;
        ASSERT_TRUE(xdotool(
            {"search", "--pid", QString::number(program.process.processId()), "--onlyvisible", "--name", "."},
            &windowId));
        windowId = windowId.section(QLatin1Char('\n'), -1);
        QString screen;
        ASSERT_TRUE(xdotool({"getdisplaygeometry"}, &screen));
        // As large as the display allows with the manager's frame around it.
        const QRect display(0, 0, screen.section(' ', 0, 0).toInt(), screen.section(' ', 1, 1).toInt());
        xdotool({"windowmove", windowId, "0", "0"});
        xdotool({"windowsize", windowId, QString::number(display.width() - 20),
                 QString::number(display.height() - 60)});
        QThread::msleep(800);
        const auto overlayElement = driver.waitFor(QString(), QStringLiteral("交互界面演示"), 10000);
        ASSERT_TRUE(overlayElement);
        QRect window = *AtspiDriver::extentsOf(*overlayElement);
        test::saveArtifact(test::grabScreenRect(window.intersected(display)), "ui-tour-program",
                           QStringLiteral("0-prompt"));

        ASSERT_TRUE(AtspiDriver::clickCentre(*enter));

        struct StepCase {
            const char* title;
            const char* region;  // accessible name of the lit region; none for the last step
            int padding;
        };
        const StepCase steps[] = {
            {"步骤大纲与教程标题", "步骤大纲与教程标题", 2}, {"当前步骤标题与说明", "stepHeader", 4},
            {"交互画布与自动红框", "第 1 步截图", 6},        {"画布标注工具栏", "画布标注工具栏", 8},
            {"右侧上下文属性栏", "右侧上下文属性栏", 2},     {"顶部录制、批量处理与导出", nullptr, 0},
        };
        Metrics resizeFigures;
        struct LitShot {
            std::string title;
            QImage image;
            QRect spot, card;
        };
        std::vector<LitShot> afterResize;  // compared with the undimmed window at the end
        bool resized = false;
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            const StepCase& s = steps[i];
            SCOPED_TRACE(s.title);
            const auto card = named(driver, QString::fromUtf8(s.title), true, 15000);
            ASSERT_TRUE(card) << "no card\n" << driver.describeTree().toStdString();
            QThread::msleep(600);  // the glide and the fade
            const bool last = i + 1 == std::size(steps);
            const auto forward = [&]() -> std::optional<AtspiDriver::Element> {
                const QRect cardRect = *AtspiDriver::extentsOf(*card);
                for (const auto& b :
                     driver.findAll(QStringLiteral("push button"),
                                    last ? QStringLiteral("开始使用") : QStringLiteral("下一步")))
                    if (cardRect.contains(b.extents)) return b;
                return std::nullopt;
            };
            ASSERT_TRUE(forward()) << driver.describeTree().toStdString();
            const auto check = [&](const QString& name) {
                const auto next = forward();
                ASSERT_TRUE(next) << driver.describeTree().toStdString();
                const QRect nextRect = *AtspiDriver::extentsOf(*next);
                window = *AtspiDriver::extentsOf(*overlayElement);
                const QRect shotRect = window.intersected(display);
                const QImage shot = test::grabScreenRect(shotRect);
                ASSERT_FALSE(shot.isNull());
                test::saveArtifact(shot, "ui-tour-program", QStringLiteral("%1-%2").arg(i + 1).arg(name));
                if (!s.region) return;
                const auto region = named(driver, QString::fromUtf8(s.region), false, 10000);
                ASSERT_TRUE(region) << driver.describeTree().toStdString();
                const QRect extents = *AtspiDriver::extentsOf(*region);
                const QRect spot = spotOf(extents, s.padding, window).translated(-shotRect.topLeft());
                const QRect cardInImage = AtspiDriver::extentsOf(*card)->translated(-shotRect.topLeft());
                // The accent: the fill of the card's prominent button.
                const QPoint accentAt =
                    nextRect.translated(-shotRect.topLeft()).topLeft() + QPoint(3, nextRect.height() / 2);
                const QRgb accent = shot.pixel(accentAt);
                expectRingAround(shot, spot, cardInImage, accent);
                if (resized) afterResize.push_back({s.title, shot, spot, cardInImage});
            };
            check(QStringLiteral("step"));
            if (std::string(s.title) == "交互画布与自动红框") {
                // The window resized while the canvas is lit: the cut-out follows.
                const qint64 before = QFileInfo(metrics).size();
                const int width = window.width() - 240, height = window.height() - 120;
                ASSERT_TRUE(
                    xdotool({"windowsize", windowId, QString::number(width), QString::number(height)}));
                QThread::msleep(1200);
                resized = true;
                check(QStringLiteral("resized"));
                resizeFigures = readMetrics(metrics, before);
            }
            ASSERT_TRUE(AtspiDriver::clickCentre(*forward()));
        }

        ASSERT_TRUE(test::waitUntil(
            [&] {
                QFile f(settingsPath);
                if (!f.open(QIODevice::ReadOnly)) return false;
                const QJsonObject settings = QJsonDocument::fromJson(f.readAll()).object();
                return settings.value(QStringLiteral("com.veltrana.hasSeenInteractiveTour.v1")).toBool();
            },
            10000))
            << "the seen key is not on disk";
        QThread::msleep(400);
        test::saveArtifact(test::grabScreenRect(window.intersected(display)), "ui-tour-program",
                           QStringLiteral("7-ended"));
        // The same window undimmed: outside the cut-out (its glow and the
        // card's shadow left out) each lit shot is the window under black at
        // 0.58; inside it, the window as it is.
        const QImage ended = test::grabScreenRect(window.intersected(display));
        for (const LitShot& lit : afterResize) {
            SCOPED_TRACE(lit.title);
            ASSERT_EQ(lit.image.size(), ended.size());
            double outLit = 0, outPlain = 0, inLit = 0, inPlain = 0;
            const QRect spotInner = lit.spot.adjusted(6, 6, -6, -6);
            for (int y = 8; y < ended.height() - 8; y += 7) {
                for (int x = 8; x < ended.width() - 8; x += 7) {
                    const QPoint p(x, y);
                    if (lit.card.adjusted(-40, -40, 40, 60).contains(p)) continue;
                    const double a = qGray(lit.image.pixel(p)), b = qGray(ended.pixel(p));
                    if (spotInner.contains(p)) {
                        inLit += a;
                        inPlain += b;
                    } else if (!lit.spot.adjusted(-20, -20, 20, 20).contains(p)) {
                        outLit += a;
                        outPlain += b;
                    }
                }
            }
            ASSERT_GT(outPlain, 0);
            ASSERT_GT(inPlain, 0);
            EXPECT_NEAR(outLit / outPlain, 0.42, 0.06) << "outside the cut-out";
            EXPECT_NEAR(inLit / inPlain, 1.0, 0.06) << "inside the cut-out";
        }
        EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), QStringLiteral("跳过演示")).empty());

        const Metrics all = readMetrics(metrics, 0);
        std::vector<double> paints = all.glidePaints;
        std::sort(paints.begin(), paints.end());
        if (!paints.empty()) {
            const double median = paints[paints.size() / 2];
            const double p95 = paints[std::min(paints.size() - 1, paints.size() * 95 / 100)];
            std::cout << "[tour] glide paints: " << paints.size() << " frames, median " << median
                      << " ms, p95 " << p95 << " ms, max " << paints.back() << " ms, overlay up to "
                      << all.pixels << " px\n";
            RecordProperty("glidePaintMedianMs", QString::number(median, 'f', 3).toStdString());
        }
        std::cout << "[tour] one window resize: " << resizeFigures.resizes << " resize events, "
                  << resizeFigures.revisions << " revisions\n";
        EXPECT_GT(resizeFigures.revisions, 0) << "the resize asked for no revision";
        EXPECT_LE(resizeFigures.revisions, std::max(1, resizeFigures.resizes) + 1);
    }

    // The next start: no prompt.
    RunningProgram again(VELTRANA_EXECUTABLE, home, {}, /*firstLaunch=*/true);
    ASSERT_TRUE(again.process.waitForStarted(10000));
    AtspiDriver driver(again.process.processId());
    ASSERT_TRUE(driver.waitFor(QString(), QStringLiteral("stepHeader"), 30000))
        << driver.describeTree().toStdString();
    QThread::msleep(1500);
    EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), QStringLiteral("进入交互演示")).empty());
}

}  // namespace
}  // namespace veltrana
