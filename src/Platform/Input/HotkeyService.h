#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace veltrana {

// Modifier keys of a hot key.
namespace HotkeyModifier {
inline constexpr std::uint32_t control = 1u << 0;
inline constexpr std::uint32_t shift = 1u << 1;
inline constexpr std::uint32_t option = 1u << 2;
inline constexpr std::uint32_t command = 1u << 3;
}  // namespace HotkeyModifier

// What identifies a registered hot key when it is pressed: the owner's
// four-character signature and its own id.
struct HotkeyId {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    friend bool operator==(const HotkeyId&, const HotkeyId&) = default;
};

// A system-wide hot-key service. Everything runs on the main thread: the
// calls below and the handler.
class HotkeyService {
public:
    using Handle = std::uint64_t;
    // Called once per press of a registered hot key, with its id; nullopt when
    // a press arrived whose id could not be read.
    using Handler = std::function<void(std::optional<HotkeyId>)>;

    virtual ~HotkeyService() = default;

    // Installs the one handler for hot-key presses (replacing an earlier one).
    // False when the service is not available.
    virtual bool installHandler(Handler handler) = 0;
    virtual void removeHandler() = 0;

    // Registers `key` (a Latin letter, 'A'...'Z') with exactly `modifiers`
    // held, whatever the state of Caps Lock and Num Lock. Nothing when the
    // combination cannot be had, for instance because another application
    // holds it.
    virtual std::optional<Handle> registerHotkey(char key, std::uint32_t modifiers, HotkeyId id) = 0;
    // Harmless for a handle that is not registered.
    virtual void unregisterHotkey(Handle handle) = 0;
};

}  // namespace veltrana
