/*
 * Checks how a click point becomes a description of the application, window and control under it.
 * The static window functions work on a list ordered front to back and pick the topmost owner and
 * the processes worth asking. inspect() uses them first: if our own window is on top it asks
 * nobody, otherwise it asks the candidates in turn and then the frontmost application. The first
 * usable element decides, after a climb to a surrounding control where there is one; without an
 * element, the clicked window supplies the names. Inspector and tests share the same fakes, so a
 * test can change them between calls and read the request log afterwards.
 */
#include "CaptureEngine/AccessibilityInspector.h"
#include "Platform/Accessibility/FakeAccessibilityService.h"
#include "Platform/Windows/FakeApplicationDirectory.h"
#include "Platform/Windows/FakeWindowList.h"

#include <gtest/gtest.h>

#include <chrono>

namespace veltrana {
namespace {

using Node = FakeAccessibilityService::NodeRef;
using Attrs = std::map<QString, AccessibilityValue>;

// The process the inspector treats as its own. Its windows are never candidates and its elements
// are passed over.
constexpr qint32 kOwn = 100;

// The defaults describe a window that qualifies, so a test row states just the property it wants
// to vary.
OnScreenWindowDescriptor window(qint32 pid, QRectF frame, int layer = 0, double alpha = 1.0,
                                QString owner = QStringLiteral("App")) {
    return OnScreenWindowDescriptor{pid, owner, frame, layer, alpha};
}

// Covers x from 100 to 500 and y from 100 to 400, with the right and bottom edges excluded.
const QRectF kFrame(100, 100, 400, 300);
const QPointF kInside(200, 200);

// --- qualifying test, topmost window, candidates -----------------------------

TEST(AccessibilityInspectorWindows, QualifyingRules) {
    struct Case {
        const char* name;
        OnScreenWindowDescriptor window;
        QPointF point;
        bool qualifies;
    };
    // Rows come in pairs around a limit. Alpha must be above 0.01, the layer between 0 and 999,
    // and both sides at least 1. The left edge at x = 100 belongs to the window, the right edge at
    // 100 + 400 = 500 does not, so two windows side by side never both claim a click. A coordinate
    // that is not a number lies in no window.
    const Case cases[] = {
        {"ordinary window", window(1, kFrame), kInside, true},
        {"alpha 0.01 is invisible", window(1, kFrame, 0, 0.01), kInside, false},
        {"alpha just above 0.01", window(1, kFrame, 0, 0.011), kInside, true},
        {"layer 999 is ordinary", window(1, kFrame, 999), kInside, true},
        {"layer 1000", window(1, kFrame, 1000), kInside, false},
        {"layer -1", window(1, kFrame, -1), kInside, false},
        {"frame 0.5 wide", window(1, QRectF(100, 100, 0.5, 300), 0), QPointF(100.2, 200), false},
        {"frame 0.5 high", window(1, QRectF(100, 100, 400, 0.5), 0), QPointF(200, 100.2), false},
        {"frame exactly 1x1", window(1, QRectF(100, 100, 1, 1), 0), QPointF(100.5, 100.5), true},
        {"window server", window(1, kFrame, 0, 1.0, QStringLiteral("Window Server")), kInside, false},
        {"left edge is inside", window(1, kFrame), QPointF(100, 200), true},
        {"top edge is inside", window(1, kFrame), QPointF(200, 100), true},
        {"right edge is outside", window(1, kFrame), QPointF(500, 200), false},
        {"bottom edge is outside", window(1, kFrame), QPointF(200, 400), false},
        {"just inside the right edge", window(1, kFrame), QPointF(499.9, 200), true},
        {"not a number", window(1, kFrame), QPointF(qQNaN(), 200), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccessibilityInspector::qualifies(c.window, c.point), c.qualifies) << c.name;
        // The topmost owner and the candidates follow the same rule.
        const std::vector<OnScreenWindowDescriptor> list{c.window};
        // With a single window in the list, the topmost owner exists exactly when that window
        // qualifies.
        EXPECT_EQ(AccessibilityInspector::topmostWindowOwnerPID(list, c.point).has_value(), c.qualifies)
            << c.name;
        // The limit of 3 is out of reach with one window, so the count is 1 or 0 by the qualifying
        // rule alone.
        EXPECT_EQ(AccessibilityInspector::candidateOwnerPIDs(kOwn, list, 3, c.point).size(),
                  c.qualifies ? 1u : 0u)
            << c.name;
    }
}

TEST(AccessibilityInspectorWindows, TopmostSkipsWindowsThatDoNotQualify) {
    // The first four windows each fail for a different reason. Windows 5 and 6 both qualify, so
    // the answer 5 also shows that the search runs from the front and stops at the first match.
    const std::vector<OnScreenWindowDescriptor> windows{
        window(1, kFrame, 0, 0.01),       // invisible
        window(2, kFrame, 1000),          // screen saver layer
        window(3, QRectF(0, 0, 50, 50)),  // elsewhere
        window(4, kFrame, 0, 1.0, QStringLiteral("Window Server")),
        window(5, kFrame),
        window(6, kFrame),
    };
    EXPECT_EQ(AccessibilityInspector::topmostWindowOwnerPID(windows, kInside), 5);
    // A point outside all the windows and an empty list both give nullopt, not a process number
    // such as 0.
    EXPECT_EQ(AccessibilityInspector::topmostWindowOwnerPID(windows, QPointF(700, 700)), std::nullopt);
    EXPECT_EQ(AccessibilityInspector::topmostWindowOwnerPID({}, kInside), std::nullopt);
}

TEST(AccessibilityInspectorWindows, IsTopmostWindowOwnedUsesGivenOrCurrentList) {
    auto list = std::make_shared<FakeWindowList>();
    PlatformWindowInfo info;
    info.ownerPID = 7;
    info.ownerName = QStringLiteral("Seven");
    info.frame = kFrame;
    list->setWindows({info});
    AccessibilityInspector inspector(list, std::make_shared<FakeApplicationDirectory>(),
                                     std::make_shared<FakeAccessibilityService>(), kOwn);
    // With nullopt the inspector fetches the current list from the window service, where process 7
    // is on top.
    EXPECT_TRUE(inspector.isTopmostWindowOwned(7, std::nullopt, kInside));
    EXPECT_FALSE(inspector.isTopmostWindowOwned(8, std::nullopt, kInside));
    EXPECT_TRUE(inspector.isTopmostWindowOwned(8, std::vector{window(8, kFrame)}, kInside));
    // A given list replaces the current one even when it is empty. Process 7 still has its window
    // on screen, but the empty list decides.
    EXPECT_FALSE(inspector.isTopmostWindowOwned(7, std::vector<OnScreenWindowDescriptor>{}, kInside));
}

TEST(AccessibilityInspectorWindows, CandidatesAreDistinctOwnersFrontToBackUpToTheLimit) {
    const std::vector<OnScreenWindowDescriptor> windows{
        window(kOwn, kFrame),                                    // our own window is never a candidate
        window(11, kFrame),   window(12, kFrame, -1),            // does not qualify
        window(11, kFrame),                                      // same owner again
        window(13, kFrame),   window(14, QRectF(0, 0, 10, 10)),  // not under the point
        window(15, kFrame),   window(16, kFrame),
    };
    // Traced with limit 3: our own window is skipped, 11 is taken, 12 has layer -1, the second 11
    // is a duplicate, 13 is taken, 14 lies elsewhere and 15 fills the last place, so 16 is not
    // reached.
    EXPECT_EQ(AccessibilityInspector::candidateOwnerPIDs(kOwn, windows, 3, kInside),
              (std::vector<qint32>{11, 13, 15}));
    EXPECT_EQ(AccessibilityInspector::candidateOwnerPIDs(kOwn, windows, 10, kInside),
              (std::vector<qint32>{11, 13, 15, 16}));
    // A limit of 0 gives an empty list, not an unlimited one.
    EXPECT_EQ(AccessibilityInspector::candidateOwnerPIDs(kOwn, windows, 0, kInside), std::vector<qint32>{});
    // The exclusion follows the first argument, not a fixed process. With 11 as our own, window
    // 100 becomes an ordinary candidate, and 13 completes the two.
    EXPECT_EQ(AccessibilityInspector::candidateOwnerPIDs(11, windows, 2, kInside),
              (std::vector<qint32>{kOwn, 13}));
}

TEST(AccessibilityInspectorWindows, DescriptorsKeepOrderAndDropWindowsWithoutProcessOrSize) {
    PlatformWindowInfo a;
    a.ownerPID = 1;
    a.ownerName = QStringLiteral("A");
    a.frame = QRectF(0, 0, 10, 10);
    a.layer = 3;
    a.alpha = 0.5;
    // The variants start as copies of a complete window, so each is dropped or kept because of the
    // one or two fields changed after the copy.
    PlatformWindowInfo noPid = a;
    noPid.ownerPID.reset();
    PlatformWindowInfo thin = a;
    thin.ownerPID = 2;
    // A width of 0.5 is below the minimum of 1, although the height would do.
    thin.frame = QRectF(0, 0, 0.5, 10);
    PlatformWindowInfo b = a;
    b.ownerPID = 3;
    b.ownerName.clear();
    const auto descriptors = AccessibilityInspector::descriptorsFrom({a, noPid, thin, b});
    ASSERT_EQ(descriptors.size(), 2u);
    EXPECT_EQ(descriptors[0],
              (OnScreenWindowDescriptor{1, QStringLiteral("A"), QRectF(0, 0, 10, 10), 3, 0.5}));
    // The window without an owner name is kept: a process and a usable size are what count, and
    // the empty name is passed on as it is.
    EXPECT_EQ(descriptors[1].ownerPID, 3);
    EXPECT_TRUE(descriptors[1].ownerName.isEmpty());
}

// --- inspect ------------------------------------------------------------------

class InspectFixture : public ::testing::Test {
protected:
    // The directory holds our own process and three others. Terminal has no bundle identifier, so
    // tests can check that this field stays absent instead of becoming an empty text.
    void SetUp() override {
        windows = std::make_shared<FakeWindowList>();
        apps = std::make_shared<FakeApplicationDirectory>();
        ax = std::make_shared<FakeAccessibilityService>();
        apps->add({kOwn, QStringLiteral("Veltrana"), QStringLiteral("org.veltrana.Veltrana")});
        apps->add({21, QStringLiteral("Text Editor"), QStringLiteral("org.gnome.TextEditor")});
        apps->add({22, QStringLiteral("Files"), QStringLiteral("org.gnome.Nautilus")});
        apps->add({23, QStringLiteral("Terminal"), std::nullopt});
    }

