#include "CaptureEngine/EventTapError.h"
#include "CaptureEngine/EventTapMonitor.h"
#include "FakeMouseEventSource.h"
#include "Models/Localization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace veltrana {
namespace {

using namespace std::chrono_literals;
using test::FakeMouseEventSource;
using Type = MouseSourceEvent::Type;

constexpr QPointF origin{500, 300};

class EventTapMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { makeMonitor(0.24, 0.14, 0.36); }

    void makeMonitor(double sameSpot, double distinct, double doubleClick) {
        monitor.reset();
        source = {};
        monitor = std::make_unique<EventTapMonitor>(sameSpot, distinct, doubleClick,
                                                    std::make_unique<FakeMouseEventSource>(source),
                                                    [this] { return now; });
    }

    void start() {
        monitor->start([this](QPointF point) { return ignore(point); },
                       [this](const RawMouseClickEvent& event) { clicks.push_back(event); });
    }

    // One mouse-down arriving through the listener at the current time.
    void press(QPointF location, bool right = false, std::int64_t clickState = 1, std::uint64_t flags = 0) {
        FakeMouseEventSource::send(
            source, {right ? Type::rightMouseDown : Type::leftMouseDown, location, flags, clickState, {}});
    }

    // The kind of the click accepted for the last press, or nothing when it was dropped.
    std::optional<ClickActionKind> pressAt(std::chrono::nanoseconds time, QPointF location,
                                           bool right = false, std::int64_t clickState = 1) {
        now = time;
        const std::size_t before = clicks.size();
        press(location, right, clickState);
        if (clicks.size() == before) return std::nullopt;
        return clicks.back().actionKind;
    }

    bool ignore(QPointF point) {
        ignoreQueries.push_back(point);
        return ignoring;
    }

    std::chrono::nanoseconds now = 5000s;  // far from zero, like a machine that has been up for a while
    FakeMouseEventSource::State source;
    std::unique_ptr<EventTapMonitor> monitor;
    std::vector<RawMouseClickEvent> clicks;
    std::vector<QPointF> ignoreQueries;
    bool ignoring = false;
};

// --- Classification ------------------------------------------------------------------------

struct Row {
    const char* name;
    std::optional<ClickActionKind> prior;  // the kind of the last accepted click, at `origin`
    bool right;
    std::int64_t clickState;
    QPointF offset;  // of the new mouse-down from the last accepted click
    std::chrono::nanoseconds dt;
    std::optional<ClickActionKind> expected;  // nothing: dropped
};

constexpr auto left = ClickActionKind::leftClick;
constexpr auto rightKind = ClickActionKind::rightClick;
constexpr auto dbl = ClickActionKind::doubleClick;
constexpr std::optional<ClickActionKind> dropped;

const Row classificationTable[] = {
    // Left, click state 1, same spot (10 points away) after a left click.
    {"same spot 0.02 s", left, false, 1, {10, 0}, 20ms, dropped},
    {"same spot 0.03 s", left, false, 1, {10, 0}, 30ms, dbl},
    {"same spot 0.36 s", left, false, 1, {10, 0}, 360ms, dbl},
    {"same spot 0.37 s", left, false, 1, {10, 0}, 370ms, left},
    // Exactly 16 points is still the same spot; a little farther is a distinct spot.
    {"16 points 0.2 s", left, false, 1, {0, -16}, 200ms, dbl},
    {"16.01 points 0.2 s", left, false, 1, {0, -16.01}, 200ms, left},
    {"16 points 0.02 s", left, false, 1, {16, 0}, 20ms, dropped},
    // Distinct spot.
    {"20 points 0.13 s", left, false, 1, {20, 0}, 130ms, dropped},
    {"20 points 0.14 s", left, false, 1, {20, 0}, 140ms, left},
    // Same spot after a right click: no double click, only the debounce interval.
    {"after right 0.1 s", rightKind, false, 1, {0, 0}, 100ms, dropped},
    {"after right 0.24 s", rightKind, false, 1, {0, 0}, 240ms, left},
    {"after right 0.25 s", rightKind, false, 1, {0, 0}, 250ms, left},
    // Same spot after a double click.
    {"after double 0.2 s", dbl, false, 1, {0, 0}, 200ms, dropped},
    {"after double 0.3 s", dbl, false, 1, {0, 0}, 300ms, left},
    // Right clicks.
    {"right 5 points 0.2 s", left, true, 1, {3, 4}, 200ms, dropped},
    {"right 5 points 0.24 s", left, true, 1, {3, 4}, 240ms, rightKind},
    {"right after right 0.2 s", rightKind, true, 1, {0, 0}, 200ms, dropped},
    {"right 30 points 1 ms", left, true, 1, {30, 0}, 1ms, rightKind},
    {"right ignores click state", left, true, 2, {0, 0}, 100ms, dropped},
    // The system counted a multiple click: no distance test.
    {"state 2 far away", left, false, 2, {500, 0}, 1ms, dbl},
    {"state 2 after right", rightKind, false, 2, {0, 0}, 1ms, dbl},
    {"state 3 at 0.35 s", dbl, false, 3, {0, 0}, 350ms, dropped},
    {"state 3 at 0.36 s", dbl, false, 3, {0, 0}, 360ms, dbl},
};

