#include "Platform/Drawing/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

std::array<int, 3> gaussianBoxRadii(double sigma) {
    constexpr int n = 3;
    std::array<int, 3> radii{};
    if (!(sigma > 0)) return radii;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    lower = std::max(lower, 1);
    const int upper = lower + 2;
    const double m =
        (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) / (-4.0 * lower - 4.0);
    const int smaller = std::clamp(static_cast<int>(std::lround(m)), 0, n);
    for (int i = 0; i < n; ++i) radii[static_cast<std::size_t>(i)] = ((i < smaller ? lower : upper) - 1) / 2;
    return radii;
}

}  // namespace veltrana
