#pragma once

#include "CaptureEngine/GlobalHotkeyAction.h"
#include "Platform/Input/HotkeyService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace veltrana {

// Registers the two global shortcuts and calls the application back with the
// action of each press, on the main thread. The record shortcut stays
// registered while started; the pause shortcut only while the application
// enables it. Every platform failure is silent: a shortcut that cannot be
// had simply does nothing. Main thread only.
class GlobalHotkeyMonitor {
public:
    using TriggerHandler = std::function<void(GlobalHotkeyAction)>;

    // The signature of our hot keys: "VLTR" as a big-endian four-character code.
    static constexpr std::uint32_t signature = 0x564C5452;
    static constexpr std::uint32_t modifiers = HotkeyModifier::control | HotkeyModifier::shift;

    explicit GlobalHotkeyMonitor(std::unique_ptr<HotkeyService> service);
    // Stops first.
    ~GlobalHotkeyMonitor();

    GlobalHotkeyMonitor(const GlobalHotkeyMonitor&) = delete;
    GlobalHotkeyMonitor& operator=(const GlobalHotkeyMonitor&) = delete;

    // Stops, stores `onTrigger`, installs the press handler and, when that
    // worked, registers toggleRecording.
    void start(TriggerHandler onTrigger);
    // Unregisters every shortcut, removes the handler and forgets the callback.
    void stop();

    // Registers the action's shortcut unless it is registered already.
    void registerHotkey(GlobalHotkeyAction action);
    // Unregisters the action's shortcut if it is registered.
    void unregisterHotkey(GlobalHotkeyAction action);
    // With the handler installed: registers (true) or unregisters (false) togglePause.
    void setPauseHotkeyEnabled(bool enabled);

    bool hasEventHandler() const { return eventHandlerInstalled_; }
    bool isRegistered(GlobalHotkeyAction action) const { return hotKeyRefs_.count(action) > 0; }

    // The handler body: maps a press of one of our hot keys to its action and
    // calls onTrigger; presses with another signature or id are ignored.
    void eventHandler(std::optional<HotkeyId> pressed);

private:
    std::unique_ptr<HotkeyService> service_;
    std::map<GlobalHotkeyAction, HotkeyService::Handle> hotKeyRefs_;
    bool eventHandlerInstalled_ = false;
    TriggerHandler onTrigger_;
};

}  // namespace veltrana
