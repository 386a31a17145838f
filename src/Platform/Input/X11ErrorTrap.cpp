#include "Platform/Input/X11ErrorTrap.h"

#include <atomic>
#include <mutex>

#include <X11/Xlib.h>

namespace veltrana {

namespace {

std::mutex trapMutex;
// Written only while trapMutex is held; read by the handler, which Xlib calls
// on whichever thread met the error.
std::atomic<Display*> trappedDisplay{nullptr};
std::atomic<int> firstErrorCode{0};
std::atomic<XErrorHandler> previousHandler{nullptr};

int trapHandler(Display* display, XErrorEvent* event) {
    if (display == trappedDisplay) {
        int none = 0;
        firstErrorCode.compare_exchange_strong(none, event->error_code);
        return 0;
    }
    const XErrorHandler previous = previousHandler.load();
    return previous ? previous(display, event) : 0;
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(_XDisplay* display) : display_(display) {
    trapMutex.lock();
    XSync(display_, False);  // errors of earlier requests are not ours to catch
    trappedDisplay = display_;
    firstErrorCode = 0;
    previousHandler = XSetErrorHandler(&trapHandler);
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previousHandler.load());
    trappedDisplay = nullptr;
    previousHandler = nullptr;
    trapMutex.unlock();
}

int X11ErrorTrap::sync() {
    XSync(display_, False);
    return firstErrorCode.exchange(0);
}

}  // namespace veltrana
