#pragma once

#include "Models/ClickContext.h"
#include "Models/NormalizedPoint.h"

#include <QDateTime>
#include <QImage>

#include <optional>

namespace veltrana {

// What the capture engine hands over for each accepted click.
struct CapturedStepPayload {
    QDateTime timestamp;                      // when the click monitor accepted the click
    QImage image;                             // the screenshot of the capture region
    std::optional<NormalizedPoint> clickPoint;  // the click relative to the image
    ClickContext context;                     // what was clicked, rectangles normalized to the image
    // The clicked program is built on Chromium and publishes no controls
    // (it was started without its accessibility switch).
    bool chromiumAccessibilityOff = false;
};

}  // namespace veltrana
