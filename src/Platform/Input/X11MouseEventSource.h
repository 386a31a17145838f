#pragma once

#include "Platform/Input/MouseEventSource.h"

#include <memory>

namespace veltrana {

// The session-wide mouse listener of an X11 desktop: XInput2 raw button
// presses on the root window, read on a dedicated connection by a reader
// thread that also asks the server for the pointer position and modifier
// state at once (raw events carry neither), counts multiple clicks itself
// (X11 reports none) and queues each notice to the installing thread.
// Raw events are only observed: nothing is grabbed, delayed or altered.
// Installing fails when there is no X display or it lacks XInput 2.
std::unique_ptr<MouseEventSource> createX11MouseEventSource();

}  // namespace veltrana
