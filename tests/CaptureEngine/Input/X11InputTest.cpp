// The click monitor and the hot keys against the real X server (Xvfb), with
// input injected through XTest.
#include "CaptureEngine/EventTapMonitor.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "Platform/Linux/LinuxServices.h"
#include "TestSupport.h"
#include "XTestInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltrana {
namespace {

using test::waitUntil;
using test::DisplayInputLock;
using test::XTestInjector;

// Runs the event loop for `ms` milliseconds.
void settle(int ms) {
    // The condition never holds, so the wait lasts the full time while events keep being handled.
    waitUntil([] { return false; }, ms);
}

// Shared setup for tests that inject real input. The monitors live in derived fixtures, so they
// are destroyed before the injector and the lock, and no test still listens once the next one may
// inject.
class X11InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns from SetUp and keeps the test body from running, so the null injector
        // is never used.
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        // Taken before the injector connects and, being declared first, released after its
        // connection is closed.
        lock = std::make_unique<DisplayInputLock>();
        injector = std::make_unique<XTestInjector>();
        ASSERT_TRUE(injector->available()) << "no XTest on " << qgetenv("DISPLAY").constData();
    }

    // Buttons use X numbering: 1 is left, 2 is middle, 3 is right.
    void clickAt(int x, int y, int button = 1) {
        injector->moveTo(x, y);
        injector->click(button);
    }

    // Control+Shift+<letter>, pressed and released.
    void chord(const char* letter) {
        // The modifiers go down first because a key grab is matched against the modifier state at
        // the moment the letter is pressed.
        injector->keyDown("Control_L");
        injector->keyDown("Shift_L");
        injector->keyDown(letter);
        injector->keyUp(letter);
        injector->keyUp("Shift_L");
        injector->keyUp("Control_L");
    }

    std::unique_ptr<DisplayInputLock> lock;
    std::unique_ptr<XTestInjector> injector;
};

// --- Clicks ------------------------------------------------------------------------------------

class X11ClickTest : public X11InputTest {
protected:
    // The first callback answers false, which lets the click through. Its counter also reveals
    // presses that reach the monitor without ending up in the list.
    void start() {
        monitor.start(
            [this](QPointF) {
                ++vetoCalls;
                return false;
            },
            [this](const RawMouseClickEvent& click) { clicks.push_back(click); });
    }
    // Returns as soon as enough clicks are there, so it cannot notice surplus ones; tests settle
    // afterwards and then check the exact size.
    bool waitForClicks(std::size_t count) {
        return waitUntil([&] { return clicks.size() >= count; }, 5000);
    }

    EventTapMonitor monitor{0.24, 0.14, 0.36, LinuxServices::mouseEventSource()};
    std::vector<RawMouseClickEvent> clicks;
    int vetoCalls = 0;
};

TEST_F(X11ClickTest, LeftAndRightClicksArriveOnceAtTheirPoints) {
    start();
    clickAt(100, 100, 1);
    ASSERT_TRUE(waitForClicks(1));
    settle(200);  // past the distinct-spot interval
    clickAt(250, 150, 3);
    ASSERT_TRUE(waitForClicks(2));
    settle(200);

    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].location, QPointF(100, 100));
    EXPECT_EQ(clicks[0].actionKind, ClickActionKind::leftClick);
    EXPECT_TRUE(clicks[0].modifiers.empty());
    EXPECT_EQ(clicks[1].location, QPointF(250, 150));
    EXPECT_EQ(clicks[1].actionKind, ClickActionKind::rightClick);
    EXPECT_EQ(vetoCalls, 2);
    // The middle button is not a click the monitor hears of.
    clickAt(120, 100, 2);
    // The counter staying at 2 shows that a middle press does not even reach the first callback,
    // rather than being filtered after it.
    settle(300);
    EXPECT_EQ(vetoCalls, 2);
}