TEST_F(EventTapMonitorTest, ClassifiesByKindDistanceAndGapAsTheTableSays) {
    for (const Row& row : classificationTable) {
        SCOPED_TRACE(row.name);
        makeMonitor(0.24, 0.14, 0.36);
        clicks.clear();
        start();
        const auto t0 = now;
        switch (*row.prior) {
            case ClickActionKind::leftClick:
                ASSERT_EQ(pressAt(t0, origin), left);
                break;
            case ClickActionKind::rightClick:
                ASSERT_EQ(pressAt(t0, origin, true), rightKind);
                break;
            default:
                ASSERT_EQ(pressAt(t0 - 100ms, origin), left);
                ASSERT_EQ(pressAt(t0, origin, false, 2), dbl);
                break;
        }
        EXPECT_EQ(pressAt(t0 + row.dt, origin + row.offset, row.right, row.clickState), row.expected);
    }
}

TEST_F(EventTapMonitorTest, IntervalsComeFromTheConstructor) {
    makeMonitor(0.5, 0.2, 0.4);
    start();
    const auto t0 = now;
    ASSERT_EQ(pressAt(t0, origin, true), rightKind);
    EXPECT_EQ(pressAt(t0 + 490ms, origin), dropped);                           // same spot, under 0.5
    EXPECT_EQ(pressAt(t0 + 500ms, origin), left);                              // same spot, at 0.5
    EXPECT_EQ(pressAt(t0 + 900ms, origin), dbl);                               // 0.4 after the left click
    EXPECT_EQ(pressAt(t0 + 1090ms, origin + QPointF(50, 0), false), dropped);  // distinct, 0.19
    EXPECT_EQ(pressAt(t0 + 1100ms, origin + QPointF(50, 0), false), left);     // distinct, 0.2
    EXPECT_EQ(pressAt(t0 + 1500ms, origin + QPointF(50, 0), false), dbl);      // same spot, 0.4
}

TEST_F(EventTapMonitorTest, DroppedMouseDownsChangeNoState) {
    start();
    const auto t0 = now;
    ASSERT_EQ(pressAt(t0, origin), left);
    // Dropped by the debounce, by the pause and by the owner's veto in turn.
    EXPECT_EQ(pressAt(t0 + 10ms, origin + QPointF(10, 0)), dropped);
    monitor->setPaused(true);
    EXPECT_EQ(pressAt(t0 + 100ms, origin + QPointF(200, 0)), dropped);
    monitor->setPaused(false);
    ignoring = true;
    EXPECT_EQ(pressAt(t0 + 200ms, origin + QPointF(300, 0)), dropped);
    ignoring = false;
    // On a window of our own (the tray icon inside the tray, a menu of ours):
    // dropped before the veto is asked.
    now = t0 + 300ms;
    const std::size_t queries = ignoreQueries.size();
    MouseSourceEvent own{Type::leftMouseDown, origin + QPointF(400, 0), 0, 1, {}};
    own.onOwnWindow = true;
    FakeMouseEventSource::send(source, own);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ignoreQueries.size(), queries);
    EXPECT_EQ(monitor->lastEventLocation(), origin);
    EXPECT_EQ(monitor->lastEventAction(), left);
    EXPECT_DOUBLE_EQ(monitor->lastEventTime(), 5000.0);
    // Judged against the left click at t0, not against any dropped press.
    EXPECT_EQ(pressAt(t0 + 360ms, origin + QPointF(10, 0)), dbl);
}

