/*
 * Runs GlobalHotkeyMonitor against an in-memory HotkeyService, so registration, dispatch and
 * teardown can be checked without a display. The monitor owns the fake service, while the fake
 * keeps its data in a State held outside, which the tests inspect and use to simulate presses. A
 * press looks up the key among the registrations and calls the installed handler with the stored
 * id; the monitor maps that id to an action, which the fixture appends to a list. Some tests skip
 * the service and pass ids straight to monitor.eventHandler.
 */
#include "CaptureEngine/GlobalHotkeyAction.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace veltrana {
namespace {

using Action = GlobalHotkeyAction;

// Stands in for the X server's key grabs.
class FakeHotkeyService : public HotkeyService {
public:
    struct Registration {
        char key;
        std::uint32_t modifiers;
        HotkeyId id;
    };
    // Lives outside the service because the monitor takes the service over through a unique_ptr;
    // this way it can still be read once the monitor is gone.
    struct State {
        bool unavailable = false;      // installHandler fails
        std::set<char> heldElsewhere;  // keys another application holds
        Handler handler;
        int handlerInstalls = 0;
        int registerCalls = 0;
        std::map<Handle, Registration> registered;
        Handle next = 1;

        // A press of Control+Shift+<key>, delivered when that key is registered.
        void press(char key) {
            for (const auto& [handle, r] : registered) {
                if (r.key == key && handler) {
                    // The copy keeps the callable alive when the callback stops the monitor, which
                    // clears State::handler in the middle of the call. Returning right afterwards
                    // matters too, since stopping erases entries from the map this loop walks.
                    const Handler h = handler;
                    h(r.id);
                    return;
                }
            }
        }
        // A set hides duplicates, so tests that care about double registration look at
        // registered.size() or registerCalls instead.
        std::set<char> keys() const {
            std::set<char> result;
            for (const auto& [handle, r] : registered) result.insert(r.key);
            return result;
        }
    };

    explicit FakeHotkeyService(State& state) : state_(state) {}

    bool installHandler(Handler handler) override {
        if (state_.unavailable) return false;
        ++state_.handlerInstalls;
        state_.handler = std::move(handler);
        return true;
    }
    void removeHandler() override { state_.handler = nullptr; }
    std::optional<Handle> registerHotkey(char key, std::uint32_t modifiers, HotkeyId id) override {
        // Counted before the refusal below, so this is the number of attempts, not of successes.
        ++state_.registerCalls;
        if (state_.heldElsewhere.count(key)) return std::nullopt;
        // Handles only grow, so the last entry of the ordered map is the newest registration.
        const Handle handle = state_.next++;
        state_.registered.emplace(handle, Registration{key, modifiers, id});
        return handle;
    }
    void unregisterHotkey(Handle handle) override { state_.registered.erase(handle); }

private:
    State& state_;
};

class GlobalHotkeyMonitorTest : public ::testing::Test {
protected:
    void start() {
        monitor.start([this](Action action) { triggered.push_back(action); });
    }