    // The order given is the stacking order, front first. The owner name is built from the
    // process, such as "App 31", so it can be told apart from the names in the application
    // directory.
    void setWindows(const std::vector<std::pair<qint32, QRectF>>& list) {
        std::vector<PlatformWindowInfo> infos;
        for (const auto& [pid, frame] : list) {
            PlatformWindowInfo info;
            info.ownerPID = pid;
            info.ownerName = QStringLiteral("App %1").arg(pid);
            info.frame = frame;
            infos.push_back(info);
        }
        windows->setWindows(infos);
    }

    // A new inspector is made for each call, so results cannot depend on an earlier inspection.
    // The fakes do live on, and the request log keeps growing within a test.
    AccessibilitySnapshot inspect(QPointF point = kInside,
                                  std::vector<ModifierKey> modifiers = {ModifierKey::command}) {
        AccessibilityInspector inspector(windows, apps, ax, kOwn);
        return inspector.inspect(modifiers, point);
    }

    // A window element with a title, and a button inside it at (110, 120, 80, 30).
    Node makeWindow(qint32 pid, const QString& title) {
        // The window gets no position or size; tests use it as the target of an element's window
        // attribute and read its title.
        return ax->addNode(
            QStringLiteral("window"), pid,
            {{QStringLiteral("AXRole"), QStringLiteral("AXWindow")}, {QStringLiteral("AXTitle"), title}});
    }

