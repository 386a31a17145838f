#include "Models/StepAnnotationConfig.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const StepAnnotationConfig& value) {
    Hasher h;
    h.add(value.showHighlightRing);
    h.add(value.highlightShape);
    h.add(value.detectedElementRect);
    h.add(value.showStepBadge);
    h.add(value.showZoomCallout);
    h.add(value.ringRadiusRatio);
    h.add(value.zoomScale);
    return h.value();
}

}  // namespace veltrana
