#pragma once

#include "Models/StepIDs.h"

#include <QUuid>

#include <functional>
#include <optional>

namespace veltrana {

// Eases the cards from their old places to their new ones on every change of
// the step order: a spring (response 0.26 s, damping fraction 0.85) per moved
// card, released at the card's old offset with no speed. The list notes the
// drawn tops before the model changes and starts the springs once it has.
// Times are the step list's clock, in seconds.
class StepOrderSpring {
public:
    // Starts noting places for a change; false while a change's places are
    // taken already (one change may announce itself more than once).
    bool beginChange();
    // The card's drawn top before the change.
    void notePlace(const QUuid& stepID, double top) { placesBefore_[stepID] = top; }
    // Ends the change; true when places were noted.
    bool endChange();
    // Starts a spring for each noted card that moved by half a pixel or more;
    // `topAfter` tells a card's new top, none for a step that is gone.
    void start(double now, const std::function<std::optional<int>(const QUuid&)>& topAfter);

    // The card's drawn offset from its final place.
    double offset(const QUuid& stepID, double now) const;
    // The offset the card's spring started from (0 when none runs).
    double startOffset(const QUuid& stepID) const;
    bool isRunning() const { return !springs_.empty(); }
    // Forgets the springs that have settled by `now`.
    void dropSettled(double now);
    // Ends every spring at its end.
    void finish() { springs_.clear(); }

private:
    struct Spring {
        double from = 0;  // offset at start
        double startedAt = 0;
    };

    StepIDMap<double> placesBefore_;  // id -> drawn top before a change
    bool capturingChange_ = false;
    StepIDMap<Spring> springs_;
};

}  // namespace veltrana
