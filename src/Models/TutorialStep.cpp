#include "Models/TutorialStep.h"

#include "Models/Hashing.h"

namespace veltrana {

std::size_t hashValue(const TutorialStep& value) {
    Hasher h;
    h.add(value.id);
    h.add(value.index);
    h.add(value.timestamp);
    h.add(value.title);
    h.add(value.detail);
    h.add(value.imageFileName);
    h.add(value.imagePixelWidth);
    h.add(value.imagePixelHeight);
    h.add(value.clickPoint);
    h.add(value.clickContext);
    h.add(value.annotation);
    h.add(value.redactions);
    h.add(value.arrows);
    h.add(value.notes);
    return h.value();
}

}  // namespace veltrana
