/*
 * Computes the size and place of the displayed image and the scroll position that holds a point
 * still across a zoom. Sizes flow from fitArea through fittedSize and stageSize to
 * stageHostLayout. For a zoom, planZoomAnchor runs while the tracker still holds the old stage
 * frame, and zoomAnchorScrollOffset follows once the new stage origin is known.
 */
#include "UI/Canvas/CanvasGeometry.h"

#include "RenderEngine/AnnotationMetrics.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace canvas {

namespace {

// ≤ 0 or NaN gives 0, above 1 gives 1.
double clampUnit(double value) {
    // Written as a negation because every comparison with NaN is false, which sends NaN to 0 as
    // well.
    if (!(value > 0)) return 0;
    return value > 1 ? 1 : value;
}

}  // namespace

QSizeF pixelSize(double storedWidth, double storedHeight, QSizeF shownImagePixels) {
    return {storedWidth >= 1 ? storedWidth : shownImagePixels.width(),
            storedHeight >= 1 ? storedHeight : shownImagePixels.height()};
}

// A 1000 × 800 viewport gives 944 × 676; a 100 × 100 one gives 120 × 120.
QSizeF fitArea(QSizeF viewport) {
    return {std::max(std::max(viewport.width() - kHorizontalFitInset, kMinimumFitSide), 1.0),
            std::max(std::max(viewport.height() - kVerticalFitInset, kMinimumFitSide), 1.0)};
}

// The tighter side decides: 1920 × 1080 in a 944 × 676 area becomes 944 × 531. Small images are
// enlarged too. The lower bounds on height and aspect prevent division by zero.
QSizeF fittedSize(QSizeF pixels, QSizeF viewport) {
    const QSizeF area = fitArea(viewport);
    const double aspect = pixels.width() / std::max(pixels.height(), 1.0);
    if (area.width() / area.height() > aspect) return {area.height() * aspect, area.height()};
    return {area.width(), area.width() / std::max(aspect, 0.01)};
}

// Each side has its own minimum, so proportions hold only while neither applies.
QSizeF stageSize(QSizeF fitted, double zoom) {
    return {std::max(fitted.width() * zoom, kMinimumStageWidth),
            std::max(fitted.height() * zoom, kMinimumStageHeight)};
}

double displayScale(QSizeF stage, QSizeF pixels) {
    return pixels.width() >= 1 ? stage.width() / pixels.width() : stage.width();
}

double overlayUnit(QSizeF pixels, double scale) {
    return AnnotationMetrics(pixels, pixels).unit() * scale;
}

QPointF normalizedToStage(NormalizedPoint point, QSizeF stage) {
    return {point.x * stage.width(), point.y * stage.height()};
}

NormalizedPoint stageToNormalized(QPointF location, QSizeF stage) {
    const double x = stage.width() >= 1 ? location.x() / stage.width() : location.x();
    const double y = stage.height() >= 1 ? location.y() / stage.height() : location.y();
    return {clampUnit(x), clampUnit(y)};
}

// A 944 × 531 stage in a 1000 × 800 viewport with top margin 16 has a band of 718 and sits at (28,
// 109.5). At 1888 × 1062 the host grows to 1888 × 1144 and the origin is (0, 16).
StageHostLayout stageHostLayout(QSizeF viewport, QSizeF stage, double topMargin) {
    const double band = std::max(viewport.height() - topMargin - kStageBottomMargin, 1.0);
    const double frameWidth = std::max(viewport.width(), stage.width());
    const double frameHeight = std::max(band, stage.height());
    StageHostLayout layout;
    layout.hostSize = QSizeF(frameWidth, frameHeight + topMargin + kStageBottomMargin);
    layout.stageOrigin =
        QPointF((frameWidth - stage.width()) / 2, topMargin + (frameHeight - stage.height()) / 2);
    return layout;
}

QString zoomLabel(double zoom, const QString& fitText) {
    if (std::abs(zoom - 1) < 0.02) return fitText;
    return QString::number(static_cast<long long>(std::round(zoom * 100))) + QLatin1Char('%');
}

}  // namespace canvas

std::optional<ZoomAnchorPlan> planZoomAnchor(double oldZoom, double newZoom, CanvasZoomAnchorTracker& tracker,
                                             QSizeF fitted, QSizeF viewport) {
    if (oldZoom == newZoom) return std::nullopt;
    const QRectF frame = tracker.stageFrame;
    const double w = viewport.width();
    const double h = viewport.height();
    // Returns before the flag is cleared, so the request survives until a layout exists.
    if (!(frame.width() > 1 && frame.height() > 1 && w > 1 && h > 1)) return std::nullopt;
    const bool follow = tracker.nextZoomFollowsPointer;
    tracker.nextZoomFollowsPointer = false;

    ZoomAnchorPlan plan;
    plan.target = QPointF(w / 2, h / 2);
    if (follow && tracker.pointer) plan.target = *tracker.pointer;
    // A target beside the stage is pinned to the nearest edge.
    const auto fraction = [](double value) {
        if (!(value > 0)) return 0.0;
        return value > 1 ? 1.0 : value;
    };
    plan.fx = fraction((plan.target.x() - frame.left()) / frame.width());
    plan.fy = fraction((plan.target.y() - frame.top()) / frame.height());
    plan.newStageSize = canvas::stageSize(fitted, newZoom);
    const double cw = plan.newStageSize.width();
    const double ch = plan.newStageSize.height();
    // Solves anchor × (w − cw) = target − fx × cw. With w = 1000, cw = 1888, target 200 and fx =
    // 0.182 this gives about 0.16. Nearly equal sides would divide by almost zero, hence 0.5.
    plan.unitAnchor.setX(std::abs(w - cw) > 1 ? (plan.target.x() - plan.fx * cw) / (w - cw) : 0.5);
    plan.unitAnchor.setY(std::abs(h - ch) > 1 ? (plan.target.y() - plan.fy * ch) / (h - ch) : 0.5);
    return plan;
}

// Continuing that example with a new origin of 0: 344 − 200 scrolls to about 144.
QPointF zoomAnchorScrollOffset(const ZoomAnchorPlan& plan, QPointF newStageOrigin) {
    return {newStageOrigin.x() + plan.fx * plan.newStageSize.width() - plan.target.x(),
            newStageOrigin.y() + plan.fy * plan.newStageSize.height() - plan.target.y()};
}

}  // namespace veltrana
