#include "CaptureEngine/EventTapMonitor.h"

#include "CaptureEngine/EventTapError.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace veltrana {

namespace {

// Time since boot on the monotonic clock (CLOCK_MONOTONIC on Linux).
std::chrono::nanoseconds systemUptime() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

EventTapMonitor::EventTapMonitor(double sameSpotDebounceInterval, double distinctSpotMinInterval,
                                 double doubleClickThreshold, std::unique_ptr<MouseEventSource> source,
                                 Clock clock)
    : sameSpotDebounceInterval_(sameSpotDebounceInterval),
      distinctSpotMinInterval_(distinctSpotMinInterval),
      doubleClickThreshold_(doubleClickThreshold),
      source_(std::move(source)),
      clock_(clock ? std::move(clock) : Clock(&systemUptime)) {}

EventTapMonitor::~EventTapMonitor() {
    stop();
}

void EventTapMonitor::start(IgnorePointHandler shouldIgnorePoint, ClickHandler onClick) {
    stop();
    shouldIgnorePoint_ = std::move(shouldIgnorePoint);
    onClick_ = std::move(onClick);
    isPaused_->store(false);
    lastEventTime_ = std::chrono::nanoseconds{0};
    if (!source_ || !source_->install([this](const MouseSourceEvent& event) { tapCallback(event); }))
        throw EventTapError::failedToCreateTap();
    source_->setEnabled(true);
    tapInstalled_ = true;
}

void EventTapMonitor::setPressObserver(PressObserver observer) {
    if (!source_) return;
    if (!observer) {
        source_->setPressObserver(nullptr);
        return;
    }
    // No work for presses that are dropped anyway.
    source_->setPressObserver(
        [observer = std::move(observer), paused = isPaused_](const MouseSourceEvent& event) {
            if (event.onOwnWindow || paused->load()) return;
            observer(event.pressId, event.location, modifiers(event.flags));
        });
}

void EventTapMonitor::stop() {
    if (tapInstalled_) {
        tapInstalled_ = false;
        source_->setEnabled(false);
        source_->uninstall();
    }
    shouldIgnorePoint_ = nullptr;
    onClick_ = nullptr;
}

void EventTapMonitor::tapCallback(const MouseSourceEvent& event) {
    using Type = MouseSourceEvent::Type;
    switch (event.type) {
        case Type::disabledByTimeout:
        case Type::disabledByUserInput:
            if (tapInstalled_) source_->setEnabled(true);
            return;
        case Type::leftMouseDown:
        case Type::rightMouseDown:
            // Our own windows (the tray icon, our menus) are never recorded.
            if (event.onOwnWindow) return;
            pressId_ = event.pressId;
            classifyClick(event.flags, event.type == Type::rightMouseDown, event.clickState, event.location,
                          event.uptime);
            pressId_ = 0;
            return;
        case Type::other:
            return;
    }
}

void EventTapMonitor::classifyClick(std::uint64_t flags, bool isRightClick, std::int64_t clickState,
                                    QPointF location, std::optional<std::chrono::nanoseconds> eventUptime) {
    if (isPaused_->load()) return;
    if (shouldIgnorePoint_) {
        // A copy, so the veto may replace the callbacks (start/stop) while it runs.
        const IgnorePointHandler veto = shouldIgnorePoint_;
        if (veto(location)) return;
    }

    std::chrono::nanoseconds now = clock_();
    if (eventUptime) {
        // How long ago the press happened, taken off this monitor's clock.
        const std::chrono::nanoseconds age = systemUptime() - *eventUptime;
        if (age > std::chrono::nanoseconds{0}) now -= age;
    }
    const double dt = std::chrono::duration<double>(now - lastEventTime_).count();
    const double d = std::hypot(location.x() - lastEventLocation_.x(), location.y() - lastEventLocation_.y());
    const bool sameSpot = d <= sameSpotDistance;

    ClickActionKind kind;
    if (isRightClick) {
        if (sameSpot && dt < sameSpotDebounceInterval_) return;
        kind = ClickActionKind::rightClick;
    } else if (clickState <= 1) {
        if (!sameSpot) {
            if (dt < distinctSpotMinInterval_) return;
            kind = ClickActionKind::leftClick;
        } else if (lastEventAction_ == ClickActionKind::leftClick && dt >= 0.03 &&
                   dt <= doubleClickThreshold_) {
            kind = ClickActionKind::doubleClick;
        } else if (dt >= sameSpotDebounceInterval_) {
            kind = ClickActionKind::leftClick;
        } else {
            return;
        }
    } else {
        if (lastEventAction_ == ClickActionKind::doubleClick && dt < doubleClickThreshold_) return;
        kind = ClickActionKind::doubleClick;
    }

    lastEventTime_ = now;
    lastEventLocation_ = location;
    lastEventAction_ = kind;
    if (!onClick_) return;
    RawMouseClickEvent event{location, QDateTime::currentDateTimeUtc(), modifiers(flags), kind, pressId_};
    const ClickHandler deliver = onClick_;
    deliver(event);
}

std::vector<ModifierKey> EventTapMonitor::modifiers(std::uint64_t flags) {
    std::vector<ModifierKey> keys;
    if (flags & EventFlag::command) keys.push_back(ModifierKey::command);
    if (flags & EventFlag::shift) keys.push_back(ModifierKey::shift);
    if (flags & EventFlag::option) keys.push_back(ModifierKey::option);
    if (flags & EventFlag::control) keys.push_back(ModifierKey::control);
    return keys;
}

}  // namespace veltrana
