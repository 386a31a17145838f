#pragma once

#include "Models/NormalizedPoint.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace veltrana {

// The result of one screen grab.
struct GrabbedFrame {
    QImage image;                                       // pixels of the captured region
    QRectF captureGlobalRect;                           // the region, global points
    std::optional<NormalizedPoint> normalizedClickPoint;  // absent >2 points outside the region
};

}  // namespace veltrana
