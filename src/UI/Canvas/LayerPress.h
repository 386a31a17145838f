#pragma once

#include "UI/Canvas/ResizeHandles.h"

#include <QLineF>
#include <QPointF>

#include <optional>

namespace veltrana {

// A press on one of a layer's items, from the press to its release: which
// part was pressed and where, whether it has become a drag, and the item's
// place when the drag made its first change (none before that). `Part` is
// the layer's own enumeration, with a `none`.
template <typename Part, typename Origin>
struct LayerPress {
    Part part = Part::none;
    QPointF at;
    bool moving = false;
    std::optional<Origin> origin;

    void start(Part pressed, QPointF where) {
        part = pressed;
        at = where;
        moving = false;
        origin.reset();
    }

    void clear() {
        part = Part::none;
        moving = false;
        origin.reset();
    }

    // Whether the pointer, now at `now`, is far enough from the press to
    // drag; once it has been, the press stays a drag.
    bool dragsTo(QPointF now) {
        if (!moving) {
            if (QLineF(at, now).length() < canvas::kDragThreshold) return false;
            moving = true;
        }
        return true;
    }
};

}  // namespace veltrana
