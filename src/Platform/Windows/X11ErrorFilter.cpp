/*
 * Puts one process-wide Xlib error handler in front of the previous one and drops errors from
 * registered connections.
 */
#include "Platform/Windows/X11ErrorFilter.h"

#include <mutex>
#include <set>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xlib.h>

namespace veltrana {

namespace {

std::mutex gErrorMutex;
std::set<Display*> gIgnoredDisplays;
XErrorHandler gPreviousHandler = nullptr;
bool gHandlerInstalled = false;

int filterErrors(Display* display, XErrorEvent* event) {
    {
        // The lock ends with this block, so the previous handler runs without it.
        std::lock_guard lock(gErrorMutex);
        if (gIgnoredDisplays.count(display) != 0) return 0;
    }
    return gPreviousHandler != nullptr ? gPreviousHandler(display, event) : 0;
}

}  // namespace

void ignoreX11ErrorsOn(Display* display) {
    std::lock_guard lock(gErrorMutex);
    gIgnoredDisplays.insert(display);
    // Installing twice would store filterErrors as its own predecessor and make it call itself
    // endlessly.
    if (!gHandlerInstalled) {
        gPreviousHandler = XSetErrorHandler(filterErrors);
        gHandlerInstalled = true;
    }
}

void stopIgnoringX11ErrorsOn(Display* display) {
    std::lock_guard lock(gErrorMutex);
    gIgnoredDisplays.erase(display);
}

}  // namespace veltrana
