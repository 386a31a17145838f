#pragma once

#include <string>

struct _XDisplay;

namespace veltrana::test {

// Tests that inject input share one pointer and one keyboard: they take
// turns, also across the processes CTest starts side by side, by holding
// this lock (a file lock named after $DISPLAY) while they run.
class DisplayInputLock {
public:
    DisplayInputLock();
    ~DisplayInputLock();
    DisplayInputLock(const DisplayInputLock&) = delete;
    DisplayInputLock& operator=(const DisplayInputLock&) = delete;

private:
    int fd_ = -1;
};

// Drives the X display like a user would, through the XTest extension, on a
// connection of its own. Also plays "another application": it can grab a key
// combination itself. Owns a small override-redirect window that swallows the
// clicks the tests make, so no window manager menu opens on the desktop.
class XTestInjector {
public:
    // Where the click-swallowing window lies; tests click inside it.
    struct Area {
        int x, y, width, height;
    };
    static constexpr Area padArea{60, 60, 240, 140};

    XTestInjector();
    ~XTestInjector();

    XTestInjector(const XTestInjector&) = delete;
    XTestInjector& operator=(const XTestInjector&) = delete;

    // False when there is no display or it lacks XTest.
    bool available() const { return display_ != nullptr; }

    void moveTo(int x, int y);
    void buttonDown(int button);
    void buttonUp(int button);
    void click(int button);
    // Keys by keysym name: "Control_L", "Shift_L", "Super_L", "r", ...
    void keyDown(const std::string& keysym);
    void keyUp(const std::string& keysym);
    // Sets or clears Num Lock as a locked modifier.
    void setNumLock(bool on);
    // Grabs <Control><Shift><letter> on the root window, as another
    // application holding the shortcut would; with `numLock`, the variant
    // with Num Lock on instead. False when the server refused (another client
    // holds it).
    bool grabControlShift(char letter, bool numLock = false);
    void ungrabControlShift(char letter, bool numLock = false);

private:
    void flush();

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace veltrana::test
