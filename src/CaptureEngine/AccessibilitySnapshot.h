#pragma once

#include "Models/ClickContext.h"

#include <QRectF>

#include <optional>

namespace veltrana {

// What one inspection found at a click. The context's normalized rectangles
// stay absent and its action kind is leftClick: the capture coordinator
// fills them in from the global rectangles.
struct AccessibilitySnapshot {
    ClickContext context;
    std::optional<QRectF> secureFieldGlobalRect;  // the element's frame when it is a secure text field
    std::optional<QRectF> elementGlobalRect;      // the element's frame when known
    // The clicked program is built on Chromium and publishes no controls
    // (it was started without its accessibility switch).
    bool chromiumAccessibilityOff = false;

    // Exact comparison of every field (QRectF's own == is fuzzy).
    friend bool operator==(const AccessibilitySnapshot& a, const AccessibilitySnapshot& b) {
        const auto same = [](const std::optional<QRectF>& l, const std::optional<QRectF>& r) {
            if (l.has_value() != r.has_value()) return false;
            return !l || (l->x() == r->x() && l->y() == r->y() && l->width() == r->width() &&
                          l->height() == r->height());
        };
        return a.context == b.context && same(a.secureFieldGlobalRect, b.secureFieldGlobalRect) &&
               same(a.elementGlobalRect, b.elementGlobalRect) &&
               a.chromiumAccessibilityOff == b.chromiumAccessibilityOff;
    }
};

}  // namespace veltrana
