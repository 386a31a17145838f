#pragma once

#include <array>

namespace veltrana {

// Radii of three successive box filters whose combined variance is about
// sigma² (widths 2r + 1, the usual three-box approximation of a Gaussian).
// A radius of 0 means that pass can be skipped.
std::array<int, 3> gaussianBoxRadii(double sigma);

}  // namespace veltrana
