#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedRect.h"

#include <cstddef>
#include <optional>

namespace veltrana {

// A step's highlight settings. The member defaults are the default configuration.
struct StepAnnotationConfig {
    bool showHighlightRing = true;
    HighlightShape highlightShape = HighlightShape::smartContour;
    std::optional<NormalizedRect> detectedElementRect;
    bool showStepBadge = true;
    bool showZoomCallout = true;
    double ringRadiusRatio = 0.032;
    double zoomScale = 2.2;

    friend bool operator==(const StepAnnotationConfig&, const StepAnnotationConfig&) = default;
};

std::size_t hashValue(const StepAnnotationConfig& value);

}  // namespace veltrana
