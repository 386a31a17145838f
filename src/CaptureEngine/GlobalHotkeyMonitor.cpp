#include "CaptureEngine/GlobalHotkeyMonitor.h"

#include <utility>
#include <vector>

namespace veltrana {

GlobalHotkeyMonitor::GlobalHotkeyMonitor(std::unique_ptr<HotkeyService> service)
    : service_(std::move(service)) {}

GlobalHotkeyMonitor::~GlobalHotkeyMonitor() {
    stop();
}

void GlobalHotkeyMonitor::start(TriggerHandler onTrigger) {
    stop();
    onTrigger_ = std::move(onTrigger);
    if (!service_ ||
        !service_->installHandler([this](std::optional<HotkeyId> pressed) { eventHandler(pressed); }))
        return;
    eventHandlerInstalled_ = true;
    registerHotkey(GlobalHotkeyAction::toggleRecording);
}

void GlobalHotkeyMonitor::stop() {
    std::vector<GlobalHotkeyAction> registered;
    for (const auto& [action, handle] : hotKeyRefs_) registered.push_back(action);
    for (const GlobalHotkeyAction action : registered) unregisterHotkey(action);
    if (eventHandlerInstalled_) {
        service_->removeHandler();
        eventHandlerInstalled_ = false;
    }
    onTrigger_ = nullptr;
}

void GlobalHotkeyMonitor::registerHotkey(GlobalHotkeyAction action) {
    if (!service_ || hotKeyRefs_.count(action) > 0) return;
    const auto handle =
        service_->registerHotkey(shortcutKey(action), modifiers, HotkeyId{signature, rawValue(action)});
    if (handle) hotKeyRefs_.emplace(action, *handle);
}

void GlobalHotkeyMonitor::unregisterHotkey(GlobalHotkeyAction action) {
    const auto found = hotKeyRefs_.find(action);
    if (found == hotKeyRefs_.end()) return;
    const HotkeyService::Handle handle = found->second;
    hotKeyRefs_.erase(found);
    service_->unregisterHotkey(handle);
}

void GlobalHotkeyMonitor::setPauseHotkeyEnabled(bool enabled) {
    if (!eventHandlerInstalled_) return;
    if (enabled)
        registerHotkey(GlobalHotkeyAction::togglePause);
    else
        unregisterHotkey(GlobalHotkeyAction::togglePause);
}

void GlobalHotkeyMonitor::eventHandler(std::optional<HotkeyId> pressed) {
    if (!pressed || pressed->signature != signature) return;
    const auto action = globalHotkeyActionFromRawValue(pressed->id);
    if (!action || !onTrigger_) return;
    // A copy: the application may stop or restart the monitor from inside.
    const TriggerHandler trigger = onTrigger_;
    trigger(*action);
}

}  // namespace veltrana
