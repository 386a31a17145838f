#include "Platform/Input/ClickCounter.h"

#include <cmath>

namespace veltrana {

std::int64_t ClickCounter::press(int button, std::uint32_t timeMs, QPointF position) {
    // Unsigned subtraction measures the gap correctly across the wrap-around.
    const std::uint32_t gap = timeMs - lastTimeMs_;
    const double distance = std::hypot(position.x() - lastPosition_.x(), position.y() - lastPosition_.y());
    const bool continues =
        count_ > 0 && button == lastButton_ && gap <= intervalMs_ && distance <= maxDistance_;
    count_ = continues ? count_ + 1 : 1;
    lastButton_ = button;
    lastTimeMs_ = timeMs;
    lastPosition_ = position;
    return count_;
}

}  // namespace veltrana