    std::shared_ptr<FakeWindowList> windows;
    std::shared_ptr<FakeApplicationDirectory> apps;
    std::shared_ptr<FakeAccessibilityService> ax;
};

TEST_F(InspectFixture, OwnTopmostWindowGivesFallbackWithoutAnyAccessibilityRequest) {
    // Our own window lies in front of the editor's at the same place, so it is the one that
    // receives the click.
    setWindows({{kOwn, kFrame}, {21, kFrame}});
    apps->setFrontmost(21);
    // An element is ready to be found, so the empty log below means that no request was made, not
    // that nothing was there.
    ax->setHit(21, ax->addNode(QStringLiteral("button"), 21,
                               {{QStringLiteral("AXRole"), QStringLiteral("AXButton")}}));
    const auto snapshot = inspect();
    EXPECT_TRUE(ax->log().isEmpty()) << ax->log().join(u',').toStdString();
    // The fallback names the frontmost application, although the click landed on our own window.
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("Text Editor"));
    EXPECT_EQ(snapshot.context.appBundleIdentifier, QStringLiteral("org.gnome.TextEditor"));
    EXPECT_FALSE(snapshot.context.elementRole);
    EXPECT_FALSE(snapshot.elementGlobalRect);
    EXPECT_EQ(snapshot.context.modifiers, std::vector<ModifierKey>{ModifierKey::command});
}

TEST_F(InspectFixture, FallbackNamesFrontmostOtherApplicationOrLinux) {
    // One inspector serves all the rows. It holds the same directory as the test, so changing the
    // frontmost application takes effect on the next call.
    AccessibilityInspector inspector(windows, apps, ax, kOwn);
    struct Case {
        const char* name;
        std::optional<qint32> frontmost;
        QString appName;
        std::optional<QString> bundle;
    };
    // This application has a bundle identifier but no name. The two fields fall back separately:
    // the name becomes Linux while the identifier is kept.
    apps->add({24, std::nullopt, QStringLiteral("org.example.Nameless")});
    const Case cases[] = {
        {"no frontmost application", std::nullopt, QStringLiteral("Linux"), std::nullopt},
        {"we are frontmost", kOwn, QStringLiteral("Linux"), std::nullopt},
        {"another application", 22, QStringLiteral("Files"), QStringLiteral("org.gnome.Nautilus")},
        {"application without a name", 24, QStringLiteral("Linux"), QStringLiteral("org.example.Nameless")},
    };
    for (const auto& c : cases) {
        apps->setFrontmost(c.frontmost);
        const auto snapshot = inspector.fallbackSnapshot({ModifierKey::shift}, kOwn);
        // Comparing complete snapshots also proves that the fields not set here, such as the
        // element's role and rectangle, stay at their defaults.
        AccessibilitySnapshot expected;
        expected.context.appName = c.appName;
        expected.context.appBundleIdentifier = c.bundle;
        expected.context.modifiers = {ModifierKey::shift};
        EXPECT_EQ(snapshot, expected) << c.name;
    }
}

TEST_F(InspectFixture, FiveOwnersGiveThreeCandidatesPlusFrontmostApplication) {
    // None of these processes is in the application directory, and no element is set for them, so
    // each request comes back empty and the search goes on.
    setWindows({{31, kFrame}, {32, kFrame}, {33, kFrame}, {34, kFrame}, {35, kFrame}});
    apps->setFrontmost(22);
    const auto snapshot = inspect();
    // The candidate limit is three, so 34 and 35 are not asked. The frontmost application comes in
    // addition to that limit, as a fourth and last request.
    EXPECT_EQ(ax->log(), (QStringList{"hit 31", "hit 32", "hit 33", "hit 22"}));
    // No element anywhere: the topmost window under the click names the application.
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("App 31"));
}

