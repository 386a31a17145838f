// The probes on offscreen widgets: what the registry learns from them and
// when it is asked for a revision.
#include "App/TourAnchorRegistry.h"
#include "TourFixture.h"
#include "UI/Common/TourRegionProbe.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using Step = InteractiveTourStep;

// Several passes, because handling one event may post another, such as a report that leads to a
// revision.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A shown window with a host covering it and a free-placed region.
struct ProbeWindow {
    // Declared before the window, so it is destroyed after it: the probes on the window's widgets
    // refer to this registry until they go.
    TourAnchorRegistry registry;
    QWidget window;
    QWidget* host;
    QWidget* region;
    ProbeWindow() {
        window.resize(600, 400);
        host = new QWidget(&window);
        host->setGeometry(0, 0, 600, 400);
        region = new QWidget(&window);
        region->setGeometry(40, 60, 200, 100);
        new TourOverlayHostProbe(host, registry);
        window.show();
        // An EXPECT because a constructor cannot use the ASSERT macros, which return from the
        // function.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
};

TEST(TourRegionProbe, AnchorsFromWidgets) {
    struct Case {
        const char* name;
        std::function<void(ProbeWindow&)> change;  // after the probe is placed
        std::optional<QRect> anchor;
    };
    // The two small sizes mark the limit: a side of 4 loses the anchor even when the other is 100,
    // while 5 on both sides keeps it.
    const Case cases[] = {
        {"shown", [](ProbeWindow&) {}, QRect(40, 60, 200, 100)},
        {"4 x 100", [](ProbeWindow& w) { w.region->resize(4, 100); }, std::nullopt},
        {"5 x 5", [](ProbeWindow& w) { w.region->resize(5, 5); }, QRect(40, 60, 5, 5)},
        {"hidden", [](ProbeWindow& w) { w.region->hide(); }, std::nullopt},
        {"an ancestor hidden",
         [](ProbeWindow& w) {
             auto* box = new QWidget(&w.window);
             box->setGeometry(10, 10, 300, 300);
             w.region->setParent(box);
             w.region->move(5, 5);
             box->show();
             // setParent() hides a widget, so the region must be shown again or the case would
             // test a hidden region instead of a hidden ancestor.
             w.region->show();
             TourAnchorRegistry* r = &w.registry;
             QApplication::processEvents();
             // The box at (10, 10) and the region at (5, 5) in it add up to (15, 15). Having an
             // anchor here proves that hiding the box is what removes it.
             EXPECT_EQ(r->anchorFrame(Step::canvas), QRect(15, 15, 200, 100)) << "inside a parent";
             box->hide();
         },
         std::nullopt},
        {"in a second window",
         [](ProbeWindow& w) {
             auto* other = new QWidget;
             other->setAttribute(Qt::WA_DeleteOnClose);
             other->resize(300, 300);
             w.region->setParent(other);
             w.region->show();
             other->show();
             // This window has no parent and now owns the region, so its deletion is tied to the
             // end of the case's first window.
             QObject::connect(&w.window, &QObject::destroyed, other, &QObject::deleteLater);
         },
         std::nullopt},
        {"freed", [](ProbeWindow& w) { delete w.region; }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeWindow w;
        new TourRegionProbe(w.region, Step::canvas, w.registry);
        // Lets the probe register the region before the change, so the case tests a change and not
        // the starting state.
        settle();
        c.change(w);
        settle();
        EXPECT_EQ(w.registry.anchorFrame(Step::canvas), c.anchor);
    }
}

TEST(TourRegionProbe, RevisionsOnlyWhileObservingAndOncePerTurn) {
    ProbeWindow w;
    QSignalSpy revisions(&w.registry, &TourAnchorRegistry::layoutRevisionChanged);
    auto* probe = new TourRegionProbe(w.region, Step::sidebar, w.registry);
    settle();
    EXPECT_EQ(w.registry.probe(Step::sidebar), w.region) << "a shown region registers at once";
    w.region->move(50, 70);
    settle();
    EXPECT_EQ(revisions.count(), 0) << "not observing";
    // The frame is up to date although no revision was announced: observing governs the signal,
    // not the measuring.
    EXPECT_EQ(w.registry.anchorFrame(Step::sidebar), QRect(50, 70, 200, 100));

    w.registry.setObserving(true);
    // Many moves and resizes in one turn: one revision.
    for (int i = 0; i < 10; ++i) w.region->setGeometry(60 + i, 80, 200 + i, 100);
    settle();
    EXPECT_EQ(revisions.count(), 1);
    // The last round, with i = 9, counts: 60 + 9 = 69 for the left edge and 200 + 9 = 209 for the
    // width.
    EXPECT_EQ(w.registry.anchorFrame(Step::sidebar), QRect(69, 80, 209, 100));

    // The same rectangle again reports nothing.
    const int reports = probe->layoutReports();
    // Qt sends no move or resize event for an unchanged geometry, and the repaint asked for next
    // must not count as a layout change either.
    w.region->setGeometry(69, 80, 209, 100);
    w.region->update();
    settle();
    EXPECT_EQ(probe->layoutReports(), reports);
    EXPECT_EQ(revisions.count(), 1);

    // Removed from view and shown again at the same place: reported again.
    w.region->hide();
    settle();
    EXPECT_EQ(w.registry.probe(Step::sidebar), nullptr);
    w.region->show();
    settle();
    // Only the return adds a report; going out of view clears the registration and asks for a
    // revision without one.
    EXPECT_EQ(probe->layoutReports(), reports + 1);
    EXPECT_EQ(w.registry.probe(Step::sidebar), w.region);
    EXPECT_EQ(revisions.count(), 3) << "one for going, one for coming back";
}

TEST(TourRegionProbe, AnAncestorsMoveIsReported) {
    TourAnchorRegistry registry;
    registry.setObserving(true);
    QWidget window;
    window.resize(800, 400);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(&window);
    layout->addWidget(splitter);
    auto* left = new QWidget(splitter);
    auto* right = new QWidget(splitter);
    // Its own geometry stays (10, 10) in the pane throughout, so it gets no move event itself and
    // the probe has to notice the pane's.
    auto* inner = new QWidget(right);  // moves only with its pane
    inner->setGeometry(10, 10, 100, 100);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({300, 500});
    new TourOverlayHostProbe(&window, registry);
    new TourRegionProbe(inner, Step::inspector, registry);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    const QRect before = *registry.anchorFrame(Step::inspector);
    const int revision = registry.layoutRevision();
    splitter->setSizes({400, 400});
    settle();
    EXPECT_GT(registry.layoutRevision(), revision);
    // The inner widget lies 10 into its pane, so before.x() - 10 is where the pane was. If the
    // pane goes from 300 to 400, the anchor has to shift by 100 and keep its size.
    EXPECT_EQ(registry.anchorFrame(Step::inspector), before.translated(right->x() - (before.x() - 10), 0));
}

TEST(TourRegionProbe, AClickOnAProbedRegionReachesIt) {
    TourAnchorRegistry registry;
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("beneath"), &window);
    button->setGeometry(20, 20, 120, 40);
    new TourRegionProbe(button, Step::toolDock, registry);
    new TourOverlayHostProbe(&window, registry);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    QSignalSpy clicks(button, &QPushButton::clicked);
    // The point is inside the button, which spans 20 to 140 across and 20 to 60 down. The click
    // goes to the top-most widget there, so a probe that covered the region would take it.
    test::clickInWindow(&window, QPoint(60, 40));
    EXPECT_EQ(clicks.count(), 1);
    // Confirms that the probe was at work during the click, since without a registered region the
    // click would prove nothing.
    EXPECT_TRUE(registry.anchorFrame(Step::toolDock));
}

}  // namespace
}  // namespace veltrana
