/*
 * Shows, selects, moves, resizes and deletes the step's enabled redaction boxes on the canvas
 * stage. Boxes are read from the stage's content and the selection from AppState; the tracker
 * finds what the pointer meets through callbacks that rest on outline(). pointerPress() notes the
 * pressed part in `press_` and begins `gesture_`, change() writes the dragged rectangle into the
 * step while the gesture holds, and pointerRelease() ends it as a deletion, a click or a finished
 * drag. pointerLost() drops it instead.
 */
#include "UI/Canvas/RedactionLayer.h"

#include "App/AppState.h"
#include "App/StepTransforms.h"
#include "UI/Canvas/OverlayPaint.h"
#include "UI/Canvas/OverlayRules.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/UiText.h"

#include <QPainter>

#include <algorithm>

namespace veltrana {

namespace {

constexpr double kBoxRadius = 4;
constexpr double kSelectedLine = 2;
constexpr double kHoveredLine = 1.5;
// Room around a box for its handles and their shadows.
constexpr double kHandleMargin = canvas::kHandleHitSide / 2 + 2;

// Draws a dashed frame whose outer edge lies on `outline`, by insetting the path half a line. A
// box no wider or no higher than the line has no path left and is skipped.
void paintBox(QPainter& painter, const QRectF& outline, const QColor& colour, double line) {
    const double inset = line / 2;
    const QRectF inner = outline.adjusted(inset, inset, -inset, -inset);
    if (inner.width() <= 0 || inner.height() <= 0) return;
    QPen pen(colour, line, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dashes in pen widths, so the division gives 5 points on and 3 off whatever the
    // line: 2.5 and 1.5 widths for a line of 2.
    pen.setDashPattern({5 / line, 3 / line});
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A line of 2 insets the path by 1, so a path radius of 3 gives the outer edge its radius of
    // 4.
    const double radius = std::max(0.0, kBoxRadius - inset);
    painter.drawRoundedRect(inner, radius, radius);
}

// Everything a box on D may paint (outline, handles, delete button).
QRectF boundsAround(const QRectF& d, QSizeF stage) {
    // Handles and badge count whether or not the box is selected, so the repaint after a
    // deselection still covers what was drawn before it.
    const QRectF bounds = canvas::redactionHitRect(d).united(
        d.adjusted(-kHandleMargin, -kHandleMargin, kHandleMargin, kHandleMargin));
    const QPointF badge = canvas::redactionDeleteCentre(d, stage);
    // 13 points each way: the hit radius of 12 and one more.
    const double half = canvas::kDeleteBadgeSide / 2 + 1;
    return bounds.united(QRectF(badge - QPointF(half, half), QSizeF(2 * half, 2 * half)));
}

// The bounds of the boxes of `from` that `to` does not hold as they are.
QRectF changedBoxes(const StageContent& from, const StageContent& to) {
    // A box counts as unchanged when `to` has the same id, enabled, with an equal rectangle.
    // Starting from a null rectangle is fine, as uniting with one returns the other; an empty
    // result means no box of `from` differs.
    QRectF damage;
    for (const RedactionRegion& region : from.step.redactions) {
        if (!region.isEnabled) continue;
        const auto same = std::find_if(
            to.step.redactions.begin(), to.step.redactions.end(), [&](const RedactionRegion& other) {
                return other.id == region.id && other.isEnabled && other.rect == region.rect;
            });
        if (same == to.step.redactions.end())
            damage = damage.united(
                boundsAround(canvas::redactionOutline(region.rect, from.stageSize), from.stageSize));
    }
    return damage;
}

}  // namespace

RedactionLayer::RedactionLayer(StepCanvasView& view, StepCanvasStage& stage)
    : view_(view),
      stage_(stage),
      gesture_(view.appState(),
               [this] {
                   press_.clear();
               }),
      tracker_(stage, view.appState().selectedRedactionID(),
               {.shown =
                    [this] {
                        std::vector<QUuid> ids;
                        for (const RedactionRegion& region : shownRegions()) ids.push_back(region.id);
                        return ids;
                    },
                .bounds = [this](const QUuid& id) { return paintBounds(id); },
                .deleteBadge = [this](const QUuid& id) { return deleteButtonCentre(id); },
                .onControl = [this](const QUuid& id, QPointF at) { return handleAt(id, at).has_value(); },
                .contains =
                    [this](const QUuid& id, QPointF at) {
                        const auto hit = hitRect(id);
                        return hit && hit->contains(at);
                    }}) {
    AppState& state = view_.appState();
    connections_.push_back(QObject::connect(&state, &AppState::selectedRedactionIDChanged, &stage_,
                                            [this] { selectionChanged(); }));
}

RedactionLayer::~RedactionLayer() {
    // The connections have the stage as their context, not this layer, so Qt would not cut them
    // when the layer goes and the lambda would run on a dead `this`.
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

std::vector<RedactionRegion> RedactionLayer::shownRegions() const {
    std::vector<RedactionRegion> shown;
    for (const RedactionRegion& region : stage_.content().step.redactions)
        if (region.isEnabled) shown.push_back(region);
    return shown;
}

bool RedactionLayer::isSelected(const QUuid& id) const {
    const auto& selected = view_.appState().selectedRedactionID();
    return selected && *selected == id;
}

// Has no value for an unknown or disabled id or a stage without area. The geometry methods below
// pass that on as their own empty answer, so their callers need no separate check.
std::optional<QRectF> RedactionLayer::outline(const QUuid& id) const {
    const StageContent& content = stage_.content();
    if (content.stageSize.isEmpty()) return std::nullopt;
    for (const RedactionRegion& region : content.step.redactions)
        if (region.isEnabled && region.id == id)
            return canvas::redactionOutline(region.rect, content.stageSize);
    return std::nullopt;
}

std::optional<QRectF> RedactionLayer::hitRect(const QUuid& id) const {
    const auto d = outline(id);
    if (!d) return std::nullopt;
    return canvas::redactionHitRect(*d);
}

std::optional<QPointF> RedactionLayer::deleteButtonCentre(const QUuid& id) const {
    const auto d = outline(id);
    // Tied to the selection just as paint() is, so a badge that is not drawn cannot be pressed.
    if (!d || !isSelected(id)) return std::nullopt;
    return canvas::redactionDeleteCentre(*d, stage_.content().stageSize);
}

std::vector<ResizeHandle> RedactionLayer::visibleHandles(const QUuid& id) const {
    const auto d = outline(id);
    if (!d || !isSelected(id)) return {};
    return canvas::handlesFor(*d);
}

QRectF RedactionLayer::paintBounds(const QUuid& id) const {
    const auto d = outline(id);
    if (!d) return {};
    return boundsAround(*d, stage_.content().stageSize);
}

std::optional<QRectF> RedactionLayer::contentDamage(const StageContent& previous,
                                                    const StageContent& current) {
    // Boxes are stored as fractions, so a new stage size shifts them and no partial area is given.
    // Otherwise both directions are compared: a moved box yields its old and its new place, and an
    // added one is found from `current`.
    if (previous.stageSize != current.stageSize) return std::nullopt;
    return changedBoxes(previous, current).united(changedBoxes(current, previous));
}

std::optional<ResizeHandle> RedactionLayer::handleAt(const QUuid& id, QPointF at) const {
    // Searched from the back, so where hit areas overlap on a small box the later handle wins. The
    // outline can be dereferenced because handles are listed just for a box that has one.
    const std::vector<ResizeHandle> handles = visibleHandles(id);
    for (auto h = handles.rbegin(); h != handles.rend(); ++h)
        if (canvas::handleHitRect(*h, *outline(id)).contains(at)) return *h;
    return std::nullopt;
}

void RedactionLayer::selectionChanged() {
    tracker_.selectionChanged(view_.appState().selectedRedactionID());
}

// The check reads the stage's own content, not the arguments, so the stage must already hold the
// new content when this runs.
void RedactionLayer::contentChanged(const StageContent& previous, const StageContent& current) {
    (void)previous;
    (void)current;
    // Boxes that went (deleted, disabled) are no longer under the pointer.
    tracker_.keepOnly([this](const QUuid& id) { return outline(id).has_value(); });
}

void RedactionLayer::paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                           const QPalette& palette) {
    (void)palette;
    if (content.stageSize.isEmpty()) return;
    const QColor orange = canvas::redactionOrange();
    QColor faint = orange;
    faint.setAlphaF(0.7F);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Document order paints later boxes on top, matching the backward search of a press. Boxes
    // neither selected nor hovered draw nothing here, though they still answer the pointer.
    for (const RedactionRegion& region : content.step.redactions) {
        if (!region.isEnabled) continue;
        const bool selected = isSelected(region.id);
        const bool hovered = tracker_.hovered() == region.id;
        if (!selected && !hovered) continue;
        if (!paintBounds(region.id).intersects(exposed)) continue;
        const QRectF d = canvas::redactionOutline(region.rect, content.stageSize);
        if (selected) {
            paintBox(painter, d, orange, kSelectedLine);
            for (const ResizeHandle handle : canvas::handlesFor(d))
                canvas::paintResizeHandle(painter, canvas::handlePoint(handle, d), orange);
            canvas::paintDeleteBadge(painter, canvas::redactionDeleteCentre(d, content.stageSize),
                                     canvas::kRedactionDeleteGlyph);
        } else {
            paintBox(painter, d, faint, kHoveredLine);
        }
    }
    painter.restore();
}

bool RedactionLayer::hover(std::optional<QPointF> at) {
    return tracker_.hover(at);
}

bool RedactionLayer::pointerPress(QPointF at) {
    const auto hit = tracker_.hit(at);
    if (!hit) return false;
    pressedID_ = hit->id;
    switch (hit->part) {
        case OverlayElementTracker::Part::deleteBadge:
            press_.part = Press::deleteButton;
            gesture_.begin();
            return true;
        case OverlayElementTracker::Part::control:
            press_.start(Press::handle, at);
            // hit() reported a control through this same handleAt() with the same point, so there
            // is a value to take.
            pressedHandle_ = *handleAt(hit->id, at);
            // The press is the resize's first change.
            if (gesture_.begin()) change(at);
            return true;
        case OverlayElementTracker::Part::area:
            // Nothing is selected or moved yet: what follows decides between a click and a drag.
            press_.start(Press::box, at);
            gesture_.begin();
            return true;
    }
    return false;
}

void RedactionLayer::pointerMove(QPointF at) {
    if (press_.part == Press::box || press_.part == Press::handle) change(at);
}

void RedactionLayer::change(QPointF at) {
    // Until dragsTo() agrees, a press on a box stays a click and leaves the step as it is; a
    // handle has no such wait.
    if (press_.part == Press::box && !press_.dragsTo(at)) return;
    if (!gesture_.holds()) return;
    AppState& state = view_.appState();
    const QUuid id = pressedID_;
    const bool first = !press_.origin.has_value();
    if (first) {
        std::optional<NormalizedRect> rect;
        for (const RedactionRegion& region : stage_.content().step.redactions)
            if (region.id == id) rect = region.rect;
        if (!rect) return;
        // Kept for the whole drag: each rectangle is computed from this one and the way from
        // `press_.at` to `at`, not from the previous result, so limits met during one move do not
        // build up in the next.
        press_.origin = rect;
        state.selectRedaction(id);
        // Selecting can run signal handlers that end the gesture, so it is asked again before the
        // step is changed.
        if (!gesture_.holds()) return;
    }
    const NormalizedRect next = canvas::draggedRect(
        *press_.origin, press_.part == Press::handle ? std::optional(pressedHandle_) : std::nullopt, press_.at, at,
        stage_.content().stageSize);
    // `first` is true for one update per press, the one that found `press_.origin` unset.
    state.updateStep(gesture_.stepID(), first, true,
                     [id, next](TutorialStep& step) { setRedactionRect(step, id, next); });
}

void RedactionLayer::pointerRelease(QPointF at) {
    switch (press_.part) {
        case Press::none:
            return;
        case Press::deleteButton: {
            const QUuid id = pressedID_;
            // Pressing the badge and letting go elsewhere deletes nothing. This is asked before
            // reset() and finish(), while the gesture can still hold, and the deletion runs after
            // both.
            const bool still = gesture_.holds() && tracker_.onDeleteBadge(id, at);
            reset();
            gesture_.finish(false);
            if (still) view_.appState().deleteRedaction(id);
            return;
        }
        case Press::box:
            if (!press_.moving) {
                const QUuid id = pressedID_;
                // Read before finish() ends the gesture, so a click whose gesture no longer holds
                // does not toggle the selection.
                const bool holds = gesture_.holds();
                reset();
                gesture_.finish(false);
                if (holds) toggle(id);
                return;
            }
            [[fallthrough]];
        case Press::handle:
            // The release point is applied as a last change, in case no move reported it.
            change(at);
            reset();
            gesture_.finish(true);
            return;
    }
}

void RedactionLayer::pointerLost() {
    // Unlike a release, this applies no last point and neither toggles nor deletes.
    gesture_.drop();
    reset();
}

void RedactionLayer::reset() {
    press_.clear();
}

// Shared by a click and the accessible element's action, so both act alike.
void RedactionLayer::toggle(const QUuid& id) {
    AppState& state = view_.appState();
    if (isSelected(id)) {
        state.clearAnnotationSelection(false);
    } else {
        state.selectRedaction(id);
    }
}

void RedactionLayer::accessibleElements(const StageContent& content,
                                        std::vector<StageAccessibleElement>& elements) const {
    if (content.stageSize.isEmpty()) return;
    // The actions stored below may run later and need the non-const toggle(). They hold bare
    // pointers to the layer and the state, so they must not run once either is gone.
    auto* self = const_cast<RedactionLayer*>(this);
    long long number = 0;
    for (const RedactionRegion& region : content.step.redactions) {
        if (!region.isEnabled) continue;
        // Counts enabled boxes: with the second of three disabled, the third is announced as 2.
        ++number;
        const QUuid id = region.id;
        const QRectF d = canvas::redactionOutline(region.rect, content.stageSize);
        // The prefix keeps this key apart from that of the delete button, which is built from the
        // same region id.
        elements.push_back({QStringLiteral("box:") + id.toString(QUuid::WithoutBraces), QAccessible::Button,
                            uiText("打码框 %1", {QString::number(number)}), QString(),
                            canvas::redactionHitRect(d), [self, id] { self->toggle(id); }});
        if (!isSelected(id)) continue;
        const QPointF badge = canvas::redactionDeleteCentre(d, content.stageSize);
        // Half the 24-point hit area, without the extra point that boundsAround() adds.
        const double half = canvas::kDeleteBadgeSide / 2;
        const QString help = uiText("删除此打码框（Delete）");
        AppState* state = &view_.appState();
        elements.push_back({QStringLiteral("box-delete:") + id.toString(QUuid::WithoutBraces),
                            QAccessible::Button, help, help,
                            QRectF(badge - QPointF(half, half), QSizeF(2 * half, 2 * half)),
                            [state, id] { state->deleteRedaction(id); }});
    }
}

}  // namespace veltrana
