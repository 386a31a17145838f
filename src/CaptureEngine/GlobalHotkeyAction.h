#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace veltrana {

// The two system-wide shortcuts. The raw value is the hot key's id.
enum class GlobalHotkeyAction : std::uint32_t {
    toggleRecording = 1,  // Control+Shift+R
    togglePause = 2,      // Control+Shift+P
};

inline constexpr std::array<GlobalHotkeyAction, 2> allGlobalHotkeyActions{GlobalHotkeyAction::toggleRecording,
                                                                          GlobalHotkeyAction::togglePause};

constexpr std::uint32_t rawValue(GlobalHotkeyAction action) {
    return static_cast<std::uint32_t>(action);
}

// The action with that raw value; nothing for any other value.
std::optional<GlobalHotkeyAction> globalHotkeyActionFromRawValue(std::uint32_t raw);

// The letter key of the shortcut ('R' or 'P'); Control and Shift are held with it.
char shortcutKey(GlobalHotkeyAction action);

// The display label of the shortcut: "⌃⇧R", "⌃⇧P".
QString shortcutLabel(GlobalHotkeyAction action);

}  // namespace veltrana
