#pragma once

#include "Platform/Input/HotkeyService.h"

#include <memory>

namespace veltrana {

// The hot-key service of an X11 desktop: a passive key grab (XGrabKey) on
// the root window of a dedicated connection for each hot key, in the four
// variants of Caps Lock and Num Lock. A combination that another client has
// grabbed already is refused by the server and reported as not registered.
// Presses are read on the main thread; holding a hot key down triggers it
// once, not once per auto-repeat. The service is unavailable without an X
// display.
std::unique_ptr<HotkeyService> createX11HotkeyService();

}  // namespace veltrana