TEST_F(InspectFixture, WithoutAnElementTheClickedWindowNamesApplicationAndTitle) {
    AccessibilityInspector inspector(windows, apps, ax, kOwn);
    apps->setFrontmost(22);  // another application has the focus
    struct Case {
        const char* name;
        std::vector<PlatformWindowInfo> windows;
        QString appName;
        std::optional<QString> bundle;
        std::optional<QString> windowTitle;
    };
    // Inside this test the lambda hides the file's window() helper. It builds the platform's
    // window record because that one carries a title, which inspect() has to report.
    const auto window = [](std::optional<qint32> pid, const QString& owner, const QString& title,
                           QRectF frame) {
        PlatformWindowInfo info;
        info.ownerPID = pid;
        info.ownerName = owner;
        info.title = title;
        info.frame = frame;
        return info;
    };
    // The directory's name goes before the window's owner name, so "gedit" is reported as Text
    // Editor, and the owner name steps in when the process is unknown. The title is trimmed, and
    // an empty one counts as absent. In the last row the window starts at (600, 600) and misses
    // the click at (200, 200), so the focused application is named and no window title is taken.
    const Case cases[] = {
        {"a known application",
         {window(21, QStringLiteral("gedit"), QStringLiteral(" notes.txt "), kFrame)},
         QStringLiteral("Text Editor"),
         QStringLiteral("org.gnome.TextEditor"),
         QStringLiteral("notes.txt")},
        {"no running application: the window's owner name",
         {window(41, QStringLiteral("XTerm"), QStringLiteral("bash"), kFrame)},
         QStringLiteral("XTerm"),
         std::nullopt,
         QStringLiteral("bash")},
        {"the topmost window of several, without a title",
         {window(23, QStringLiteral("term"), QString(), kFrame), window(21, QString(), QString(), kFrame)},
         QStringLiteral("Terminal"),
         std::nullopt,
         std::nullopt},
        {"no window under the click: the focused application",
         {window(21, QString(), QStringLiteral("elsewhere"), QRectF(600, 600, 50, 50))},
         QStringLiteral("Files"),
         QStringLiteral("org.gnome.Nautilus"),
         std::nullopt},
    };
    for (const auto& c : cases) {
        windows->setWindows(c.windows);
        const auto snapshot = inspector.inspect({ModifierKey::option}, kInside);
        EXPECT_EQ(snapshot.context.appName, c.appName) << c.name;
        EXPECT_EQ(snapshot.context.appBundleIdentifier, c.bundle) << c.name;
        EXPECT_EQ(snapshot.context.windowTitle, c.windowTitle) << c.name;
        EXPECT_EQ(snapshot.context.modifiers, std::vector<ModifierKey>{ModifierKey::option}) << c.name;
        // A window's name is no proof of a control, so the role and the rectangle stay absent in
        // each row.
        EXPECT_FALSE(snapshot.context.elementRole) << c.name;
        EXPECT_FALSE(snapshot.elementGlobalRect) << c.name;
    }
}

