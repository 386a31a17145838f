#pragma once

#include <QPointF>

#include <cstdint>

namespace veltrana {

// Counts multiple clicks the way a desktop does, for a window system that
// reports only single presses: a press of the same button soon enough after
// the previous one, and close enough to it, continues the series.
class ClickCounter {
public:
    // The usual desktop defaults (GTK, Qt): 400 ms between presses, 5 pixels apart.
    static constexpr std::uint32_t defaultIntervalMs = 400;
    static constexpr double defaultMaxDistance = 5;

    explicit ClickCounter(std::uint32_t intervalMs = defaultIntervalMs,
                          double maxDistance = defaultMaxDistance)
        : intervalMs_(intervalMs), maxDistance_(maxDistance) {}

    // The click state of a press: 1 for a single press, 2 for the second of a
    // double click, and so on. `timeMs` is the window system's millisecond
    // time stamp, which wraps around after 2^32 ms.
    std::int64_t press(int button, std::uint32_t timeMs, QPointF position);

    // The next press starts a new series.
    void reset() { count_ = 0; }

private:
    std::uint32_t intervalMs_;
    double maxDistance_;
    int lastButton_ = 0;
    std::uint32_t lastTimeMs_ = 0;
    QPointF lastPosition_;
    std::int64_t count_ = 0;
};

}  // namespace veltrana
