// Scrolling the card list of a 200-step tutorial from top to bottom with the
// mouse wheel on the X display, while the render cache delivers the
// thumbnails in the background: the gaps between the list's frames are
// measured and reported (test properties and the log), never asserted.
#include "AppStateHarness.h"
#include "LargeProject.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "UI/Sidebar/StepListView.h"
#include "UI/Sidebar/StepSidebarView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace veltrana {
namespace {

// Notes the time of every paint of the watched widget.
class PaintClock final : public QObject {
public:
    // Keeps a reference to the caller's clock, which must outlive it. Frames and wheel turns are
    // timed on that one clock, so their times can be compared.
    explicit PaintClock(QElapsedTimer& clock) : clock_(clock) {}
    std::vector<double> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) times.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        // The event is only noted; returning true would swallow it and the list would never paint.
        return false;
    }

private:
    QElapsedTimer& clock_;
};

TEST(StepListScroll, WheelFromTopToBottomWhileThumbnailsArrive) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs the X display";
    test::AppStateHarness h;
    const DocumentStore store = test::writeLargeProject(h.projectsRoot(), 200);
    h.state().openProject(store.projectURL());
    ASSERT_TRUE(test::waitUntil([&] { return h.state().document().steps.size() == 200; }, 30000));

    StepSidebarView sidebar(h.state());
    sidebar.resize(StepSidebarView::kIdealWidth, 900);
    sidebar.show();
    // Waits until the window is exposed, as painting before that would not show real frames.
    // Visibility is tested first because the window handle exists only once the sidebar has been
    // shown.
    ASSERT_TRUE(test::waitUntil([&] { return sidebar.isVisible() && sidebar.windowHandle()->isExposed(); }));
    StepListView& list = *sidebar.stepList();
    QScrollBar* bar = list.verticalScrollBar();
    // If all cards fitted, the bar would already be at its maximum and the scroll would end before
    // it began.
    ASSERT_GT(bar->maximum(), 0);

    // Thumbnails may be ready before the scroll starts; counting them here lets the difference at
    // the end give only those that arrived during it.
    int thumbnailsAtStart = 0;
    for (const TutorialStep& step : h.state().document().steps)
        if (h.state().renderCache().thumbnail(step)) ++thumbnailsAtStart;

    QElapsedTimer clock;
    clock.start();
    PaintClock paints(clock);
    // The filter goes on the viewport, since that is the widget a scroll area paints its contents
    // on.
    list.viewport()->installEventFilter(&paints);
    std::vector<double> ticks;
    QTimer wheel;
    wheel.setInterval(16);
    // One wheel notch down, -120 in angle units, on each turn. The time is taken before the event
    // is sent, so a slow scroll step shows up as a longer gap to the next turn.
    QObject::connect(&wheel, &QTimer::timeout, &list, [&] {
        ticks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        const QPointF at(list.viewport()->width() / 2.0, list.viewport()->height() / 2.0);
        QWheelEvent event(at, list.viewport()->mapToGlobal(at), QPoint(0, -40), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &event);
    });
    wheel.start();
    // The wait is what runs the event loop, and with it the timer, the paints and the arriving
    // thumbnails. It gives up after 120 seconds.
    const bool reachedEnd = test::waitUntil([&] { return bar->value() == bar->maximum(); }, 120000);
    wheel.stop();
    // Timer and filter are both off before anything is evaluated, so later paints cannot enter the
    // figures.
    list.viewport()->removeEventFilter(&paints);
    ASSERT_TRUE(reachedEnd);

    int thumbnailsAtEnd = 0;
    for (const TutorialStep& step : h.state().document().steps)
        if (h.state().renderCache().thumbnail(step)) ++thumbnailsAtEnd;

    // Gaps between frames, and between the wheel timer's turns (the event
    // loop's own stalls).
    const auto gaps = [](const std::vector<double>& times) {
        std::vector<double> out;
        for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<double> frameGaps = gaps(paints.times);
    const std::vector<double> tickGaps = gaps(ticks);
    // The figures below need at least one gap; back() and the percentile have no meaning on an
    // empty list.
    ASSERT_FALSE(frameGaps.empty());
    // Expects a sorted list that is not empty. With 200 gaps, 0.95 picks index 190; the minimum
    // keeps the index within the list when p is 1.
    const auto percentile = [](const std::vector<double>& sorted, double p) {
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
    };
    const double longest = frameGaps.back();
    const double p95 = percentile(frameGaps, 0.95);
    // Strictly longer than 50 ms; a gap of exactly 50 is not counted.
    const int over50 =
        static_cast<int>(std::count_if(frameGaps.begin(), frameGaps.end(), [](double g) { return g > 50; }));
    std::printf(
        "sidebar scroll: %zu frames in %.0f ms, longest gap %.1f ms, 95th percentile %.1f ms, gaps over 50 "
        "ms "
        "%d; wheel-timer longest gap %.1f ms; thumbnails %d at start, %d at end\n",
        paints.times.size(), paints.times.back() - paints.times.front(), longest, p95, over50,
        tickGaps.empty() ? 0.0 : tickGaps.back(), thumbnailsAtStart, thumbnailsAtEnd);
    RecordProperty("frames", static_cast<int>(paints.times.size()));
    RecordProperty("longestFrameGapMs", QString::number(longest, 'f', 1).toStdString());
    RecordProperty("p95FrameGapMs", QString::number(p95, 'f', 1).toStdString());
    RecordProperty("frameGapsOver50ms", over50);
    RecordProperty("thumbnailsArrivedDuringScroll", thumbnailsAtEnd - thumbnailsAtStart);
}

}  // namespace
}  // namespace veltrana