// The element found is the window itself: nothing is exposed at the point,
// so the click has no element. Chromium started without its accessibility
// switch publishes nothing but its windows, without a child.
TEST_F(InspectFixture, TheBareWindowIsNoElement) {
    setWindows({{21, kFrame}});
    struct Case {
        const char* name;
        std::optional<QString> toolkit;
        std::optional<int> children;
        bool chromiumOff;
    };
    // The flag needs both conditions: the toolkit must be Chromium and the child count 0. The rows
    // with one of the two, or with an unknown toolkit, leave it unset.
    const Case cases[] = {
        {"a GTK window", QStringLiteral("GTK"), 3, false},
        {"a Chromium window without children", QStringLiteral("Chromium"), 0, true},
        {"a Chromium window with children", QStringLiteral("Chromium"), 4, false},
        {"an empty window of another toolkit", QStringLiteral("Qt"), 0, false},
        {"no toolkit told", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        // The window has a role, a title and a full frame, so a missing element below is the
        // inspector's decision and not a lack of data.
        const Node frame = ax->addNode(QStringLiteral("frame"), 21,
                                       {{"AXRole", QStringLiteral("AXWindow")},
                                        {"AXSubrole", QStringLiteral("AXStandardWindow")},
                                        {"AXTitle", QStringLiteral("Tutorial test page - Chromium")},
                                        {"AXPosition", QPointF(100, 100)},
                                        {"AXSize", QSizeF(400, 300)}});
        frame->toolkit = c.toolkit;
        frame->childCount = c.children;
        ax->setHit(21, frame);
        const auto snapshot = inspect();
        EXPECT_EQ(snapshot.context.appName, QStringLiteral("Text Editor")) << c.name;
        // The title is still used, but as the window's title and not as the element's.
        EXPECT_EQ(snapshot.context.windowTitle, QStringLiteral("Tutorial test page - Chromium")) << c.name;
        EXPECT_FALSE(snapshot.context.elementRole) << c.name;
        EXPECT_FALSE(snapshot.context.elementSubrole) << c.name;
        EXPECT_FALSE(snapshot.context.elementTitle) << c.name;
        EXPECT_FALSE(snapshot.context.elementLabel()) << c.name;
        // Reporting the window's frame here would mark the whole window as the clicked control.
        EXPECT_FALSE(snapshot.elementGlobalRect) << c.name;
        EXPECT_EQ(snapshot.chromiumAccessibilityOff, c.chromiumOff) << c.name;
    }
    // A control inside a Chromium window is an element like any other.
    const Node frame = makeWindow(21, QStringLiteral("Page"));
    // Same toolkit and child count as the flagged row above. The flag stays unset this time
    // because the hit is a link, which shows that content is being exposed.
    frame->toolkit = QStringLiteral("Chromium");
    frame->childCount = 0;
    ax->setHit(21, ax->addNode(QStringLiteral("link"), 21,
                               {{"AXRole", QStringLiteral("AXLink")},
                                {"AXTitle", QStringLiteral("Docs")},
                                {"AXWindow", AccessibilityElementRef(frame)}}));
    const auto snapshot = inspect();
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXLink"));
    EXPECT_EQ(snapshot.context.windowTitle, QStringLiteral("Page"));
    EXPECT_FALSE(snapshot.chromiumAccessibilityOff);
}

TEST_F(InspectFixture, FrontmostApplicationIsNotAskedTwice) {
    // Process 22 is already a candidate through its window, so being frontmost must not add a
    // second request for it.
    setWindows({{31, kFrame}, {22, kFrame}});
    apps->setFrontmost(22);
    // The snapshot is ignored; what matters is the list of requests it leaves in the log.
    inspect();
    EXPECT_EQ(ax->log(), (QStringList{"hit 31", "hit 22"}));
}

TEST_F(InspectFixture, ElementOfOwnProcessIsSkippedAndNextCandidateDecides) {
    setWindows({{21, kFrame}, {22, kFrame}});
    // Application 21 answers with one of our own elements (e.g. an embedded view).
    ax->setHit(21, ax->addNode(QStringLiteral("ours"), kOwn,
                               {{QStringLiteral("AXRole"), QStringLiteral("AXButton")}}));
    ax->setHit(22, ax->addNode(QStringLiteral("theirs"), 22,
                               {{QStringLiteral("AXRole"), QStringLiteral("AXButton")},
                                {QStringLiteral("AXTitle"), QStringLiteral("Open")}}));
    const auto snapshot = inspect();
    // The answer of the first candidate is discarded and the search continues, rather than ending
    // in the fallback.
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("Files"));
    EXPECT_EQ(snapshot.context.elementTitle, QStringLiteral("Open"));
    // The element is rejected by its process alone, before its role is read. Reading attributes of
    // our own elements would mean sending requests to ourselves.
    EXPECT_FALSE(ax->log().contains(QStringLiteral("ours AXRole")));
}

TEST_F(InspectFixture, AppIsLookedUpByTheHitElementsProcess) {
    setWindows({{21, kFrame}});
    // Candidate 21 hands out an element that belongs to process 23.
    ax->setHit(
        21, ax->addNode(QStringLiteral("e"), 23, {{QStringLiteral("AXRole"), QStringLiteral("AXButton")}}));
    const auto snapshot = inspect();
    // The window and the process that was asked are both 21, the Text Editor, but the element
    // reports process 23, and that one decides.
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("Terminal"));
    EXPECT_EQ(snapshot.context.appBundleIdentifier, std::nullopt);
}

TEST_F(InspectFixture, HitWithoutRunningApplicationIsNamedLinuxAndKeepsElementFields) {
    setWindows({{21, kFrame}});
    ax->setHit(21, ax->addNode(QStringLiteral("e"), 999,
                               {{QStringLiteral("AXRole"), QStringLiteral("AXCheckBox")},
                                {QStringLiteral("AXTitle"), QStringLiteral("Wrap lines")}}));
    const auto snapshot = inspect();
    // Once an element is found, the names come from its process. Process 999 is unknown, so the
    // name is Linux and not the clicked window's owner name "App 21".
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("Linux"));
    EXPECT_EQ(snapshot.context.appBundleIdentifier, std::nullopt);
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXCheckBox"));
    EXPECT_EQ(snapshot.context.elementTitle, QStringLiteral("Wrap lines"));
}

