/*
 * Injects pointer and keyboard input through XTest and makes tests take turns through a file lock.
 * Each input method sends its request and then calls flush, which waits for the server and empties
 * the window's queue of button events. The constructor leaves display_ null when there is no
 * display or no XTest; the input and grab methods do not test for that, so callers must check
 * available() first.
 */
#include "XTestInjector.h"

#include "Platform/Input/X11ErrorTrap.h"

#include <QByteArray>
#include <QDir>

#include <cctype>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace veltrana::test {

DisplayInputLock::DisplayInputLock() {
    // A slash in the display name would be read as a folder in the path; a display of ":99" gives
    // "veltrana-x11-input:99.lock".
    const QByteArray display = qgetenv("DISPLAY").replace('/', '_');
    const QByteArray path = QDir::temp().filePath("veltrana-x11-input" + display + ".lock").toLocal8Bit();
    // Close-on-exec matters because a flock belongs to the open file: a started program that
    // inherited the descriptor would keep the lock after this object is gone.
    fd_ = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Blocks for as long as another holder has the lock.
    if (fd_ >= 0) flock(fd_, LOCK_EX);
}

DisplayInputLock::~DisplayInputLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

XTestInjector::XTestInjector() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // Invisible (input only), so screenshots taken meanwhile are not affected.
    XSetWindowAttributes attributes{};
    // Keeps the window manager from moving or framing the window, so it really covers x 60 to 299
    // and y 60 to 199, where the tests click.
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), padArea.x, padArea.y, padArea.width,
                            padArea.height, 0, 0, InputOnly, CopyFromParent, CWOverrideRedirect | CWEventMask,
                            &attributes);
    XMapRaised(display_, window_);
    XSync(display_, False);
}

XTestInjector::~XTestInjector() {
    if (!display_) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void XTestInjector::flush() {
    // False keeps the queued events, so the loop below can remove just the button events of this
    // window.
    XSync(display_, False);
    // The window swallows button events; nobody needs them in its queue.
    XEvent event;
    while (XCheckWindowEvent(display_, window_, ButtonPressMask | ButtonReleaseMask, &event)) {
    }
}

void XTestInjector::moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    flush();
}

void XTestInjector::buttonDown(int button) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    flush();
}

void XTestInjector::buttonUp(int button) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    flush();
}

void XTestInjector::click(int button) {
    buttonDown(button);
    buttonUp(button);
}

void XTestInjector::keyDown(const std::string& keysym) {
    // The name is turned into a physical key, so "r" and "R" press the same one; Shift has to be
    // pressed separately.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str())), True,
                      CurrentTime);
    flush();
}

void XTestInjector::keyUp(const std::string& keysym) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str())), False,
                      CurrentTime);
    flush();
}

void XTestInjector::setNumLock(bool on) {
    // The first mask selects which modifiers change and the second gives their new state, so other
    // locks such as Caps Lock stay as they are. Mod2 is taken to be Num Lock.
    XkbLockModifiers(display_, XkbUseCoreKbd, Mod2Mask, on ? Mod2Mask : 0);
    flush();
}

bool XTestInjector::grabControlShift(char letter, bool numLock) {
    // Works for either case: 'R' is lowered to 'r', 17 places after 'a', which gives XK_r.
    const KeySym sym = XK_a + (std::tolower(static_cast<unsigned char>(letter)) - 'a');
    const unsigned int modifiers = ControlMask | ShiftMask | (numLock ? Mod2Mask : 0);
    // A refused XGrabKey comes back later as an X error, and Xlib's default handler would end the
    // process. The trap has to be in place before the request, and its sync collects the answer.
    X11ErrorTrap trap(display_);
    XGrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_), False,
             GrabModeAsync, GrabModeAsync);
    return trap.sync() == 0;
}

void XTestInjector::ungrabControlShift(char letter, bool numLock) {
    const KeySym sym = XK_a + (std::tolower(static_cast<unsigned char>(letter)) - 'a');
    const unsigned int modifiers = ControlMask | ShiftMask | (numLock ? Mod2Mask : 0);
    // Letter and Num Lock choice must equal those of the grab, because each modifier combination
    // is a grab of its own.
    XUngrabKey(display_, XKeysymToKeycode(display_, sym), modifiers, DefaultRootWindow(display_));
    flush();
}

}  // namespace veltrana::test
