#pragma once

#include <QPointF>

#include <optional>

struct _XDisplay;

namespace veltrana {

// Where the pointer is on the screen (root-window coordinates) and which
// top-level window lies there, read from a display connection of its own.
// Used from one thread at a time.
class X11PointerPosition {
public:
    struct Place {
        QPointF location;
        unsigned long window = 0;  // 0: the root window itself
    };

    X11PointerPosition() = default;
    ~X11PointerPosition();
    X11PointerPosition(const X11PointerPosition&) = delete;
    X11PointerPosition& operator=(const X11PointerPosition&) = delete;

    // Absent without a display.
    std::optional<Place> position();

private:
    _XDisplay* display_ = nullptr;
    bool tried_ = false;
};

}  // namespace veltrana