TEST_F(InspectFixture, StaticTextInsideButtonDescribesTheButton) {
    setWindows({{21, kFrame}});
    // The spaces and the line break around the title must be gone in the snapshot, which expects
    // "Document 1".
    const Node win = makeWindow(21, QStringLiteral("  Document 1\n"));
    struct Case {
        const char* name;
        Attrs button;
        std::optional<QString> title;
        std::optional<QString> description;
    };
    // The title is taken from the button first and then from the text. The description follows the
    // same order, with the button's help after both. In the third row the help text is present but
    // loses to the text's description.
    const Case cases[] = {
        {"button title wins",
         {{"AXTitle", QStringLiteral("Save")}, {"AXDescription", QStringLiteral("Saves")}},
         QStringLiteral("Save"),
         QStringLiteral("Saves")},
        {"title and description from the text",
         {},
         QStringLiteral("Text title"),
         QStringLiteral("Text description")},
        {"the text's description before the button's help",
         {{"AXHelp", QStringLiteral("Keeps changes")}},
         QStringLiteral("Text title"),
         QStringLiteral("Text description")},
    };
    for (const auto& c : cases) {
        // A copy, because the shared attributes are added to it while the table row itself is
        // const.
        Attrs buttonAttrs = c.button;
        buttonAttrs[QStringLiteral("AXRole")] = QStringLiteral("AXButton");
        buttonAttrs[QStringLiteral("AXWindow")] = AccessibilityElementRef(win);
        buttonAttrs[QStringLiteral("AXPosition")] = QPointF(110, 120);
        buttonAttrs[QStringLiteral("AXSize")] = QSizeF(80, 30);
        const Node button = ax->addNode(QStringLiteral("button"), 21, buttonAttrs);
        // The text is the element that is hit. Its parent attribute is the link the climb follows
        // to the button, and its value stands ready as a last resort that these rows do not reach.
        const Node text = ax->addNode(QStringLiteral("text"), 21,
                                      {{"AXRole", QStringLiteral("AXStaticText")},
                                       {"AXTitle", QStringLiteral("Text title")},
                                       {"AXDescription", QStringLiteral("Text description")},
                                       {"AXValue", QStringLiteral("Save")},
                                       {"AXParent", AccessibilityElementRef(button)}});
        ax->setHit(21, text);
        const auto snapshot = inspect();
        EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXButton")) << c.name;
        EXPECT_EQ(snapshot.context.elementTitle, c.title) << c.name;
        EXPECT_EQ(snapshot.context.elementDescription, c.description) << c.name;
        EXPECT_EQ(snapshot.context.windowTitle, QStringLiteral("Document 1")) << c.name;
        // The text has no position or size of its own, so the rectangle shows that the frame is
        // read from the button.
        EXPECT_EQ(snapshot.elementGlobalRect, QRectF(110, 120, 80, 30)) << c.name;
        EXPECT_FALSE(snapshot.secureFieldGlobalRect) << c.name;
    }

    // Neither element has a title or description: the button's help text
    // describes the click, and without it the text's value.
    for (const auto& [help, description] :
         {std::pair<QString, QString>{QStringLiteral("Keeps changes"), QStringLiteral("Keeps changes")},
          {QString(), QStringLiteral("Save")}}) {
        Attrs buttonAttrs{{"AXRole", QStringLiteral("AXButton")}};
        // An empty help text in the table stands for a missing attribute, so the button is then
        // created without one.
        if (!help.isEmpty()) buttonAttrs[QStringLiteral("AXHelp")] = help;
        const Node button = ax->addNode(QStringLiteral("button"), 21, buttonAttrs);
        // Neither node has a title or a description, which leaves the help text and then the
        // text's value. The value " Save\n" is trimmed to "Save" like the other texts.
        ax->setHit(21, ax->addNode(QStringLiteral("text"), 21,
                                   {{"AXRole", QStringLiteral("AXStaticText")},
                                    {"AXValue", QStringLiteral(" Save\n")},
                                    {"AXParent", AccessibilityElementRef(button)}}));
        const auto snapshot = inspect();
        // The value may fill the description but not the title, so the title stays absent even
        // when the text reads "Save".
        EXPECT_EQ(snapshot.context.elementTitle, std::nullopt) << help.toStdString();
        EXPECT_EQ(snapshot.context.elementDescription, description) << help.toStdString();
    }
}

TEST_F(InspectFixture, ClimbLooksAtMostThreeAncestorsUp) {
    setWindows({{21, kFrame}});
    // button > g1 > g2 > g3 > text: the button is the fourth ancestor.
    const Node button = ax->addNode(QStringLiteral("button"), 21, {{"AXRole", QStringLiteral("AXButton")}});
    // Built from the top down, because a node needs its parent when it is created. The loop makes
    // g3 under the button, g2 under g3 and g1 under g2, and leaves g1 as the text's parent.
    Node parent = button;
    for (int i = 3; i >= 1; --i) {
        parent = ax->addNode(
            QStringLiteral("g%1").arg(i), 21,
            {{"AXRole", QStringLiteral("AXGroup")}, {"AXParent", AccessibilityElementRef(parent)}});
    }
    const Node text = ax->addNode(QStringLiteral("text"), 21,
                                  {{"AXRole", QStringLiteral("AXStaticText")},
                                   {"AXValue", QStringLiteral("Deep")},
                                   {"AXParent", AccessibilityElementRef(parent)}});
    ax->setHit(21, text);
    auto snapshot = inspect();
    // The climb looks at g1, g2 and g3, finds no control and gives up, so the text that was hit
    // describes itself.
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXStaticText"));
    EXPECT_EQ(snapshot.context.elementDescription, QStringLiteral("Deep"));
    // The log shows that the climb ended before the button and did not merely ignore it. This
    // check has to come before the second half, where the button is reached and its role is read.
    EXPECT_FALSE(ax->log().contains(QStringLiteral("button AXRole")));

    // Three levels below, the button is found.
    const Node g2 =
        ax->addNode(QStringLiteral("g2"), 21,
                    {{"AXRole", QStringLiteral("AXGroup")}, {"AXParent", AccessibilityElementRef(button)}});
    // The chain is now text, g1, g2, button, which makes the button the third ancestor and the
    // last one the climb may look at.
    const Node g1 =
        ax->addNode(QStringLiteral("g1"), 21,
                    {{"AXRole", QStringLiteral("AXGroup")}, {"AXParent", AccessibilityElementRef(g2)}});
    ax->setHit(21, ax->addNode(QStringLiteral("text"), 21,
                               {{"AXRole", QStringLiteral("AXStaticText")},
                                {"AXParent", AccessibilityElementRef(g1)}}));
    snapshot = inspect();
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXButton"));
}

