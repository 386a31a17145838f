#pragma once

#include "Models/RedactionRegion.h"
#include "Models/TutorialStep.h"
#include "Platform/Drawing/DrawingTypes.h"
#include "PrivacyEngine/RedactionRenderer.h"
#include "RenderEngine/AnnotationMetrics.h"
#include "RenderEngine/ZoomCalloutPlacement.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

class DrawingSurface;

// Where the zoom callout of a step goes and what it shows. Drawing
// coordinates (pixels, origin bottom-left, y up) unless said otherwise.
struct CalloutLayout {
    double diameter = 0;
    double zoom = 0;         // magnification, 1.5 ... 3.5
    double sourceSide = 0;   // side of the magnified square of screenshot pixels
    QPointF sourceCentre;    // the spot that is magnified
    double normalizedX = 0;  // sourceCentre as fractions of the image, y from the top
    double normalizedY = 0;
    QPointF centre;          // centre of the callout circle
    QRectF square;           // the square the callout circle is inscribed in
    QRectF crop;             // the magnified source: whole pixels of the input image, origin top-left
    QPointF connectorStart;  // A: just outside the highlight
    QPointF connectorEnd;    // B: just outside the callout
    bool drawsConnector = false;
    QPointF markerCentre;  // the source centre's place within the callout
    double markerRadius = 0;
};

// The geometry of one rendering: which highlight, where the badge and the
// callout go. Computed before anything is drawn over the screenshot.
struct AnnotationLayout {
    AnnotationMetrics metrics{QSizeF()};
    double width = 0;  // W, H: the bitmap size
    double height = 0;
    // Absent for a step without (a finite) click point: then no callout,
    // highlight or badge is drawn.
    std::optional<QPointF> click;
    double ringRadius = 0;  // R
    double padding = 0;     // P
    // Present in contour mode: the element rectangle grown by P and cut to
    // the picture. Absent means ring mode.
    std::optional<QRectF> contourRect;
    std::optional<QRectF> badgeSquare;  // when the badge is shown
    std::optional<CalloutLayout> callout;
};

// Draws a step's annotations over its (already redacted) screenshot: the zoom
// callout, the highlight ring or contour, the step badge, the arrows and, on
// request, the text notes, in that order from bottom to top. Every length is a
// multiple of the unit of AnnotationMetrics, so a step looks the same in
// proportion on thumbnails, on the canvas and in exports. This is the one
// drawing path for all of them.
//
// Stateless: every call works on its own bitmap on the caller's thread, so
// the renderer may be used from several threads at once. Renderings are
// deterministic: the same step and image give the same pixels.
class AnnotatedImageRenderer {
public:
    explicit AnnotatedImageRenderer(RedactionRenderer redactionRenderer = {});

    const RedactionRenderer& redactionRenderer() const { return redactionRenderer_; }

    // The annotated copy of image (Format_RGBA8888_Premultiplied, the input's
    // pixel size). Notes are drawn only when includeNotes is true. When no
    // drawing surface can be made (a null image, no memory), image itself.
    QImage render(const QImage& image, const TutorialStep& step, bool includeNotes) const;

    // The step's redactions burnt in with its native pixel size, then rendered.
    QImage renderWithRedactions(const QImage& image, const TutorialStep& step, bool includeNotes) const;

    // The redaction renderer's output for these regions.
    QImage applyRedactions(const QImage& image, const std::vector<RedactionRegion>& regions,
                           std::optional<QSizeF> nativePixelSize) const;

    // The body of render().
    static QImage drawAnnotations(const QImage& image, const TutorialStep& step, bool includeNotes);

    // (imagePixelWidth, imagePixelHeight) when both are greater than 0.
    static std::optional<QSizeF> stepNativePixelSize(const TutorialStep& step);

    // The layout of a step drawn on a width × height bitmap. busyness scores
    // squares of the plain screenshot for the callout search; it may be empty.
    static AnnotationLayout layOut(const TutorialStep& step, int width, int height,
                                   const CalloutBusynessFunction& busyness);

    // Growth of the contour rectangle, gap between the ring and the callout
    // connector, padding of the connector's start on a contour (reference units).
    static constexpr double highlightPadding = 4;

    // Badge square of contour mode: straddling the contour's top-left corner.
    static QRectF badgeRectForContour(const QRectF& contour, double height, double minDimension, double unit);
    // The rounded contour: tint, white halo with a red glow, red line.
    static void drawSmartContour(DrawingSurface& surface, const QRectF& rect, double minDimension,
                                 double unit);
    // The numbered red disc with a white rim.
    static void drawStepBadge(DrawingSurface& surface, std::int64_t number, const QRectF& square,
                              double unit);

    // Colours shared by the layers.
    static constexpr DrawColor highlightRed(double alpha) { return {0.96, 0.24, 0.20, alpha}; }
    static constexpr DrawColor arrowRed{0.96, 0.27, 0.21, 1};
    static constexpr DrawColor ringGlow{1.0, 0.23, 0.19, 0.18};
    static constexpr DrawColor contourTint{1.0, 0.25, 0.20, 0.11};

private:
    RedactionRenderer redactionRenderer_;
};

}  // namespace veltrana
