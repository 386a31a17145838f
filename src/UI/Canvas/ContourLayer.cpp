/*
 * Draws the contour of the current step and turns pointer input on it into selection, moves and
 * resizes. Geometry is computed afresh from the stage's content, so painting, hit tests and damage
 * share one outline. A press picks a handle or the box, moves write through the application state
 * while the gesture holds, and the release either toggles the selection or ends the drag.
 * Selection, tool and hover changes meet in refresh(), which starts the handle fade and repaints.
 */
#include "UI/Canvas/ContourLayer.h"

#include "App/AppState.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/OverlayPaint.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace veltrana {

namespace canvas {

std::optional<NormalizedRect> contourRect(const TutorialStep& step) {
    if (!step.annotation.showHighlightRing || step.annotation.highlightShape != HighlightShape::smartContour)
        return std::nullopt;
    if (step.annotation.detectedElementRect) return step.annotation.detectedElementRect;
    return step.clickContext.elementRect;
}

}  // namespace canvas

namespace {

constexpr double kBoxMinimumWidth = 18;
constexpr double kBoxMinimumHeight = 16;
constexpr double kBoxRadius = 8;
constexpr double kBoxLine = 1.5;
constexpr int kHandleFadeMilliseconds = 120;
// Room around the outline for the handles' dots and shadows.
constexpr double kPaintMargin = canvas::kHandleHitSide / 2 + 2;

}  // namespace

ContourLayer::ContourLayer(StepCanvasView& view, StepCanvasStage& stage)
    : view_(view), stage_(stage), gesture_(view.appState(), [this] {
          press_.clear();
      }) {
    // The stage is the animation's parent and deletes it; the layer's destructor only stops it.
    fade_ = new QVariantAnimation(&stage_);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connections_.push_back(
        QObject::connect(fade_, &QVariantAnimation::valueChanged, &stage_, [this](const QVariant& value) {
            handlesOpacity_ = value.toDouble();
            stage_.update(paintBounds().toAlignedRect());
        }));
    AppState& state = view_.appState();
    connections_.push_back(
        QObject::connect(&state, &AppState::isContourSelectedChanged, &stage_, [this] { refresh(); }));
    connections_.push_back(
        QObject::connect(&state, &AppState::canvasModeChanged, &stage_, [this] { refresh(); }));
}

ContourLayer::~ContourLayer() {
    // The stage (the connections' context) outlives its layers for a moment.
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    fade_->stop();
}

void ContourLayer::accessibleElements(const StageContent&,
                                      std::vector<StageAccessibleElement>& elements) const {
    const auto box = boxRect();
    if (!box) return;
    // The listing is const but the action it hands out is not. The callback keeps a plain pointer
    // to the layer, so it must not be called once the layer is gone.
    auto* self = const_cast<ContourLayer*>(this);
    elements.push_back({QStringLiteral("contour"), QAccessible::Button, uiText("按钮轮廓"), QString(), *box,
                        [self] { self->toggleSelection(); }});
}

void ContourLayer::toggleSelection() {
    AppState& state = view_.appState();
    if (state.isContourSelected()) {
        state.clearAnnotationSelection(false);
    } else {
        state.selectContour();
    }
}

