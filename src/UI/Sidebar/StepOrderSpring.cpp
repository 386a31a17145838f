/*
 * Eases moved cards from their old drawn tops to their new places. A change runs through
 * beginChange, notePlace, endChange and then start, which turns the noted tops into springs. From
 * there offset works out the position from elapsed time alone, so no state is stepped per frame,
 * and dropSettled only removes entries whose time is up.
 */
#include "UI/Sidebar/StepOrderSpring.h"

#include <cmath>

namespace veltrana {

namespace {

constexpr double kSpringResponse = 0.26;
constexpr double kSpringDamping = 0.85;
// The spring has settled to well under a pixel by then.
constexpr double kSettledSeconds = 0.6;

// Offset left of a spring released at `from` with no speed, `t` seconds later.
double springOffset(double from, double t) {
    const double omega = 2 * M_PI / kSpringResponse;
    const double decay = kSpringDamping * omega;
    // This form needs a damping fraction below 1, since at 1 omegaD would be 0 and the division
    // below would fail. Here decay is about 20.5 and omegaD about 12.7 per second.
    const double omegaD = omega * std::sqrt(1 - kSpringDamping * kSpringDamping);
    return from * std::exp(-decay * t) * (std::cos(omegaD * t) + decay / omegaD * std::sin(omegaD * t));
}

}  // namespace

bool StepOrderSpring::beginChange() {
    if (capturingChange_) return false;
    capturingChange_ = true;
    placesBefore_.clear();
    return true;
}

bool StepOrderSpring::endChange() {
    capturingChange_ = false;
    return !placesBefore_.empty();
}

void StepOrderSpring::start(double now, const std::function<std::optional<int>(const QUuid&)>& topAfter) {
    for (const auto& [id, before] : placesBefore_) {
        const std::optional<int> top = topAfter(id);
        if (!top) {
            springs_.erase(id);
            continue;
        }
        // A card drawn at 100 whose new top is 188 gets -88, so it is first painted where it was.
        const double offset = before - *top;
        if (std::abs(offset) < 0.5) {
            springs_.erase(id);
            continue;
        }
        springs_[id] = {offset, now};
    }
    placesBefore_.clear();
}

double StepOrderSpring::offset(const QUuid& stepID, double now) const {
    const auto found = springs_.find(stepID);
    if (found == springs_.end()) return 0;
    return springOffset(found->second.from, now - found->second.startedAt);
}

double StepOrderSpring::startOffset(const QUuid& stepID) const {
    const auto found = springs_.find(stepID);
    return found == springs_.end() ? 0 : found->second.from;
}

void StepOrderSpring::dropSettled(double now) {
    for (auto it = springs_.begin(); it != springs_.end();)
        it = now - it->second.startedAt > kSettledSeconds ? springs_.erase(it) : std::next(it);
}

}  // namespace veltrana