TEST_F(X11ClickTest, FastDoubleClickGivesLeftThenDouble) {
    start();
    injector->moveTo(150, 120);
    // Two clicks at one point without a pause. The first is reported as a left click of its own;
    // the second adds a double click and does not replace it.
    injector->click(1);
    injector->click(1);
    ASSERT_TRUE(waitForClicks(2));
    settle(300);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].actionKind, ClickActionKind::leftClick);
    EXPECT_EQ(clicks[1].actionKind, ClickActionKind::doubleClick);
    EXPECT_EQ(clicks[1].location, QPointF(150, 120));
}

TEST_F(X11ClickTest, ModifiersHeldDuringTheClickAreListedInOrder) {
    start();
    // The expected lists are in a different order from the key presses: Control goes down before
    // Super, yet command comes before control, and Alt before Shift, yet shift comes before
    // option. Super counts as command and Alt as option.
    struct Case {
        std::vector<const char*> keys;
        std::vector<ModifierKey> expected;
        QPointF at;
    };
    const Case cases[] = {
        {{"Control_L", "Super_L"}, {ModifierKey::command, ModifierKey::control}, {100, 100}},
        {{"Alt_L", "Shift_L"}, {ModifierKey::shift, ModifierKey::option}, {250, 100}},
    };
    for (const Case& c : cases) {
        for (const char* key : c.keys) injector->keyDown(key);
        clickAt(static_cast<int>(c.at.x()), static_cast<int>(c.at.y()));
        // Kept in a variable because a failing ASSERT would return at once and leave the modifiers
        // pressed on the display for the tests that follow.
        const bool arrived = waitForClicks(clicks.size() + 1);
        // Released only once the monitor has read the state.
        for (const char* key : c.keys) injector->keyUp(key);
        ASSERT_TRUE(arrived);
        EXPECT_EQ(clicks.back().location, c.at);
        EXPECT_EQ(clicks.back().modifiers, c.expected);
        settle(200);
    }
}

TEST_F(X11ClickTest, NothingArrivesWhilePausedOrAfterStop) {
    start();
    // The first recorded click must be the one at (250, 100), which proves that the paused one at
    // (100, 100) was dropped and not merely held back.
    monitor.setPaused(true);
    clickAt(100, 100);
    settle(500);  // the press is read and dropped while still paused
    monitor.setPaused(false);
    clickAt(250, 100);
    ASSERT_TRUE(waitForClicks(1));
    EXPECT_EQ(clicks[0].location, QPointF(250, 100));

    monitor.stop();
    clickAt(100, 150);
    settle(300);
    // Restarting the same monitor must work, and the click made while it was stopped must not turn
    // up late: entry 1 has to be the one at (250, 150).
    start();
    clickAt(250, 150);
    ASSERT_TRUE(waitForClicks(2));
    settle(200);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1].location, QPointF(250, 150));
}

TEST_F(X11ClickTest, StartingTwiceListensOnce) {
    start();
    start();
    clickAt(100, 100);
    ASSERT_TRUE(waitForClicks(1));
    settle(300);
    EXPECT_EQ(vetoCalls, 1);  // one listener: one notice per press
    EXPECT_EQ(clicks.size(), 1u);
}

// --- Hot keys ----------------------------------------------------------------------------------

class X11HotkeyTest : public X11InputTest {
protected:
    void start() {
        monitor.start([this](GlobalHotkeyAction action) { triggered.push_back(action); });
    }
    bool waitForTriggers(std::size_t count) {
        return waitUntil([&] { return triggered.size() >= count; }, 5000);
    }

    // Uses real key grabs, so isRegistered depends on what other clients of the same server hold.
    GlobalHotkeyMonitor monitor{LinuxServices::hotkeyService()};
    std::vector<GlobalHotkeyAction> triggered;
};

using Actions = std::vector<GlobalHotkeyAction>;
constexpr auto recording = GlobalHotkeyAction::toggleRecording;
constexpr auto pause = GlobalHotkeyAction::togglePause;

