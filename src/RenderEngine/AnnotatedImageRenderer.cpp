#include "RenderEngine/AnnotatedImageRenderer.h"

#include "Platform/Drawing/BitmapImage.h"
#include "Platform/Drawing/DrawPath.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/TextLayout.h"
#include "RenderEngine/TextNoteRenderer.h"

#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace veltrana {

namespace {

// Lengths below are in reference units unless they are shares of the
// picture's shorter side (M) or of another length.

// Ring.
constexpr double kMinRingRadius = 14;
constexpr double kRingLineShare = 0.17;  // of R
constexpr double kMinRingLine = 3.5;
constexpr double kRingGlowFactor = 1.25;  // glow radius in R
constexpr double kRingHalo = 3;           // white halo beyond the red line
constexpr double kMinCentreDot = 3;
constexpr double kCentreDotShare = 0.65;  // of the ring line

// Contour mode needs at least this much of the grown element rectangle.
constexpr double kMinContourWidth = 16;
constexpr double kMinContourHeight = 14;

// Badge.
constexpr double kMinBadge = 28;
constexpr double kRingBadgeShare = 1.05;    // of R
constexpr double kBadgeOffsetShare = 0.65;  // of the badge radius, beyond the ring
constexpr double kMaxContourBadge = 38;
constexpr double kContourBadgeShare = 0.042;   // of M
constexpr double kContourBadgeOverlap = 0.35;  // of the badge radius
constexpr double kBadgeEdgeInset = 8;

// Callout.
constexpr double kMinNativeForCallout = 240;  // native shorter side, pixels
constexpr double kMinCalloutDiameter = 120;
constexpr double kMaxCalloutDiameter = 300;
constexpr double kCalloutShare = 0.28;  // of M
constexpr double kMinZoom = 1.5;
constexpr double kMaxZoom = 3.5;
constexpr double kContourSourceInset = 0.46;  // of the source side
constexpr double kObstacleRingFactor = 2.5;   // obstacle side in R
constexpr double kMinCalloutMargin = 24;
constexpr double kCalloutMarginShare = 0.04;  // of M
constexpr double kConnectorGap = 2;           // between the connector end and the callout
constexpr double kMinConnector = 6;

// Arrows.
constexpr double kMinArrowLine = 4.5;
constexpr double kArrowLineShare = 0.0085;  // of M
constexpr double kMinHeadCap = 18;
constexpr double kHeadCapLines = 3.4;
constexpr double kMinArrowLength = 14;
constexpr double kArrowSamples[] = {0, 0.25, 0.5, 0.75, 1};

bool isFinite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

double dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

QPointF toDrawing(const NormalizedPoint& p, double width, double height) {
    const auto q = p.flippedPixelPoint(width, height);
    return {q.x, q.y};
}

QRectF circle(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

QRectF squareAround(QPointF centre, double side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

// The element rectangle grown by the padding and cut to the picture, when
// enough of it is left for a contour.
std::optional<QRectF> contourRectangle(const TutorialStep& step, double width, double height, double unit,
                                       double padding) {
    if (step.annotation.highlightShape == HighlightShape::circle) return std::nullopt;
    const std::optional<NormalizedRect>& element = step.annotation.detectedElementRect
                                                       ? step.annotation.detectedElementRect
                                                       : step.clickContext.elementRect;
    if (!element) return std::nullopt;
    const auto p = element->flippedPixelRect(width, height);
    const QRectF rect = QRectF(p.x, p.y, p.width, p.height).normalized();
    const double x0 = std::max(rect.left() - padding, 0.0);
    const double y0 = std::max(rect.top() - padding, 0.0);
    const double x1 = std::min(rect.right() + padding, width);
    const double y1 = std::min(rect.bottom() + padding, height);
    // Written so that a coordinate that is not a number also falls back to the ring.
    if (!(x1 - x0 >= kMinContourWidth * unit && y1 - y0 >= kMinContourHeight * unit)) return std::nullopt;
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

QRectF ringBadgeSquare(QPointF click, double ringRadius, double height, double unit) {
    const double diameter = std::max(kMinBadge * unit, kRingBadgeShare * ringRadius);
    const double r = diameter / 2;
    const double offset = ringRadius + kBadgeOffsetShare * r;
    double x = click.x() - offset;
    if (x - r < kBadgeEdgeInset * unit) x = click.x() + offset;
    double y = click.y() + offset;
    if (y + r > height - kBadgeEdgeInset * unit) y = click.y() - offset;
    return squareAround({x, y}, diameter);
}

// The magnified spot: the click in ring mode; on a contour, the click kept far
// enough inside the rectangle on each axis that the view stays on the control,
// or the rectangle's middle when it is smaller than the view.
double contourSourceCoordinate(double click, double lo, double hi, double side) {
    if (hi - lo > 2 * kContourSourceInset * side) {
        return std::min(hi - kContourSourceInset * side, std::max(click, lo + kContourSourceInset * side));
    }
    return (lo + hi) / 2;
}

std::optional<CalloutLayout> calloutLayout(const TutorialStep& step, const AnnotationLayout& layout,
                                           const CalloutBusynessFunction& busyness) {
    const double u = layout.metrics.unit();
    const double M = layout.metrics.minDimension();
    const double W = layout.width;
    const double H = layout.height;
    const QPointF C = *layout.click;
    const double R = layout.ringRadius;

    CalloutLayout c;
    c.diameter = std::max(kMinCalloutDiameter * u, std::min(kCalloutShare * M, kMaxCalloutDiameter * u));
    const double r = c.diameter / 2;
    // A zoom that is not a number counts as the least zoom.
    c.zoom = step.annotation.zoomScale > kMaxZoom ? kMaxZoom : std::max(kMinZoom, step.annotation.zoomScale);
    c.sourceSide = c.diameter / c.zoom;
    const double s = c.sourceSide;

    if (layout.contourRect) {
        const QRectF& k = *layout.contourRect;
        c.sourceCentre = {contourSourceCoordinate(C.x(), k.left(), k.right(), s),
                          contourSourceCoordinate(C.y(), k.top(), k.bottom(), s)};
    } else {
        c.sourceCentre = C;
    }
    const QPointF S = c.sourceCentre;
    c.normalizedX = std::clamp(S.x() / W, 0.0, 1.0);
    c.normalizedY = std::clamp(1 - S.y() / H, 0.0, 1.0);

    const QRectF obstacle =
        layout.contourRect ? *layout.contourRect : squareAround(C, kObstacleRingFactor * R);
    std::vector<QPointF> arrowPoints;
    arrowPoints.reserve(step.arrows.size() * std::size(kArrowSamples));
    for (const ArrowAnnotation& arrow : step.arrows) {
        const QPointF a = toDrawing(arrow.start, W, H);
        const QPointF b = toDrawing(arrow.end, W, H);
        for (const double t : kArrowSamples) arrowPoints.push_back(a + t * (b - a));
    }
    std::vector<QRectF> extraRects;
    if (layout.badgeSquare) extraRects.push_back(*layout.badgeSquare);
    const double margin = std::max(kMinCalloutMargin * u, kCalloutMarginShare * M);

    const std::optional<QPointF> placed =
        findCalloutPlacement(extraRects, arrowPoints, busyness, obstacle, W, H, c.diameter, margin);
    if (!placed) return std::nullopt;
    const QPointF Q = *placed;
    const QPointF v = Q - S;
    const double distance = std::hypot(v.x(), v.y());
    if (!(distance > 1)) return std::nullopt;
    const QPointF e = v / distance;
    c.centre = Q;
    c.square = QRectF(Q.x() - r, Q.y() - r, c.diameter, c.diameter);

    c.connectorStart =
        layout.contourRect ? edgePoint(*layout.contourRect, Q, layout.padding) : S + (R + layout.padding) * e;
    c.connectorEnd = Q - (r + kConnectorGap * u) * e;
    c.drawsConnector = dot(c.connectorEnd - c.connectorStart, e) > kMinConnector * u;

    // The source square in the image's own pixels (origin top-left), kept in
    // the picture and widened to whole pixels.
    const double x0 = std::max(0.0, std::min(W - s, c.normalizedX * W - s / 2));
    const double y0 = std::max(0.0, std::min(H - s, c.normalizedY * H - s / 2));
    c.crop = integralRect(QRectF(x0, y0, s, s)).intersected(QRectF(0, 0, W, H));
    if (!(c.crop.width() >= 1 && c.crop.height() >= 1)) return std::nullopt;

    c.markerCentre = {
        c.square.left() + c.diameter * (c.normalizedX * W - c.crop.x()) / c.crop.width(),
        c.square.top() + c.diameter - c.diameter * (c.normalizedY * H - c.crop.y()) / c.crop.height()};
    c.markerRadius = std::max(10 * u, 0.085 * c.diameter);
    return c;
}

void drawCallout(DrawingSurface& surface, const CalloutLayout& c, const QImage& source, double u) {
    using R = AnnotatedImageRenderer;
    if (c.drawsConnector) {
        surface.save();
        surface.setStrokeColor(R::highlightRed(0.85));
        surface.setLineWidth(std::max(2.5 * u, 0.014 * c.diameter));
        surface.setLineCap(LineCap::round);
        surface.setLineDash(0, {8 * u, 6 * u});
        surface.strokePath(DrawPath::line(c.connectorStart, c.connectorEnd));
        surface.restore();
    }

    surface.save();
    surface.setShadow({QPointF(0, -8 * u), 22 * u, DrawColor::black(0.34)});
    surface.setFillColor(DrawColor::white());
    surface.fillEllipse(c.square);
    surface.restore();

    surface.save();
    surface.clipToEllipse(c.square);
    surface.drawImage(source, c.square);
    surface.setStrokeColor(R::highlightRed(0.95));
    surface.setLineWidth(2.5 * u);
    surface.strokeEllipse(circle(c.markerCentre, c.markerRadius));
    surface.restore();

    surface.save();
    surface.setStrokeColor(DrawColor::white(0.98));
    surface.setLineWidth(std::max(5 * u, 0.032 * c.diameter));
    surface.strokeEllipse(c.square);
    surface.setStrokeColor(R::highlightRed(0.95));
    surface.setLineWidth(std::max(2.5 * u, 0.015 * c.diameter));
    surface.strokeEllipse(c.square.adjusted(-1.5 * u, -1.5 * u, 1.5 * u, 1.5 * u));
    surface.restore();
}

void drawRing(DrawingSurface& surface, QPointF click, double ringRadius, double u) {
    using R = AnnotatedImageRenderer;
    const double line = std::max(kMinRingLine * u, kRingLineShare * ringRadius);
    surface.save();
    surface.clearShadow();
    surface.setFillColor(R::ringGlow);
    surface.fillEllipse(circle(click, kRingGlowFactor * ringRadius));
    surface.setStrokeColor(DrawColor::white(0.92));
    surface.setLineWidth(kRingHalo * u + line);
    surface.strokeEllipse(circle(click, ringRadius));
    surface.setStrokeColor(R::highlightRed(1));
    surface.setLineWidth(line);
    surface.strokeEllipse(circle(click, ringRadius));
    surface.setFillColor(R::highlightRed(0.92));
    surface.fillEllipse(circle(click, std::max(kMinCentreDot * u, kCentreDotShare * line)));
    surface.restore();
}

void drawArrows(DrawingSurface& surface, const std::vector<ArrowAnnotation>& arrows, double W, double H,
                double M, double u) {
    using R = AnnotatedImageRenderer;
    const double line = std::max(kMinArrowLine * u, kArrowLineShare * M);
    const double headCap = std::max(kMinHeadCap * u, kHeadCapLines * line);
    for (const ArrowAnnotation& arrow : arrows) {
        const QPointF a = toDrawing(arrow.start, W, H);
        const QPointF b = toDrawing(arrow.end, W, H);
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!(length >= kMinArrowLength * u) || !std::isfinite(length)) continue;

        const double head = std::min(0.6 * length, headCap);
        const double halfWidth = 0.52 * head;
        const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
        const QPointF along(std::cos(angle), std::sin(angle));
        const QPointF across(-std::sin(angle), std::cos(angle));
        const QPointF shaftEnd = b - 0.72 * head * along;
        const QPointF base = b - head * along;
        const DrawPath headPath =
            DrawPath::polygon({b, base + halfWidth * across, base - halfWidth * across});
        const DrawPath shaft = DrawPath::line(a, shaftEnd);

        surface.save();
        surface.setShadow({QPointF(0, -2 * u), 8 * u, DrawColor::black(0.25)});
        surface.setLineCap(LineCap::round);
        surface.setLineJoin(LineJoin::round);
        surface.setStrokeColor(DrawColor::white(0.94));
        surface.setLineWidth(line + 4 * u);
        surface.strokePath(shaft);
        surface.setStrokeColor(R::arrowRed);
        surface.setLineWidth(line);
        surface.strokePath(shaft);
        surface.setStrokeColor(DrawColor::white(0.95));
        surface.setLineWidth(3.5 * u);
        surface.strokePath(headPath);
        surface.setFillColor(R::arrowRed);
        surface.fillPath(headPath);
        surface.restore();
    }
}

}  // namespace

AnnotatedImageRenderer::AnnotatedImageRenderer(RedactionRenderer redactionRenderer)
    : redactionRenderer_(std::move(redactionRenderer)) {}

QImage AnnotatedImageRenderer::render(const QImage& image, const TutorialStep& step,
                                      bool includeNotes) const {
    return drawAnnotations(image, step, includeNotes);
}

QImage AnnotatedImageRenderer::renderWithRedactions(const QImage& image, const TutorialStep& step,
                                                    bool includeNotes) const {
    const QImage redacted = applyRedactions(image, step.redactions, stepNativePixelSize(step));
    return drawAnnotations(redacted, step, includeNotes);
}

QImage AnnotatedImageRenderer::applyRedactions(const QImage& image,
                                               const std::vector<RedactionRegion>& regions,
                                               std::optional<QSizeF> nativePixelSize) const {
    return redactionRenderer_.renderRedactions(regions, image, nativePixelSize);
}

std::optional<QSizeF> AnnotatedImageRenderer::stepNativePixelSize(const TutorialStep& step) {
    if (step.imagePixelWidth > 0 && step.imagePixelHeight > 0) {
        return QSizeF(static_cast<double>(step.imagePixelWidth), static_cast<double>(step.imagePixelHeight));
    }
    return std::nullopt;
}

QRectF AnnotatedImageRenderer::badgeRectForContour(const QRectF& contour, double height, double minDimension,
                                                   double unit) {
    const double diameter =
        std::max(kMinBadge * unit, std::min(kMaxContourBadge * unit, kContourBadgeShare * minDimension));
    const double r = diameter / 2;
    const double overlap = kContourBadgeOverlap * r;
    double x = contour.left() - overlap;
    if (x - r < kBadgeEdgeInset * unit) x = contour.left() + r;
    double y = contour.bottom() + overlap;  // the top edge in drawing coordinates
    if (y + r > height - kBadgeEdgeInset * unit) y = contour.top() - overlap;
    return squareAround({x, y}, diameter);
}

AnnotationLayout AnnotatedImageRenderer::layOut(const TutorialStep& step, int width, int height,
                                                const CalloutBusynessFunction& busyness) {
    AnnotationLayout layout;
    layout.width = width;
    layout.height = height;
    layout.metrics = AnnotationMetrics(QSizeF(width, height), stepNativePixelSize(step));
    if (!step.clickPoint) return layout;
    const QPointF click = toDrawing(*step.clickPoint, width, height);
    // A click point that is not a number has no place in the picture.
    if (!isFinite(click)) return layout;

    const double u = layout.metrics.unit();
    const double M = layout.metrics.minDimension();
    layout.click = click;
    layout.ringRadius = std::max(kMinRingRadius * u, step.annotation.ringRadiusRatio * M);
    layout.padding = highlightPadding * u;
    layout.contourRect = contourRectangle(step, width, height, u, layout.padding);

    if (step.annotation.showStepBadge) {
        layout.badgeSquare = layout.contourRect ? badgeRectForContour(*layout.contourRect, height, M, u)
                                                : ringBadgeSquare(click, layout.ringRadius, height, u);
    }
    if (step.annotation.showZoomCallout && layout.metrics.nativeMinDimension() >= kMinNativeForCallout) {
        layout.callout = calloutLayout(step, layout, busyness);
    }
    return layout;
}

void AnnotatedImageRenderer::drawSmartContour(DrawingSurface& surface, const QRectF& rect,
                                              double minDimension, double unit) {
    const double line = std::max(3.5 * unit, std::min(5.5 * unit, 0.0055 * minDimension));
    const double cw = rect.width();
    const double ch = rect.height();
    const double radius = std::min({ch / 2, cw / 2, 16 * unit, std::max(6 * unit, 0.28 * ch)});
    const DrawPath path = DrawPath::roundedRect(rect, radius);

    surface.save();
    surface.setFillColor(contourTint);
    surface.fillPath(path);
    surface.restore();

    surface.save();
    surface.setShadow({QPointF(0, -2 * unit), 10 * unit, highlightRed(0.35)});
    surface.setStrokeColor(DrawColor::white(0.94));
    surface.setLineWidth(3 * unit + line);
    surface.strokePath(path);
    surface.restore();

    surface.save();
    surface.clearShadow();
    surface.setStrokeColor(highlightRed(1));
    surface.setLineWidth(line);
    surface.strokePath(path);
    surface.restore();
}

void AnnotatedImageRenderer::drawStepBadge(DrawingSurface& surface, std::int64_t number, const QRectF& square,
                                           double unit) {
    surface.save();
    surface.setShadow({QPointF(0, -2 * unit), 8 * unit, DrawColor::black(0.28)});
    surface.setFillColor(highlightRed(1));
    surface.fillEllipse(square);
    surface.restore();

    surface.save();
    surface.clearShadow();
    surface.setStrokeColor(DrawColor::white());
    surface.setLineWidth(2.5 * unit);
    surface.strokeEllipse(square);
    surface.restore();

    const QString text = QString::number(number);
    const double share = text.size() <= 1 ? 0.56 : text.size() == 2 ? 0.48 : 0.4;
    TextStyle style{square.width() * share, FontWeight::bold, DrawColor::white()};
    QSizeF size = TextLayout::measureLine(text, style);
    // A number too wide for the disc at that size (four digits and more) is
    // set smaller, so that it is whole inside the rim.
    const double widest = 0.84 * square.width();
    if (size.width() > widest) {
        style.size *= widest / size.width();
        size = TextLayout::measureLine(text, style);
    }
    const QPointF middle = square.center();
    surface.drawText(text, style, QPointF(middle.x() - size.width() / 2, middle.y() - size.height() / 2));
}

namespace {

// Qt's raster engine hands every larger batch of spans to the global thread
// pool unless it already runs on one of that pool's threads. For the many
// small antialiased drawings of an annotation, handing out the pieces and
// waiting for them costs several times the drawing itself, so the drawing
// runs on a free pool thread while the caller waits (or right here when the
// caller is a pool thread or none is free). The result is the same either way.
template <typename Work>
void runOnPoolThread(Work&& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool != nullptr && !pool->contains(QThread::currentThread())) {
        QSemaphore done;
        std::exception_ptr failure;
        const bool started = pool->tryStart([&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            done.release();
        });
        if (started) {
            done.acquire();
            if (failure) std::rethrow_exception(failure);
            return;
        }
    }
    work();
}

// Draws the annotations over the bitmap in memory (the input image already
// converted); false when no surface can be made over it.
bool drawOnto(uchar* memory, int W, int H, qsizetype bytesPerLine, const QImage& image,
              const TutorialStep& step, bool includeNotes) {
    const auto surface = DrawingSurface::wrap(memory, W, H, static_cast<std::size_t>(bytesPerLine));
    if (!surface) return false;
    surface->setInterpolationQuality(InterpolationQuality::high);
    surface->setAntialiasing(true);

    // The callout is placed over the plain screenshot: nothing else is drawn yet.
    CalloutBusynessFunction busyness;
    if (W >= 9 && H >= 9 && DrawingSurface::bitsPerPixel() == 32) {
        busyness = [&surface](const QRectF& square) { return sampleBusyness(*surface, square); };
    }
    const AnnotationLayout layout = AnnotatedImageRenderer::layOut(step, W, H, busyness);
    const double u = layout.metrics.unit();
    const double M = layout.metrics.minDimension();

    if (layout.click) {
        if (layout.callout) {
            // The magnified view shows the input image, never what is drawn over it.
            if (const auto source = cropImage(image, layout.callout->crop)) {
                drawCallout(*surface, *layout.callout, *source, u);
            }
        }
        if (step.annotation.showHighlightRing) {
            if (layout.contourRect) {
                AnnotatedImageRenderer::drawSmartContour(*surface, *layout.contourRect, M, u);
            } else {
                drawRing(*surface, *layout.click, layout.ringRadius, u);
            }
        }
        if (layout.badgeSquare)
            AnnotatedImageRenderer::drawStepBadge(*surface, step.index, *layout.badgeSquare, u);
    }

    drawArrows(*surface, step.arrows, W, H, M, u);

    if (includeNotes) {
        for (const TextNoteAnnotation& note : step.notes) {
            if (note.text.trimmed().isEmpty()) continue;
            drawTextNote(note, *surface, layout.metrics);
        }
    }
    return true;  // the surface ends its drawing before the bitmap is handed out
}

}  // namespace

QImage AnnotatedImageRenderer::drawAnnotations(const QImage& image, const TutorialStep& step,
                                               bool includeNotes) {
    if (image.isNull()) return image;
    // The bitmap starts as the screenshot in the surface's layout; drawing the
    // screenshot into a cleared bitmap gives the same bytes at one pass less.
    // (Converted on the calling thread: Qt splits a large conversion across
    // the pool only when it is not running on a pool thread itself.)
    QImage bitmap = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull()) return image;
    uchar* memory = bitmap.bits();  // our own copy from here on
    if (memory == nullptr) return image;
    bool drawn = false;
    runOnPoolThread([&] {
        drawn = drawOnto(memory, bitmap.width(), bitmap.height(), bitmap.bytesPerLine(), image, step,
                         includeNotes);
    });
    return drawn ? bitmap : image;
}

}  // namespace veltrana
