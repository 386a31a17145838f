#include "App/RenderCache/FullResolutionBudget.h"

#include "App/RenderCache/UtilityPool.h"

#include <QImage>
#include <QThreadPool>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace veltrana {

std::int64_t FullResolutionBudget::cost(const QImage& image, std::int64_t extraBytes) {
    return static_cast<std::int64_t>(image.width()) * static_cast<std::int64_t>(image.height()) *
               kBytesPerChargedPixel +
           extraBytes;
}

std::vector<QUuid> FullResolutionBudget::charge(const QUuid& stepID, std::int64_t cost,
                                                const StepIDSet& protectedIDs) {
    return recency_.record(stepID, cost, protectedIDs);
}

void FullResolutionBudget::release(const QUuid& stepID) {
    recency_.remove(stepID);
}

void FullResolutionBudget::clear() {
    recency_.removeAll();
}

// The C library keeps freed memory for reuse, above all in the arenas of the
// pool threads that drew the images, so without this the dropped images would
// stay resident. Runs on the utility pool (it takes the allocator's locks).
void FullResolutionBudget::returnFreedMemory() {
#if defined(__GLIBC__)
    static std::atomic<bool> pending{false};
    if (pending.exchange(true)) return;
    renderUtilityPool()->start([] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

}  // namespace veltrana
