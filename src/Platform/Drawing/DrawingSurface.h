#pragma once

#include "Platform/Drawing/DrawPath.h"
#include "Platform/Drawing/DrawingTypes.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace veltrana {

// A bitmap surface the engines draw on: width × height pixels, 8 bits per
// component, red, green, blue, alpha with premultiplied alpha last
// (QImage::Format_RGBA8888_Premultiplied); in memory the first row is the
// top of the picture.
//
// Drawing coordinates are pixels with the origin at the BOTTOM-left corner
// and y growing upwards. Every rectangle, point and path passed to the
// drawing operations is in those coordinates; toDevice() is the one place
// where they are turned into the memory's top-left coordinates. (Cropping an
// image, by contrast, takes the image's own top-left rectangle: see
// BitmapImage.h.)
//
// Graphics state: fill and stroke colour, line width, cap, join, dashes,
// shadow, clip, interpolation quality and antialiasing. save() and restore()
// push and pop all of it. Defaults: black fill and stroke, line width 1,
// butt caps, miter joins, no dashes, no shadow, no clip, medium
// interpolation, antialiasing on.
//
// Shadows: while a shadow is set, every fill, stroke, image and text drawing
// first draws its own shadow: the coverage of what is drawn, blurred by a
// Gaussian of standard deviation blur / 2, tinted with the shadow colour
// and moved by the offset (y up), then the drawing itself over it.
//
// A surface belongs to one call on one thread. Not copyable.
class DrawingSurface {
public:
    // A surface with memory of its own, cleared to transparent black.
    // nullptr when a side is below 1 or the memory cannot be allocated.
    static std::unique_ptr<DrawingSurface> create(int width, int height);
    // A surface over caller memory of height rows of bytesPerRow bytes each
    // (at least width × 4, a multiple of 4), laid out as above. The memory is
    // not cleared and must outlive the surface. nullptr on bad arguments.
    static std::unique_ptr<DrawingSurface> wrap(void* memory, int width, int height, std::size_t bytesPerRow);

    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    int width() const;
    int height() const;
    std::size_t bytesPerRow() const;
    static constexpr int bitsPerPixel() { return 32; }
    // The pixel memory as drawn so far (top row first).
    const unsigned char* bits() const;

    // A copy of the content as an independent image
    // (Format_RGBA8888_Premultiplied). Absent if the copy cannot be allocated.
    std::optional<QImage> makeImage() const;

    // Drawing (y up) → memory (y down) coordinates.
    QPointF toDevice(QPointF p) const;
    QRectF toDevice(const QRectF& r) const;

    // Graphics state.
    void save();
    void restore();  // a restore without a matching save does nothing
    void setFillColor(DrawColor color);
    void setStrokeColor(DrawColor color);
    void setLineWidth(double width);
    void setLineCap(LineCap cap);
    void setLineJoin(LineJoin join);
    // Dash lengths in pixels, drawn and left out alternately, starting
    // `phase` pixels into the pattern. An empty list draws solid lines.
    void setLineDash(double phase, const std::vector<double>& lengths);
    void setShadow(const DrawShadow& shadow);
    void clearShadow();
    void setInterpolationQuality(InterpolationQuality quality);
    void setAntialiasing(bool enabled);
    // Intersects the clip with the ellipse inscribed in rect, or with a path.
    void clipToEllipse(const QRectF& rect);
    void clipToPath(const DrawPath& path);

    // Draws image scaled to fill rect (the image's top row at rect's top).
    void drawImage(const QImage& image, const QRectF& rect);
    // Fills rect with the fill colour.
    void fillRect(const QRectF& rect);
    void fillPath(const DrawPath& path);  // non-zero winding rule
    void strokePath(const DrawPath& path);
    void fillEllipse(const QRectF& rect);  // the ellipse inscribed in rect
    void strokeEllipse(const QRectF& rect);

    // Draws one line of text (no wrapping) with the lower-left corner of its
    // box (see TextLayout::measureLine) at lowerLeft.
    void drawText(const QString& text, const TextStyle& style, QPointF lowerLeft);
    // Draws text wrapped within rect.width(), lines from the top of rect
    // downwards, only the lines that fit in rect's height (the first always),
    // each aligned and spaced as the paragraph style says. The lines are
    // those TextLayout::wrapLines gives for the same arguments.
    void drawWrappedText(const QString& text, const TextStyle& style, const QRectF& rect,
                         const ParagraphStyle& paragraph = {});

    // Paints a linear gradient from startColor at `start` to endColor at
    // `end` (colours interpolated in sRGB) over every pixel of the clip area
    // whose projection onto the gradient's axis lies between the two points;
    // nothing beyond its ends. Nothing for two equal or non-finite points.
    void fillLinearGradient(QPointF start, QPointF end, DrawColor startColor, DrawColor endColor);

private:
    struct State;
    DrawingSurface(QImage image);

    // Paints through `paint` (device coordinates), shadow first when one is set.
    template <typename Paint>
    void drawPrimitive(const QRectF& deviceBounds, Paint&& paint);
    void applyHints(QPainter& painter) const;

    QImage image_;
    unsigned char* pixels_ = nullptr;  // image_'s memory
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<State> state_;
    std::vector<State> saved_;
};

}  // namespace veltrana