namespace {

// The grown outline D on a stage showing `content`.
std::optional<QRectF> outlineIn(const StageContent& content) {
    const auto c = canvas::contourRect(content.step);
    if (!c || content.stageSize.isEmpty()) return std::nullopt;
    const double cw = content.stageSize.width();
    const double ch = content.stageSize.height();
    // On a 1000 × 500 stage with overlay unit 1, a contour at (0.2, 0.4) sized 0.1 × 0.1 becomes
    // (196, 196) sized 108 × 58: 4 points are added on each side.
    const double g = 4 * content.overlayUnit;
    return QRectF(c->x * cw - g, c->y * ch - g, c->width * cw + 2 * g, c->height * ch + 2 * g);
}

QRectF boxAround(const QRectF& d) {
    // Each side is raised to its minimum separately, so a 10 × 30 outline gets an 18 × 30 box
    // around the same centre.
    const QSizeF size(std::max(d.width(), kBoxMinimumWidth), std::max(d.height(), kBoxMinimumHeight));
    return QRectF(d.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF boundsAround(const QRectF& d) {
    return boxAround(d).united(d).adjusted(-kPaintMargin, -kPaintMargin, kPaintMargin, kPaintMargin);
}

}  // namespace

std::optional<QRectF> ContourLayer::outline() const {
    return outlineIn(stage_.content());
}

std::optional<QRectF> ContourLayer::boxRect() const {
    const auto d = outline();
    if (!d) return std::nullopt;
    return boxAround(*d);
}

std::optional<QRectF> ContourLayer::contentDamage(const StageContent& previous, const StageContent& current) {
    const auto before = outlineIn(previous);
    const auto after = outlineIn(current);
    // Two missing outlines compare equal as well. No change is reported as an empty rectangle;
    // otherwise the old and the new place are both covered, or the one that exists.
    if (before == after) return QRectF();
    QRectF damage;
    if (before) damage = boundsAround(*before);
    if (after) damage = damage.united(boundsAround(*after));
    return damage;
}

bool ContourLayer::handlesVisible() const {
    const AppState& state = view_.appState();
    if (state.isContourSelected()) return true;
    const CanvasInteractionMode mode = state.canvasMode();
    return hovering_ &&
           (mode == CanvasInteractionMode::select || mode == CanvasInteractionMode::setHighlight);
}

std::vector<ResizeHandle> ContourLayer::visibleHandles() const {
    const auto d = outline();
    if (!d || !handlesVisible()) return {};
    return canvas::handlesFor(*d);
}

QRectF ContourLayer::paintBounds() const {
    const auto d = outline();
    if (!d) return {};
    return boundsAround(*d);
}

void ContourLayer::refresh() {
    setHandlesShown(handlesVisible());
    // The last painted bounds are included so that an outline that has moved or vanished is erased
    // from its old place.
    stage_.update(paintBounds().united(lastPainted_).toAlignedRect());
}

void ContourLayer::setHandlesShown(bool shown) {
    if (shown == handlesShown_) return;
    handlesShown_ = shown;
    const double target = shown ? 1.0 : 0.0;
    fade_->stop();
    // This path sets the opacity without asking for a repaint; refresh() requests one right after
    // the call.
    if (chromeAnimationMilliseconds() == 0 || !stage_.isVisible()) {
        handlesOpacity_ = target;
        return;
    }
    fade_->setDuration(kHandleFadeMilliseconds);
    // The fade starts at the current opacity, so a change of direction at 0.4 goes on from 0.4
    // without a jump.
    fade_->setStartValue(handlesOpacity_);
    fade_->setEndValue(target);
    fade_->start();
}

void ContourLayer::contentChanged(const StageContent& previous, const StageContent& current) {
    (void)previous;
    (void)current;
    // The outline may be gone or elsewhere: the hover and the handles follow.
    if (!outline()) hovering_ = false;
    setHandlesShown(handlesVisible());
}

void ContourLayer::paint(QPainter& painter, const StageContent&, const QRectF& exposed,
                         const QPalette& palette) {
    const auto d = outline();
    if (!d) {
        lastPainted_ = QRectF();
        return;
    }
    lastPainted_ = paintBounds();
    if (!lastPainted_.intersects(exposed)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (view_.appState().isContourSelected()) {
        QColor white(Qt::white);
        white.setAlphaF(0.92F);
        QPen pen(white, kBoxLine, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // Dash lengths count in pen widths; dividing by the line width gives dashes of 4 points
        // and gaps of 3.
        pen.setDashPattern({4 / kBoxLine, 3 / kBoxLine});
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path. Moving the path in by 0.75 keeps the 1.5 line inside
        // the box, and the radius shrinks to 7.25 to match.
        const double inset = kBoxLine / 2;
        painter.drawRoundedRect(boxRect()->adjusted(inset, inset, -inset, -inset), kBoxRadius - inset,
                                kBoxRadius - inset);
    }
    if (handlesOpacity_ > 0) {
        painter.setOpacity(handlesOpacity_);
        const QColor ring = semanticColor(SemanticColor::Accent, palette);
        for (const ResizeHandle handle : canvas::handlesFor(*d))
            canvas::paintResizeHandle(painter, canvas::handlePoint(handle, *d), ring);
    }
    painter.restore();
}

bool ContourLayer::hover(std::optional<QPointF> at) {
    bool over = false;
    if (at) {
        if (const auto box = boxRect()) {
            over = box->contains(*at);
            // The visible handles depend on the hover state from before this call. An unselected
            // contour is therefore entered through its box, but once its handles show, their hit
            // areas beyond the box keep the hover alive.
            for (const ResizeHandle handle : visibleHandles())
                over = over || canvas::handleHitRect(handle, *outline()).contains(*at);
        }
    }
    if (over != hovering_) {
        hovering_ = over;
        refresh();
    }
    return over;
}

bool ContourLayer::pointerPress(QPointF at) {
    const auto d = outline();
    if (!d) return false;
    const std::vector<ResizeHandle> handles = visibleHandles();
    // Handles are tested before the box they overlap, and in reverse paint order, so where two
    // overlap the one drawn on top wins.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        if (!canvas::handleHitRect(*it, *d).contains(at)) continue;
        press_.start(Press::handle, at);
        pressedHandle_ = *it;
        // The press is the resize's first change.
        if (gesture_.begin()) pointerMove(at);
        return true;
    }
    if (!boxRect()->contains(at)) return false;
    press_.start(Press::box, at);
    // The press is taken even if no gesture begins; holds() then refuses the later moves and the
    // toggle.
    gesture_.begin();
    return true;
}

void ContourLayer::pointerMove(QPointF at) {
    if (press_.part == Press::none) return;
    if (press_.part == Press::box && !press_.dragsTo(at)) return;
    if (!gesture_.holds()) return;
    AppState& state = view_.appState();
    // An empty origin marks the first change. It is filled once per drag, so only that write
    // passes true and later ones join the same undo step.
    const bool first = !press_.origin.has_value();
    if (first) {
        const auto c = canvas::contourRect(stage_.content().step);
        if (!c) return;
        press_.origin = c;
        state.selectContour();
        // Selecting the contour emits signals whose receivers may end the drag, which clears the
        // press. The origin is read below, so the gesture is asked again.
        if (!gesture_.holds()) return;
    }
    // Working from the origin keeps rounding from adding up: on a 1000 point wide stage, a box
    // pressed at x 300 and now at 350 is moved by 0.05 from where it began, however many moves
    // came between.
    const NormalizedRect next = canvas::draggedRect(
        *press_.origin, press_.part == Press::handle ? std::optional(pressedHandle_) : std::nullopt, press_.at, at,
        stage_.content().stageSize);
    state.setContourRect(first, true, next);
}

void ContourLayer::pointerRelease(QPointF at) {
    if (press_.part == Press::none) return;
    // A box press that never became a drag wrote no rectangle, so it finishes without a settle.
    if (press_.part == Press::box && !press_.moving) {
        // A click toggles the selection.
        if (gesture_.holds()) toggleSelection();
        press_.part = Press::none;
        gesture_.finish(false);
        return;
    }
    // The release point is written as a last move, since it can differ from the last reported one.
    pointerMove(at);
    end();
}

void ContourLayer::end() {
    press_.clear();
    gesture_.finish(true);
}

void ContourLayer::pointerLost() {
    gesture_.drop();
    // drop() does nothing for a press whose gesture never began or has already ended, so the press
    // is cleared here as well.
    press_.clear();
}

}  // namespace veltrana
