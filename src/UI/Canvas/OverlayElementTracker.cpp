/*
 * Turns pointer positions into a hovered element, a press target and repaints, for elements it
 * knows through the callbacks in `elements_`. hover() compares what is under the pointer now with
 * `inside_`, the set left by the last call, and derives `hovered_` from the difference; keepOnly()
 * trims both when elements go. hit() and elementAt() keep no state and walk the document order
 * backwards.
 */
#include "UI/Canvas/OverlayElementTracker.h"

#include "UI/Canvas/OverlayRules.h"
#include "UI/Canvas/StepCanvasStage.h"

#include <QLineF>

namespace veltrana {

OverlayElementTracker::OverlayElementTracker(StepCanvasStage& stage, std::optional<QUuid> selection,
                                             Elements elements)
    : stage_(stage), shownSelection_(selection), elements_(std::move(elements)) {}

bool OverlayElementTracker::onDeleteBadge(const QUuid& id, QPointF at) const {
    const auto badge = elements_.deleteBadge(id);
    // The edge counts: with a side of 24, a point 12 from the centre is on the badge, 3 beyond the
    // radius of the painted dot.
    return badge && QLineF(*badge, at).length() <= canvas::kDeleteBadgeSide / 2;
}

bool OverlayElementTracker::hover(std::optional<QPointF> at) {
    std::set<QUuid> now;
    bool over = false;
    const std::vector<QUuid> shown = elements_.shown();
    if (at) {
        for (const QUuid& id : shown) {
            if (elements_.contains(id, *at)) now.insert(id);
            if (onDeleteBadge(id, *at) || (elements_.onControl && elements_.onControl(id, *at))) over = true;
        }
    }
    over = over || !now.empty();
    const std::optional<QUuid> before = hovered_;
    // Left first: the hover clears only while it still names the element left.
    for (const QUuid& id : inside_)
        if (!now.count(id) && hovered_ == id) hovered_.reset();
    // Then entered, in document order (the element on top last).
    for (const QUuid& id : shown)
        if (now.count(id) && !inside_.count(id)) hovered_ = id;
    // Stored last, since both loops need the old set. With A below B, entering A and then B hovers
    // B; back in A alone nothing is hovered, because A was never left and so is not entered again.
    inside_ = std::move(now);
    if (before != hovered_) {
        repaint(before);
        repaint(hovered_);
    }
    return over;
}

std::optional<OverlayElementTracker::Hit> OverlayElementTracker::hit(QPointF at) const {
    const std::vector<QUuid> shown = elements_.shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // The parts of one element are tried before the element below it, so an upper element's
        // area hides a lower one's badge.
        if (onDeleteBadge(*it, at)) return Hit{*it, Part::deleteBadge};
        if (elements_.onControl && elements_.onControl(*it, at)) return Hit{*it, Part::control};
        if (elements_.contains(*it, at)) return Hit{*it, Part::area};
    }
    return std::nullopt;
}

std::optional<QUuid> OverlayElementTracker::elementAt(QPointF at) const {
    const std::vector<QUuid> shown = elements_.shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (elements_.contains(*it, at)) return *it;
    return std::nullopt;
}

void OverlayElementTracker::keepOnly(const std::function<bool(const QUuid&)>& present) {
    std::set<QUuid> kept;
    for (const QUuid& id : inside_)
        if (present(id)) kept.insert(id);
    inside_ = std::move(kept);
    if (hovered_ && !present(*hovered_)) hovered_.reset();
}

void OverlayElementTracker::selectionChanged(std::optional<QUuid> selected) {
    // Uses the remembered id, as the owner's selection may already have moved on.
    repaint(shownSelection_);
    shownSelection_ = std::move(selected);
    repaint(shownSelection_);
    stage_.accessibleElementsChanged();
}

void OverlayElementTracker::repaint(const std::optional<QUuid>& id) const {
    if (!id) return;
    const QRectF bounds = elements_.bounds(*id);
    // Rounded outwards, so partly covered edge pixels repaint too.
    if (!bounds.isEmpty()) stage_.update(bounds.toAlignedRect());
}

}  // namespace veltrana