TEST_F(EventTapMonitorTest, ThreeQuickSystemClicksGiveLeftThenDoubleAndDropTheThird) {
    start();
    const auto t0 = now;
    EXPECT_EQ(pressAt(t0, origin, false, 1), left);
    EXPECT_EQ(pressAt(t0 + 120ms, origin, false, 2), dbl);
    EXPECT_EQ(pressAt(t0 + 240ms, origin, false, 3), dropped);
}

TEST_F(EventTapMonitorTest, FirstClickAfterStartIsAcceptedWhateverCameBefore) {
    start();
    ASSERT_EQ(pressAt(now, origin), left);
    monitor->stop();
    start();
    // 50 ms after a left click at the same spot: a double click, were the old time still counted.
    EXPECT_EQ(pressAt(now + 50ms, origin), left);
}

// --- The delivered event -----------------------------------------------------------------------

TEST_F(EventTapMonitorTest, PressesAreJudgedWhenTheyHappenedNotWhenTheyAreHandled) {
    start();
    // Four presses 250 ms apart at distinct spots, all handled at the same
    // moment (the main thread was busy): each keeps its own time.
    const auto systemNow = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    for (int i = 0; i < 4; ++i) {
        MouseSourceEvent event{Type::leftMouseDown, origin + QPointF(40 * i, 0), 0, 1, {}};
        event.uptime = systemNow - std::chrono::milliseconds(1000 - 250 * i);
        FakeMouseEventSource::send(source, event);
    }
    ASSERT_EQ(clicks.size(), 4u);
    // On this monitor's clock the last press lies about a quarter of a second
    // before the moment of handling.
    EXPECT_NEAR(monitor->lastEventTime(), std::chrono::duration<double>(now).count() - 0.25, 0.1);

    // The same four presses judged at their handling time collapse into one.
    makeMonitor(0.24, 0.14, 0.36);
    clicks.clear();
    start();
    for (int i = 0; i < 4; ++i) press(origin + QPointF(40 * i, 0));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventTapMonitorTest, ModifiersFollowTheFixedOrder) {
    struct Case {
        std::uint64_t flags;
        std::vector<ModifierKey> expected;
    };
    const Case cases[] = {
        {0, {}},
        {EventFlag::shift, {ModifierKey::shift}},
        {EventFlag::control | EventFlag::command, {ModifierKey::command, ModifierKey::control}},
        {EventFlag::control | EventFlag::option | EventFlag::shift | EventFlag::command,
         {ModifierKey::command, ModifierKey::shift, ModifierKey::option, ModifierKey::control}},
        {0x1 | 0x100 | 0x10000 | 0x200000 | 0x800000, {}},  // other bits are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventTapMonitor::modifiers(c.flags), c.expected) << std::hex << c.flags;
}

TEST_F(EventTapMonitorTest, AcceptedClickCarriesLocationModifiersKindAndAcceptanceTime) {
    start();
    const QDateTime before = QDateTime::currentDateTimeUtc();
    press(QPointF(812.5, 77.25), true, 1, EventFlag::control | EventFlag::command);
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_EQ(clicks.size(), 1u);
    const RawMouseClickEvent& click = clicks[0];
    EXPECT_EQ(click.location, QPointF(812.5, 77.25));
    EXPECT_EQ(click.modifiers, (std::vector<ModifierKey>{ModifierKey::command, ModifierKey::control}));
    EXPECT_EQ(click.actionKind, rightKind);
    EXPECT_EQ(click.timestamp.timeSpec(), Qt::UTC);
    EXPECT_LE(before, click.timestamp);
    EXPECT_LE(click.timestamp, after);
    // The owner's veto saw the same point, before the click was accepted.
    EXPECT_EQ(ignoreQueries, std::vector<QPointF>{QPointF(812.5, 77.25)});
}

// --- Lifecycle ---------------------------------------------------------------------------------

TEST_F(EventTapMonitorTest, StartInstallsOneListenerAndStopRemovesIt) {
    start();
    start();
    EXPECT_EQ(source.live(), 1);
    EXPECT_TRUE(monitor->isStarted());
    press(origin);
    EXPECT_EQ(clicks.size(), 1u);

    monitor->stop();
    monitor->stop();
    EXPECT_EQ(source.live(), 0);
    EXPECT_FALSE(monitor->isStarted());
    press(origin + QPointF(100, 0));
    monitor->tapCallback({Type::leftMouseDown, origin + QPointF(200, 0), 0, 1, {}});  // a late notice
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventTapMonitorTest, StartClearsThePauseFlag) {
    start();
    monitor->setPaused(true);
    press(origin);
    EXPECT_TRUE(clicks.empty());
    start();
    EXPECT_FALSE(monitor->isPaused());
    press(origin);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventTapMonitorTest, RefusedListenerFailsStartWithTheLocalizedError) {
    source.refuse = true;
    try {
        start();
        FAIL() << "start succeeded without a listener";
    } catch (const EventTapError& error) {
        EXPECT_EQ(error.code(), EventTapError::Code::failedToCreateTap);
        EXPECT_EQ(QString::fromUtf8(error.what()), error.localizedDescription());
    }
    EXPECT_FALSE(monitor->isStarted());
    EXPECT_EQ(source.live(), 0);
    monitor->stop();  // harmless
    source.refuse = false;
    start();
    EXPECT_TRUE(monitor->isStarted());
}

TEST_F(EventTapMonitorTest, DisabledNoticeReEnablesTheListenerWithoutAClick) {
    start();
    const int enables = source.enables;
    for (const Type type : {Type::disabledByTimeout, Type::disabledByUserInput}) {
        source.enabled = false;  // the system switched the listener off
        monitor->tapCallback({type, origin, 0, 1, {}});
        EXPECT_TRUE(source.enabled);
    }
    EXPECT_EQ(source.enables, enables + 2);
    monitor->tapCallback({Type::other, origin, 0, 1, {}});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(ignoreQueries.empty());

    // Once stopped, a late notice switches nothing back on.
    monitor->stop();
    monitor->tapCallback({Type::disabledByTimeout, origin, 0, 1, {}});
    EXPECT_FALSE(source.enabled);
}

TEST_F(EventTapMonitorTest, CallbacksMayStopOrRestartTheMonitor) {
    monitor->start(nullptr, [this](const RawMouseClickEvent& event) {
        clicks.push_back(event);
        monitor->stop();
    });
    press(origin);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(monitor->isStarted());

    int vetoes = 0;
    monitor->start(
        [&](QPointF) {
            ++vetoes;
            start();  // replaces both callbacks while the old veto runs
            return false;
        },
        [](const RawMouseClickEvent&) { FAIL() << "the replaced callback was called"; });
    press(origin + QPointF(100, 0));
    EXPECT_EQ(vetoes, 1);
    EXPECT_EQ(clicks.size(), 2u);  // delivered to the new onClick
    EXPECT_EQ(source.live(), 1);
}

TEST_F(EventTapMonitorTest, DestroyingAStartedMonitorRemovesItsListener) {
    start();
    monitor.reset();
    EXPECT_EQ(source.live(), 0);
}

// --- The error's message -----------------------------------------------------------------------

TEST(EventTapErrorTest, MessageNamesTheLinuxFacilityInEveryLanguage) {
    const QString source =
        QString::fromUtf8("无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。");
    for (const CopyLanguage language : allCases<CopyLanguage>()) {
        setInterfaceLanguageOverride(language);
        const QString message = EventTapError::failedToCreateTap().localizedDescription();
        SCOPED_TRACE(rawValue(language).toStdString());
        EXPECT_TRUE(message.contains(QLatin1String("XInput2")));
        EXPECT_TRUE(message.contains(QLatin1String("X11")));
        EXPECT_FALSE(message.contains(QLatin1String("CGEventTap")));
        if (language == CopyLanguage::zhHans)
            EXPECT_EQ(message, source);
        else
            EXPECT_NE(message, source) << "no translation";
    }
    setInterfaceLanguageOverride(CopyLanguage::en);
    EXPECT_EQ(
        EventTapError::failedToCreateTap().localizedDescription(),
        QString::fromUtf8("Couldn’t create the global click listener (XInput2). Make sure you’re running an "
                          "X11 desktop session."));
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana
