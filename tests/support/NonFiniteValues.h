#pragma once

#include <limits>

namespace veltrana {

// What a broken manifest or a division by zero hands over in place of a number.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace veltrana