TEST_F(InspectFixture, ClimbStopsAtUnreadableOrMistypedParent) {
    setWindows({{21, kFrame}});
    struct Case {
        const char* name;
        // Nullopt means that the attribute is missing altogether, as opposed to being present with
        // an unusable value.
        std::optional<AccessibilityValue> parent;
    };
    // Each row ends the climb at its first step. A text in place of an element and a null element
    // must be treated like a missing parent, not followed.
    const Case cases[] = {
        {"no parent", std::nullopt},
        {"parent is a text", AccessibilityValue(QStringLiteral("not an element"))},
        {"parent is a null element", AccessibilityValue(AccessibilityElementRef())},
    };
    for (const auto& c : cases) {
        Attrs attrs{{"AXRole", QStringLiteral("AXImage")}, {"AXTitle", QStringLiteral("Logo")}};
        if (c.parent) attrs[QStringLiteral("AXParent")] = *c.parent;
        ax->setHit(21, ax->addNode(QStringLiteral("image"), 21, attrs));
        const auto snapshot = inspect();
        // A climb that fails costs nothing: the image that was hit is reported with its own role
        // and title.
        EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXImage")) << c.name;
        EXPECT_EQ(snapshot.context.elementTitle, QStringLiteral("Logo")) << c.name;
    }
}

TEST_F(InspectFixture, SecureFieldIsFlaggedAndItsValueNeverRead) {
    setWindows({{21, kFrame}});
    struct Case {
        const char* name;
        Attrs attrs;
    };
    // A password field may be marked in its subrole or directly in its role, and either mark has
    // to be enough.
    const Case cases[] = {
        {"secure subrole",
         {{"AXRole", QStringLiteral("AXTextField")}, {"AXSubrole", QStringLiteral("AXSecureTextField")}}},
        {"secure role", {{"AXRole", QStringLiteral("AXSecureTextField")}}},
    };
    for (const auto& c : cases) {
        Attrs attrs = c.attrs;
        // The same text is planted on the field and on the text inside it, so reading a value from
        // either node would be noticed.
        attrs[QStringLiteral("AXValue")] = QStringLiteral("hunter2");
        // The half point must survive in the rectangle, as rounding would shift the area reported
        // for the secure field.
        attrs[QStringLiteral("AXPosition")] = QPointF(300.5, 210);
        attrs[QStringLiteral("AXSize")] = QSizeF(160, 24);
        const Node field = ax->addNode(QStringLiteral("field"), 21, attrs);
        // A static text inside the field would otherwise lend its value.
        ax->setHit(21, ax->addNode(QStringLiteral("inner"), 21,
                                   {{"AXRole", QStringLiteral("AXStaticText")},
                                    {"AXValue", QStringLiteral("hunter2")},
                                    {"AXParent", AccessibilityElementRef(field)}}));
        const auto snapshot = inspect();
        // The hit is the inner text, so the flag also shows that the climb reached the field
        // before the description was put together.
        EXPECT_TRUE(snapshot.context.isSecureField) << c.name;
        ASSERT_TRUE(snapshot.elementGlobalRect) << c.name;
        EXPECT_EQ(*snapshot.elementGlobalRect, QRectF(300.5, 210, 160, 24)) << c.name;
        // For a secure field the same frame is reported twice, once as the element and once as the
        // secure area.
        EXPECT_EQ(snapshot.secureFieldGlobalRect, snapshot.elementGlobalRect) << c.name;
        // With no title, description or help, an ordinary control would fall back to the text's
        // value. A secure field leaves the description empty instead.
        EXPECT_EQ(snapshot.context.elementDescription, std::nullopt) << c.name;
        // Log entries have the form "inner AXValue". Checking how they end covers both nodes, and
        // checking requests is stricter than checking the result, because a value that was read
        // and thrown away would also fail.
        for (const QString& entry : ax->log())
            EXPECT_FALSE(entry.endsWith(QLatin1String("AXValue"))) << c.name;
    }
}

