/*
 * Follows one press to its release and turns it into changes of the app state for the current
 * tool. pointerPress starts the CanvasGesture and runs change() at once, each move runs it again,
 * and the release commits the result and resets. dragStart_ and dragCurrent_ feed the preview,
 * whose old and new areas are repainted together. Calls into the app state can end the gesture,
 * and the callback given to it in the constructor then clears the drag, so change() checks the
 * gesture again before it relies on it.
 */
#include "UI/Canvas/StageBaseGesture.h"

#include "App/AppState.h"
#include "UI/Canvas/CanvasGeometry.h"
#include "UI/Canvas/StepCanvasView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace canvas {

NormalizedRect rectBetween(NormalizedPoint a, NormalizedPoint b) {
    const auto unit = [](double value) {
        // NaN fails the comparison and becomes 0 as well.
        if (!(value > 0)) return 0.0;
        return value > 1 ? 1.0 : value;
    };
    NormalizedRect r;
    r.x = unit(std::min(a.x, b.x));
    r.y = unit(std::min(a.y, b.y));
    r.width = std::abs(b.x - a.x);
    r.height = std::abs(b.y - a.y);
    if (!std::isfinite(r.width)) r.width = 0;
    if (!std::isfinite(r.height)) r.height = 0;
    // The sides are cut after the origin is known: 0.9 to 1.2 gives a width of 0.3, cut to 0.1.
    if (r.width > 1 - r.x) r.width = 1 - r.x;
    if (r.height > 1 - r.y) r.height = 1 - r.y;
    return r;
}

std::optional<NormalizedRect> redactionToAdd(NormalizedPoint start, NormalizedPoint end) {
    const NormalizedRect r = rectBetween(start, end);
    // Both sides must reach their minimum: 0.2 × 0.01 adds nothing because 0.01 is below 0.012. A
    // click without movement gives 0 × 0 and is dropped the same way.
    if (r.width >= kMinimumRedactionWidth && r.height >= kMinimumRedactionHeight) return r;
    return std::nullopt;
}

}  // namespace canvas

namespace {

const QColor kOrange(255, 149, 0);
const QColor kRed(255, 59, 48);
constexpr double kRubberBandRadius = 3;
constexpr double kRubberBandLine = 1.5;
constexpr double kArrowPreviewLine = 3.5;

}  // namespace

StageBaseGesture::StageBaseGesture(StepCanvasView& view, StepCanvasStage& stage)
    : view_(view), stage_(stage), gesture_(view.appState(), [this] { reset(); }) {}

QRectF StageBaseGesture::previewBounds() const {
    // The result is empty without both points or outside the two drawing tools; paint() and
    // reset() use that as the sign that there is nothing to draw or erase.
    if (!dragStart_ || !dragCurrent_) return {};
    const CanvasInteractionMode mode = view_.appState().canvasMode();
    if (mode != CanvasInteractionMode::drawRedaction && mode != CanvasInteractionMode::drawArrow) return {};
    const QSizeF size = stage_.content().stageSize;
    const QPointF a = canvas::normalizedToStage(*dragStart_, size);
    const QPointF b = canvas::normalizedToStage(*dragCurrent_, size);
    // Half the widest line and the antialiasing on every side.
    const double pad = kArrowPreviewLine;
    // The padding also keeps a level or upright arrow from giving an empty rectangle, which
    // paint() would skip: a height of 0 becomes 7.
    return QRectF(a, b).normalized().adjusted(-pad, -pad, pad, pad);
}