    // Must be declared before the monitor: members are destroyed in reverse order, and the monitor
    // still unregisters through this state when it goes.
    FakeHotkeyService::State service;
    GlobalHotkeyMonitor monitor{std::make_unique<FakeHotkeyService>(service)};
    std::vector<Action> triggered;
};

TEST(GlobalHotkeyActionTest, RawValuesKeysAndLabels) {
    EXPECT_EQ(globalHotkeyActionFromRawValue(1), Action::toggleRecording);
    EXPECT_EQ(globalHotkeyActionFromRawValue(2), Action::togglePause);
    // 0 and 3 lie just outside the two known values; the third is the largest a 32-bit id can
    // hold.
    for (const std::uint32_t raw : {0u, 3u, 0xFFFFFFFFu})
        EXPECT_EQ(globalHotkeyActionFromRawValue(raw), std::nullopt);
    EXPECT_EQ(rawValue(Action::toggleRecording), 1u);
    EXPECT_EQ(rawValue(Action::togglePause), 2u);
    EXPECT_EQ(shortcutLabel(Action::toggleRecording), QString::fromUtf8("⌃⇧R"));
    EXPECT_EQ(shortcutLabel(Action::togglePause), QString::fromUtf8("⌃⇧P"));
    // Four characters packed with the first in the top byte: 0x56, 0x4C, 0x54, 0x52 give
    // 0x564C5452.
    EXPECT_EQ(GlobalHotkeyMonitor::signature, (std::uint32_t('V') << 24) | ('L' << 16) | ('T' << 8) | 'R');
}

TEST_F(GlobalHotkeyMonitorTest, StartRegistersOnlyTheRecordShortcut) {
    start();
    ASSERT_EQ(service.registered.size(), 1u);
    const auto& r = service.registered.begin()->second;
    EXPECT_EQ(r.key, 'R');
    EXPECT_EQ(r.modifiers, HotkeyModifier::control | HotkeyModifier::shift);
    EXPECT_EQ(r.id, (HotkeyId{GlobalHotkeyMonitor::signature, 1}));
    // Nothing is registered for P yet, so this press finds no entry and must leave no trace in the
    // list.
    service.press('P');
    service.press('R');
    EXPECT_EQ(triggered, std::vector<Action>{Action::toggleRecording});
}

TEST_F(GlobalHotkeyMonitorTest, PauseShortcutFollowsSetPauseHotkeyEnabled) {
    start();
    monitor.setPauseHotkeyEnabled(true);
    monitor.setPauseHotkeyEnabled(true);
    EXPECT_EQ(service.keys(), (std::set<char>{'R', 'P'}));
    EXPECT_EQ(service.registerCalls, 2);  // the second enable registered nothing
    // R took handle 1 and P handle 2, so the last map entry is the pause shortcut.
    const auto& pause = std::prev(service.registered.end())->second;
    EXPECT_EQ(pause.id, (HotkeyId{GlobalHotkeyMonitor::signature, 2}));
    service.press('P');
    EXPECT_EQ(triggered, std::vector<Action>{Action::togglePause});

    monitor.setPauseHotkeyEnabled(false);
    monitor.setPauseHotkeyEnabled(false);
    EXPECT_EQ(service.keys(), std::set<char>{'R'});
    EXPECT_FALSE(monitor.isRegistered(Action::togglePause));
    // The size stays at 1 because the only entry is the one from the press made while the shortcut
    // was enabled.
    service.press('P');
    EXPECT_EQ(triggered.size(), 1u);
}

TEST_F(GlobalHotkeyMonitorTest, NothingIsRegisteredWithoutTheHandler) {
    // Registration depends on an installed handler, and before start there is none, so this
    // request has no effect on the service.
    monitor.setPauseHotkeyEnabled(true);  // before start
    EXPECT_TRUE(service.registered.empty());

    service.unavailable = true;
    start();
    EXPECT_FALSE(monitor.hasEventHandler());
    monitor.setPauseHotkeyEnabled(true);
    EXPECT_TRUE(service.registered.empty());
    EXPECT_EQ(service.registerCalls, 0);
}

TEST_F(GlobalHotkeyMonitorTest, StopUnregistersEverythingAndForgetsTheCallback) {
    start();
    monitor.setPauseHotkeyEnabled(true);
    monitor.stop();
    EXPECT_TRUE(service.registered.empty());
    EXPECT_FALSE(monitor.hasEventHandler());
    EXPECT_FALSE(service.handler);
    // Calling the handler directly goes around the service, so an empty list shows that the
    // monitor itself has let go of the callback.
    monitor.eventHandler(HotkeyId{GlobalHotkeyMonitor::signature, 1});
    EXPECT_TRUE(triggered.empty());
    monitor.stop();  // harmless

    // Pause was enabled before the stop, yet only R comes back: a restart does not restore the
    // pause shortcut.
    start();
    EXPECT_EQ(service.keys(), std::set<char>{'R'});
    start();  // restarting never registers twice
    EXPECT_EQ(service.registered.size(), 1u);
}

TEST_F(GlobalHotkeyMonitorTest, ShortcutHeldByAnotherApplicationIsSimplyAbsent) {
    // One refused key must not spoil the rest: the handler stays installed and P can still be
    // registered.
    service.heldElsewhere = {'R'};
    start();
    EXPECT_TRUE(monitor.hasEventHandler());
    EXPECT_FALSE(monitor.isRegistered(Action::toggleRecording));
    monitor.setPauseHotkeyEnabled(true);
    EXPECT_TRUE(monitor.isRegistered(Action::togglePause));
    // Once free again, an explicit registration takes it.
    service.heldElsewhere.clear();
    monitor.registerHotkey(Action::toggleRecording);
    service.press('R');
    EXPECT_EQ(triggered, std::vector<Action>{Action::toggleRecording});
}

TEST_F(GlobalHotkeyMonitorTest, HandlerMapsOnlyOurSignatureAndKnownIds) {
    start();
    const std::uint32_t ours = GlobalHotkeyMonitor::signature;
    // The ids 0 and 3 carry the right signature but no known action; the last two carry a known id
    // under a foreign signature. Both parts have to match.
    const std::optional<HotkeyId> ignored[] = {std::nullopt, HotkeyId{ours, 0}, HotkeyId{ours, 3},
                                               HotkeyId{0x41424344, 1}, HotkeyId{0, 2}};
    for (const auto& id : ignored) monitor.eventHandler(id);
    EXPECT_TRUE(triggered.empty());
    // Sent in the order 2, 1, so the expected list shows that the id picks the action and not the
    // order of arrival.
    monitor.eventHandler(HotkeyId{ours, 2});
    monitor.eventHandler(HotkeyId{ours, 1});
    EXPECT_EQ(triggered, (std::vector<Action>{Action::togglePause, Action::toggleRecording}));
}

// stop() runs while the callback it discards is still executing, so the monitor has to survive
// losing its handler and its registrations in the middle of a dispatch.
TEST_F(GlobalHotkeyMonitorTest, TriggerMayStopTheMonitor) {
    monitor.start([this](Action action) {
        triggered.push_back(action);
        monitor.stop();
    });
    service.press('R');
    EXPECT_EQ(triggered.size(), 1u);
    EXPECT_TRUE(service.registered.empty());
}

TEST_F(GlobalHotkeyMonitorTest, DestroyingAStartedMonitorUnregistersItsShortcuts) {
    // A state of its own that outlives the inner scope, so what the destructor did can be read
    // afterwards without involving the fixture's monitor.
    FakeHotkeyService::State state;
    {
        GlobalHotkeyMonitor local(std::make_unique<FakeHotkeyService>(state));
        local.start([](Action) {});
        local.setPauseHotkeyEnabled(true);
        EXPECT_EQ(state.registered.size(), 2u);
    }
    EXPECT_TRUE(state.registered.empty());
    EXPECT_FALSE(state.handler);
}

}  // namespace
}  // namespace veltrana
