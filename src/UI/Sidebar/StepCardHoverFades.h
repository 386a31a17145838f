#pragma once

#include "Models/StepIDs.h"

#include <QUuid>

#include <optional>

namespace veltrana {

// Which card the pointer rests on, and each card's hover highlight easing in
// or out (0.12 s ease-out) as the pointer comes and goes. Times are the step
// list's clock, in seconds.
class StepCardHoverFades {
public:
    static constexpr double kSeconds = 0.12;

    std::optional<QUuid> hovered() const { return hovered_; }
    // Moves the hover to `stepID` (none: no card), fading the card left out
    // and the card entered in; false when it rests there already.
    bool setHovered(std::optional<QUuid> stepID, double now);
    // 0 for a card not hovered, 1 for the hovered one, between while fading.
    double progress(const QUuid& stepID, double now) const;

    bool isFading() const { return !fades_.empty(); }
    // Forgets the fades that have ended by `now`.
    void dropFinished(double now);
    // Ends every fade at its end.
    void finish() { fades_.clear(); }

private:
    struct Fade {
        double from = 0;
        double to = 0;
        double startedAt = 0;
    };
    std::optional<QUuid> hovered_;
    StepIDMap<Fade> fades_;
};

}  // namespace veltrana