void StageBaseGesture::paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                             const QPalette& palette) {
    (void)palette;
    if (!dragStart_ || !dragCurrent_) return;
    const QRectF bounds = previewBounds();
    if (bounds.isEmpty() || !bounds.intersects(exposed)) return;
    const QSizeF size = content.stageSize;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (view_.appState().canvasMode()) {
        case CanvasInteractionMode::drawRedaction: {
            const NormalizedRect r = canvas::rectBetween(*dragStart_, *dragCurrent_);
            const QRectF band(r.x * size.width(), r.y * size.height(), r.width * size.width(),
                              r.height * size.height());
            QPainterPath shape;
            shape.addRoundedRect(band, kRubberBandRadius, kRubberBandRadius);
            QColor fill = kOrange;
            fill.setAlphaF(0.22F);
            painter.fillPath(shape, fill);
            // The stroke along the inside of the edge.
            const double inset = kRubberBandLine / 2;
            QPen pen(kOrange, kRubberBandLine, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            // Qt measures dashes in pen widths, so the division gives dashes of 5 points and gaps
            // of 3.
            pen.setDashPattern({5 / kRubberBandLine, 3 / kRubberBandLine});
            pen.setMiterLimit(10);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const QRectF inner = band.adjusted(inset, inset, -inset, -inset);
            // A band no larger than the line has no room for an inner stroke and shows its fill
            // alone.
            if (inner.width() > 0 && inner.height() > 0)
                painter.drawRoundedRect(inner, kRubberBandRadius - inset, kRubberBandRadius - inset);
            break;
        }
        case CanvasInteractionMode::drawArrow: {
            QPen pen(kRed, kArrowPreviewLine, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
            // The round caps add 1.75 points to both ends of a dash, so 6 and 4 appear as about
            // 9.5 and 0.5.
            pen.setDashPattern({6 / kArrowPreviewLine, 4 / kArrowPreviewLine});
            pen.setMiterLimit(10);
            painter.setPen(pen);
            painter.drawLine(canvas::normalizedToStage(*dragStart_, size),
                             canvas::normalizedToStage(*dragCurrent_, size));
            break;
        }
        default:
            break;
    }
    painter.restore();
}

bool StageBaseGesture::pointerPress(QPointF at) {
    // Every press the overlays leave is the base gesture's, also when no step
    // is selected (it then does nothing).
    reset();
    // The press runs the first change itself, so a click that never moves still has a start point
    // or sets the highlight.
    if (gesture_.begin()) change(at);
    return true;
}

void StageBaseGesture::pointerMove(QPointF at) {
    change(at);
}

void StageBaseGesture::change(QPointF at) {
    if (!gesture_.holds()) return;
    AppState& state = view_.appState();
    const bool first = !active_;
    if (first) {
        active_ = true;
        state.clearAnnotationSelection(false);
        // Clearing the selection can end the gesture; going on would write a point into a drag
        // that is already over.
        if (!gesture_.holds()) return;
    }
    const NormalizedPoint p = canvas::stageToNormalized(at, stage_.content().stageSize);
    switch (state.canvasMode()) {
        case CanvasInteractionMode::select:
        case CanvasInteractionMode::addTextNote:
            break;
        case CanvasInteractionMode::setHighlight: {
            // In this tool dragStart_ also marks that the first change was made: the first call
            // passes true as its first flag, later ones false. It is set after the call, and only
            // if the gesture is still active.
            const bool unstarted = !dragStart_.has_value();
            state.setHighlightPoint(unstarted, false, true, p);
            if (unstarted && gesture_.isActive()) dragStart_ = p;
            break;
        }
        case CanvasInteractionMode::drawRedaction:
        case CanvasInteractionMode::drawArrow: {
            // A box or an arrow starts where the press was: a drag begun in
            // another tool has no start point and draws nothing.
            if (!dragStart_ && !first) break;
            // The old bounds must be read before the points change, or the previous preview would
            // stay on screen where the new one doesn't cover it.
            const QRectF before = previewBounds();
            if (!dragStart_) dragStart_ = p;
            dragCurrent_ = p;
            stage_.update(before.united(previewBounds()).toAlignedRect());
            break;
        }
    }
}

void StageBaseGesture::pointerRelease(QPointF at) {
    if (!gesture_.holds()) return;
    AppState& state = view_.appState();
    active_ = false;
    const NormalizedPoint p = canvas::stageToNormalized(at, stage_.content().stageSize);
    // A copy, because an app state call below may lead to reset(), which clears dragStart_.
    const std::optional<NormalizedPoint> start = dragStart_;
    bool settle = false;
    switch (state.canvasMode()) {
        case CanvasInteractionMode::select:
            break;
        case CanvasInteractionMode::setHighlight:
            state.setHighlightPoint(false, true, false, p);
            // Only this tool writes during the drag, and only it asks finish() to settle.
            settle = true;
            break;
        case CanvasInteractionMode::drawRedaction:
            if (start) {
                // The release point is used instead of dragCurrent_, so movement after the last
                // move event still counts.
                if (const auto box = canvas::redactionToAdd(*start, p)) {
                    state.addManualRedaction(box->x, box->y, box->width, box->height);
                    if (!state.showInspector()) state.setShowInspector(true);
                }
            }
            break;
        case CanvasInteractionMode::drawArrow:
            if (start) state.addArrow(start->x, start->y, p.x, p.y);
            break;
        case CanvasInteractionMode::addTextNote:
            state.addTextNote(p);
            break;
    }
    reset();
    gesture_.finish(settle);
}

void StageBaseGesture::pointerLost() {
    // No tool action runs on a loss, so an unfinished box or arrow is discarded.
    gesture_.drop();
    reset();
}

void StageBaseGesture::reset() {
    // Read first, since the bounds are empty once the points are cleared.
    const QRectF before = previewBounds();
    active_ = false;
    dragStart_.reset();
    dragCurrent_.reset();
    if (!before.isEmpty()) stage_.update(before.toAlignedRect());
}

}  // namespace veltrana
