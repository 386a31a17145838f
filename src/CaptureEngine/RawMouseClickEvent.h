#pragma once

#include "Models/Enums.h"

#include <QDateTime>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace veltrana {

// One accepted click, as the click monitor hands it on.
struct RawMouseClickEvent {
    // Where the mouse went down, in global display coordinates: the X root
    // window's coordinates, origin at its top-left corner, y growing downwards.
    QPointF location;
    // The moment the click was accepted (UTC), not the event's own time.
    QDateTime timestamp;
    // The modifier keys held, in the order command, shift, option, control.
    std::vector<ModifierKey> modifiers;
    // leftClick, rightClick or doubleClick; never manualNote.
    ClickActionKind actionKind = ClickActionKind::leftClick;
    // The press this click was made of (MouseSourceEvent::pressId); 0 when unknown.
    std::uint64_t pressId = 0;

    friend bool operator==(const RawMouseClickEvent&, const RawMouseClickEvent&) = default;
};

}  // namespace veltrana
