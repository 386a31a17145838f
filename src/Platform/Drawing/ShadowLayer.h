#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

// One drop shadow on its way to a surface: the coverage of a drawing is
// painted into an 8-bit mask, blurred by three box passes approximating a
// Gaussian, tinted and composited source-over onto premultiplied RGBA
// memory (QImage::Format_RGBA8888_Premultiplied).
//
// Wide blurs are computed on a mask reduced by 2 or 4 (the drawing is
// painted at that scale) and scaled back bilinearly while compositing;
// every pass only visits the part of each row that holds ink, so the cost
// follows the area of the shadow, not of its bounding box.
class ShadowLayer {
public:
    // A layer for a drawing whose device bounds (top-left origin) are
    // deviceBounds, with the shadow moved by deviceOffset and blurred by a
    // Gaussian of standard deviation sigma, on a surface of surfaceSize.
    // Absent when nothing of the shadow can reach the surface.
    static std::optional<ShadowLayer> create(const QRectF& deviceBounds, QPointF deviceOffset, double sigma,
                                             QSize surfaceSize);

    // The mask to paint the drawing's coverage into, cleared, with
    // transform() mapping device coordinates to it (offset and scale included).
    QImage& mask() { return mask_; }
    QTransform transform() const;

    // Blurs the painted mask.
    void blur();
    // Composites the blurred mask in colour `tint` (straight components)
    // onto surface memory of surfaceSize pixels.
    void composite(unsigned char* bits, std::size_t bytesPerRow, const QColor& tint) const;
    // The tinted shadow as a premultiplied RGBA image, to be drawn at
    // imageOrigin() (for destinations that clip).
    QImage toImage(const QColor& tint) const;
    QPoint imageOrigin() const { return output_.topLeft(); }

    // The plain (unreduced) layer's rectangle in device pixels and the
    // reduction of the mask.
    QRect layerRect() const { return layer_; }
    int scale() const { return scale_; }

private:
    ShadowLayer() = default;
    void compositeInto(unsigned char* bits, std::size_t bytesPerRow, QPoint origin, const QColor& tint) const;
    void horizontalPass(int radius);
    void verticalPass(int radius);

    QRect layer_;    // device pixels covered by the layer
    QRect output_;   // the part of the layer on the surface
    int scale_ = 1;  // device pixels per mask pixel
    QPointF offset_;
    double sigma_ = 0;  // in mask pixels
    std::vector<std::uint8_t> memory_;
    QImage mask_;  // Format_Alpha8 over memory_
    int stride_ = 0;
    // Per mask row, the columns [lo, hi) that may hold non-zero values.
    std::vector<int> lo_, hi_;
};

}  // namespace veltrana
