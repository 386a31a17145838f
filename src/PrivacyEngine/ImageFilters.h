#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

namespace veltrana {

// The image operations the redaction renderer builds on: an edge-clamped
// Gaussian blur, a square-cell pixellation, constant-colour patches and
// source-over compositing. Images are 8-bit premultiplied RGBA
// (QImage::Format_RGBA8888_Premultiplied, "working format"); rectangles are
// in the image's pixels with the origin at the top-left corner.
//
// Every operation works on the image as clamped to its extent: a pixel
// outside the image reads as the nearest edge pixel, so an area may reach
// beyond the image. Only the requested area is computed, which keeps the cost
// proportional to the area, not to the screenshot.
//
// All functions are reentrant and may run on several threads at once.
class ImageFilters {
public:
    // A working-format image with the content of image (shared, not copied,
    // when it already is one). A null result means the copy failed.
    static QImage toWorkingFormat(const QImage& image);

    // The area `area` of the edge-clamped image blurred by a Gaussian of
    // standard deviation `radius` (three box passes per axis whose combined
    // variance is radius²; above 8 pixels on a copy reduced by box averages
    // and scaled back bilinearly). Returns an image of area's size, null when
    // source is not in working format, area is empty or memory runs out.
    // A radius below 0.5 copies the clamped pixels.
    static QImage gaussianBlur(const QImage& source, const QRect& area, double radius);

    // The area `area` of the edge-clamped image, blurred with blurRadius and
    // pixellated: square cells of side `cell` on a grid with a cell corner at
    // `centre` (continuous pixel coordinates, so pixel x covers x … x + 1);
    // each cell takes the blurred colour of the pixel under the cell's middle,
    // which may lie outside the area and the image. Only those pixels of the
    // blurred picture are computed. Null on bad input or when memory runs out.
    static QImage pixellate(const QImage& source, const QRect& area, double cell, QPointF centre,
                            double blurRadius);

    // Composites the constant colour (straight components 0…1) over every
    // pixel of image, in place.
    static void compositeColourOver(QImage& image, double red, double green, double blue, double alpha);

    // Fills `area` (cut to image) with the constant colour, replacing what was there.
    static void fillColour(QImage& image, const QRect& area, double red, double green, double blue,
                           double alpha);

    // Composites patch over destination with patch's top-left pixel at `at`
    // (source-over, premultiplied). The part outside destination is ignored.
    static void compositeOver(QImage& destination, const QImage& patch, QPoint at);
    // The same for the pixels of `part` (destination coordinates) only.
    static void compositeOver(QImage& destination, const QImage& patch, QPoint at, const QRect& part);
};

}  // namespace veltrana