TEST_F(X11HotkeyTest, RecordShortcutFiresAlsoWithNumLockAndPauseOnlyWhenEnabled) {
    start();
    ASSERT_TRUE(monitor.isRegistered(recording));
    // Sent before the R chord on purpose: if it were delivered it would come first, so waiting for
    // one trigger is enough to rule it out.
    chord("p");  // not ours yet
    chord("r");
    ASSERT_TRUE(waitForTriggers(1));
    EXPECT_EQ(triggered, Actions{recording});

    injector->setNumLock(true);
    chord("r");
    // Num Lock is cleared before the result is checked, because the locked state belongs to the
    // server and would carry over to later tests.
    const bool withNumLock = waitForTriggers(2);
    injector->setNumLock(false);
    EXPECT_TRUE(withNumLock);

    monitor.setPauseHotkeyEnabled(true);
    chord("p");
    ASSERT_TRUE(waitForTriggers(3));
    monitor.setPauseHotkeyEnabled(false);
    // As above, the R chord that follows marks the end of the wait; a leaked pause would sit ahead
    // of it in the list.
    chord("p");
    chord("r");
    ASSERT_TRUE(waitForTriggers(4));
    settle(200);
    EXPECT_EQ(triggered, (Actions{recording, recording, pause, recording}));
}

TEST_F(X11HotkeyTest, HoldingTheShortcutFiresOnce) {
    start();
    injector->keyDown("Control_L");
    injector->keyDown("Shift_L");
    injector->keyDown("r");
    // Auto-repeat delivers more presses of a held key, which must not fire again. The chord after
    // the release does, so the total is two: one for the long hold and one for the new press.
    settle(1200);  // long enough for the server to auto-repeat the key
    injector->keyUp("r");
    injector->keyUp("Shift_L");
    injector->keyUp("Control_L");
    chord("r");
    ASSERT_TRUE(waitForTriggers(2));
    settle(200);
    EXPECT_EQ(triggered, (Actions{recording, recording}));
}

TEST_F(X11HotkeyTest, ShortcutHeldByAnotherClientIsNotRegistered) {
    // The injector has its own connection, so to the server its grab belongs to a different client
    // than the monitor's.
    ASSERT_TRUE(injector->grabControlShift('r'));
    start();
    EXPECT_TRUE(monitor.hasEventHandler());
    EXPECT_FALSE(monitor.isRegistered(recording));
    monitor.setPauseHotkeyEnabled(true);
    ASSERT_TRUE(monitor.isRegistered(pause));

    chord("r");  // goes to the other client
    // Only the plain combination is taken by the other client. With Num Lock on, the press would
    // reach the monitor if it had kept a grab on that free variant.
    injector->setNumLock(true);
    chord("r");  // no lock variant was kept either
    injector->setNumLock(false);
    // A shortcut known to work closes the sequence: had either R chord leaked through, it would
    // stand before pause in the list.
    chord("p");
    ASSERT_TRUE(waitForTriggers(1));
    settle(200);
    EXPECT_EQ(triggered, Actions{pause});
    // Nothing of the refused shortcut stays with us: the other client can
    // also have the Num Lock variant.
    EXPECT_TRUE(injector->grabControlShift('r', true));
    injector->ungrabControlShift('r', true);

    // Once the other client lets go, a new start takes the shortcut.
    injector->ungrabControlShift('r');
    // Called without a stop in between: a second start tries the refused shortcut again.
    start();
    EXPECT_TRUE(monitor.isRegistered(recording));
    chord("r");
    ASSERT_TRUE(waitForTriggers(2));
    EXPECT_EQ(triggered.back(), recording);
}

TEST_F(X11HotkeyTest, StopReleasesTheShortcutsForOthers) {
    start();
    monitor.setPauseHotkeyEnabled(true);
    EXPECT_FALSE(injector->grabControlShift('p', true));  // ours while started, in every lock variant
    monitor.stop();
    // The other client can now take what we held.
    for (const bool numLock : {false, true}) {
        // Each grab returns true only if the server accepted it, so the four checks cover both
        // letters with and without Num Lock. The grabs are given back in the same round to leave
        // the display free.
        EXPECT_TRUE(injector->grabControlShift('r', numLock));
        EXPECT_TRUE(injector->grabControlShift('p', numLock));
        injector->ungrabControlShift('r', numLock);
        injector->ungrabControlShift('p', numLock);
    }
}

}  // namespace
}  // namespace veltrana
