#pragma once

struct _XDisplay;

namespace veltrana {

// Catches the X protocol errors of one connection for as long as it lives.
// Xlib's default error handler ends the process, so every request that may
// fail (a key grab another client holds, an event selection the server
// refuses) runs inside a trap. Errors of other connections still go to the
// handler that was installed before. Traps are serialised process-wide,
// because Xlib keeps a single error handler.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(_XDisplay* display);
    ~X11ErrorTrap();

    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has handled every request sent so far and
    // returns the code of the first error seen since the trap was set (or
    // since the last call), 0 for none.
    int sync();

private:
    _XDisplay* display_;
};

}  // namespace veltrana