TEST_F(InspectFixture, TextAttributesAreTrimmedAndMustBeText) {
    setWindows({{21, kFrame}});
    struct Case {
        const char* name;
        // The value can hold different types, and a title may arrive as any of them.
        AccessibilityValue title;
        std::optional<QString> expected;
    };
    // A text made of nothing but white space counts as absent, so no blank title is shown. Numbers
    // and positions are dropped instead of being converted to text.
    const Case cases[] = {
        {"only spaces and line breaks", QStringLiteral(" \n\t \r\n"), std::nullopt},
        {"spaces around a word", QStringLiteral("  Print \n"), QStringLiteral("Print")},
        {"a number is not a text", 3.0, std::nullopt},
        {"a position is not a text", QPointF(1, 2), std::nullopt},
    };
    for (const auto& c : cases) {
        ax->setHit(21, ax->addNode(QStringLiteral("b"), 21,
                                   {{"AXRole", QStringLiteral("AXButton")}, {"AXTitle", c.title}}));
        EXPECT_EQ(inspect().context.elementTitle, c.expected) << c.name;
    }
}

TEST_F(InspectFixture, FrameNeedsBothValuesOfTheRightTypeAndMoreThanOnePoint) {
    setWindows({{21, kFrame}});
    struct Case {
        const char* name;
        std::optional<AccessibilityValue> position;
        std::optional<AccessibilityValue> size;
        std::optional<QRectF> expected;
    };
    // Width and height must each be above 1, so 1 is refused and 1.5 passes. This is stricter than
    // the rule for windows, where a frame of exactly 1 by 1 qualifies. A size delivered as a point
    // has the wrong type and counts as missing, even though its numbers would fit.
    const Case cases[] = {
        {"both present", QPointF(10, 20), QSizeF(30, 40), QRectF(10, 20, 30, 40)},
        {"width 1", QPointF(10, 20), QSizeF(1, 40), std::nullopt},
        {"height 1", QPointF(10, 20), QSizeF(30, 1), std::nullopt},
        {"just over 1", QPointF(10, 20), QSizeF(1.5, 1.5), QRectF(10, 20, 1.5, 1.5)},
        {"no size", QPointF(10, 20), std::nullopt, std::nullopt},
        {"no position", std::nullopt, QSizeF(30, 40), std::nullopt},
        {"size given as a point", QPointF(10, 20), QPointF(30, 40), std::nullopt},
    };
    for (const auto& c : cases) {
        // A secure field is used so that a single inspection tests both the element's rectangle
        // and the secure one.
        Attrs attrs{{"AXRole", QStringLiteral("AXTextField")},
                    {"AXSubrole", QStringLiteral("AXSecureTextField")}};
        if (c.position) attrs[QStringLiteral("AXPosition")] = *c.position;
        if (c.size) attrs[QStringLiteral("AXSize")] = *c.size;
        ax->setHit(21, ax->addNode(QStringLiteral("f"), 21, attrs));
        const auto snapshot = inspect();
        EXPECT_EQ(snapshot.elementGlobalRect.has_value(), c.expected.has_value()) << c.name;
        // Both sides are checked before they are dereferenced, because the expectation above
        // reports a mismatch but lets the test go on.
        if (c.expected && snapshot.elementGlobalRect) {
            EXPECT_EQ(*snapshot.elementGlobalRect, *c.expected) << c.name;
        }
        // Without a frame, both rectangles are absent.
        EXPECT_EQ(snapshot.secureFieldGlobalRect.has_value(), c.expected.has_value()) << c.name;
    }
}

TEST_F(InspectFixture, ContextCarriesModifiersAndLeavesNormalizedRectsAbsent) {
    setWindows({{21, kFrame}});
    ax->setHit(21, ax->addNode(QStringLiteral("b"), 21,
                               {{"AXRole", QStringLiteral("AXButton")},
                                {"AXPosition", QPointF(1, 2)},
                                {"AXSize", QSizeF(30, 40)}}));
    // Two modifiers, different from the fixture's default, so the list has to come from this call,
    // complete and in order.
    const std::vector<ModifierKey> modifiers{ModifierKey::control, ModifierKey::option};
    const auto snapshot = inspect(kInside, modifiers);
    EXPECT_EQ(snapshot.context.modifiers, modifiers);
    // inspect() is not told the kind of click, so the context keeps the left click.
    EXPECT_EQ(snapshot.context.actionKind, ClickActionKind::leftClick);
    // The button has a position and a size, yet these two fields stay empty: the inspector reports
    // screen coordinates in the snapshot and leaves the context's rectangles unset.
    EXPECT_FALSE(snapshot.context.elementRect);
    EXPECT_FALSE(snapshot.context.secureFieldRect);
    // The limit is set on the shared service during the inspection, so an application that hangs
    // cannot hold up the click for long.
    EXPECT_EQ(ax->messagingTimeout(), 1.0f);
}

TEST_F(InspectFixture, UnansweringCandidateIsPassedOver) {
    setWindows({{21, kFrame}, {22, kFrame}});
    // Process 21 owns the front window and is asked first, but gives no answer.
    ax->setUnresponsive(21, std::chrono::milliseconds(300));
    ax->setHit(22, ax->addNode(QStringLiteral("b"), 22, {{"AXRole", QStringLiteral("AXLink")}}));
    const auto snapshot = inspect();
    EXPECT_EQ(snapshot.context.elementRole, QStringLiteral("AXLink"));
    // The application follows the element that was found, so the name is Files although the silent
    // process owns the topmost window.
    EXPECT_EQ(snapshot.context.appName, QStringLiteral("Files"));
}

}  // namespace
}  // namespace veltrana
