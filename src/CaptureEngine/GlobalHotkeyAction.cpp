#include "CaptureEngine/GlobalHotkeyAction.h"

namespace veltrana {

std::optional<GlobalHotkeyAction> globalHotkeyActionFromRawValue(std::uint32_t raw) {
    for (const GlobalHotkeyAction action : allGlobalHotkeyActions)
        if (rawValue(action) == raw) return action;
    return std::nullopt;
}

char shortcutKey(GlobalHotkeyAction action) {
    switch (action) {
        case GlobalHotkeyAction::toggleRecording:
            return 'R';
        case GlobalHotkeyAction::togglePause:
            return 'P';
    }
    return 'R';
}

QString shortcutLabel(GlobalHotkeyAction action) {
    // Control sign, shift sign, then the letter.
    return QStringLiteral("\u2303\u21E7") + QLatin1Char(shortcutKey(action));
}

}  // namespace veltrana
