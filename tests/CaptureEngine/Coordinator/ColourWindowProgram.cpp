// Another application for the recording tests: shows one undecorated window
// of one colour until it is killed.
//   veltrana_colour_window <x> <y> <width> <height> <rrggbb> <name> [nofocus]
#include <QRect>

#include <cstdlib>
#include <string>

#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include "ColourWindow.h"

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) return 2;
    const bool takesFocus = argc == 7 || std::string(argv[7]) != "nofocus";
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const QRect frame(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    const unsigned long rgb = std::stoul(argv[5], nullptr, 16);
    veltrana::test::ColourWindow window(display, frame, rgb, static_cast<long>(getpid()), argv[6],
                                        takesFocus);
    XSelectInput(display, window.id(), ExposureMask);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
