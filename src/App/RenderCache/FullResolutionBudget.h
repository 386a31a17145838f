#pragma once

// The memory budget of the render cache's full-resolution images: 800 MiB at
// 16 bytes per pixel of one image per step, the least recently charged step
// out first. The caller names the steps that must stay (the selected step and
// those whose screenshot exists only in memory) and drops the images of the
// steps the budget gives back. Thumbnails are outside the budget.

#include "Models/RecencyEvictionList.h"
#include "Models/StepIDs.h"

#include <QUuid>

#include <cstdint>
#include <vector>

class QImage;

namespace veltrana {

class FullResolutionBudget {
public:
    // 800 MiB of full-resolution images, at 16 bytes per pixel.
    static constexpr std::int64_t kCostLimit = 838'860'800;
    static constexpr std::int64_t kBytesPerChargedPixel = 16;

    // The charge of a step whose largest image is `image`, plus `extraBytes`.
    static std::int64_t cost(const QImage& image, std::int64_t extraBytes);

    // Charges `cost` as the step's most recent use and answers the least
    // recently charged steps, neither this one nor protected, to drop while
    // the total exceeds the limit (their charges are gone already).
    std::vector<QUuid> charge(const QUuid& stepID, std::int64_t cost, const StepIDSet& protectedIDs);
    // The step's images were dropped.
    void release(const QUuid& stepID);
    void clear();

    const RecencyEvictionList<QUuid>& recency() const { return recency_; }

    // Hands the memory of dropped images back to the system, once per burst
    // of drops.
    static void returnFreedMemory();

private:
    RecencyEvictionList<QUuid> recency_{kCostLimit};
};

}  // namespace veltrana
