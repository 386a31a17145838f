/*
 * Stores each fade as two values and a start time, from which progress() computes the highlight on
 * demand; callers supply the clock.
 */
#include "UI/Sidebar/StepCardHoverFades.h"

#include <QEasingCurve>

namespace veltrana {

bool StepCardHoverFades::setHovered(std::optional<QUuid> stepID, double now) {
    if (hovered_ == stepID) return false;
    const auto fade = [this, now](const QUuid& id, double to) {
        const double from = progress(id, now);
        fades_[id] = {from, to, now};
    };
    // Runs before hovered_ changes, so a card with no fade on record still reads 1 and fades from
    // there.
    if (hovered_) fade(*hovered_, 0);
    hovered_ = stepID;
    if (hovered_) fade(*hovered_, 1);
    return true;
}

double StepCardHoverFades::progress(const QUuid& stepID, double now) const {
    static const QEasingCurve easing(QEasingCurve::OutCubic);
    const auto found = fades_.find(stepID);
    if (found == fades_.end()) return hovered_ == stepID ? 1 : 0;
    const Fade& f = found->second;
    // Halfway through a fade from 1 to 0 the curve gives 0.875, so the result is 0.125.
    const double t = easing.valueForProgress((now - f.startedAt) / kSeconds);
    return f.from + (f.to - f.from) * t;
}

void StepCardHoverFades::dropFinished(double now) {
    for (auto it = fades_.begin(); it != fades_.end();)
        it = now - it->second.startedAt >= kSeconds ? fades_.erase(it) : std::next(it);
}

}  // namespace veltrana
