#pragma once

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// Placement of the zoom callout and the small geometry and pixel helpers the
// annotated image renderer shares with it.
//
// Every coordinate here is a drawing coordinate: bitmap pixels with the origin
// at the bottom-left corner and y growing upwards. A QRectF is read as
// (minX, minY, width, height) in that space; "up" means towards the top of the
// picture.

namespace veltrana {

class DrawingSurface;

// Busyness score of a square of the picture, 0 (flat) ... 1 (busy).
using CalloutBusynessFunction = std::function<double(const QRectF& square)>;

// One direction the callout search tried.
struct CalloutCandidate {
    int direction;   // 0...7, in the order the search tries them
    QPointF walked;  // where the outward walk stopped
    QPointF centre;  // the walked point clamped inside the margins
    bool rejected;   // clamping pushed the callout back onto the highlight
    double score;    // lower is better; meaningful only when not rejected
};

// The eight directions in search order with their base penalties (up-right first).
struct CalloutDirection {
    double dx;
    double dy;
    double basePenalty;
};
const std::vector<CalloutDirection>& calloutDirections();

// Scores every direction of the callout search (see findCalloutPlacement);
// empty when the picture can't hold the callout inside the margins.
std::vector<CalloutCandidate> scoreCalloutCandidates(const std::vector<QRectF>& extraRects,
                                                     const std::vector<QPointF>& arrowPoints,
                                                     const CalloutBusynessFunction& busyness,
                                                     const QRectF& obstacle, double width, double height,
                                                     double diameter, double margin);

// The centre of a callout of `diameter` in a width × height picture: clear of
// the highlight `obstacle`, at least `margin` from the picture edges, off the
// extra rectangles (the badge), the arrow sample points and busy areas, up and
// to the right by preference. Nothing when no position is acceptable.
// `busyness` may be empty.
std::optional<QPointF> findCalloutPlacement(const std::vector<QRectF>& extraRects,
                                            const std::vector<QPointF>& arrowPoints,
                                            const CalloutBusynessFunction& busyness, const QRectF& obstacle,
                                            double width, double height, double diameter, double margin);

// Busyness of `square` over a bitmap of 4 bytes per pixel (red, green, blue,
// alpha; the first row in memory is the top of the picture): the share of 26 ×
// 26 samples whose luma differs by 15 or more from a neighbour, reaching 1 when
// a tenth of them do. 0 for a square that covers less than 4 × 4 pixels of the
// bitmap, or for a bitmap that can't be read.
double sampleBusyness(int width, int height, qsizetype bytesPerRow, const uchar* pixels,
                      const QRectF& square);

// The same over what has been drawn on `surface` so far.
double sampleBusyness(const DrawingSurface& surface, const QRectF& square);

// Euclidean distance from `point` to the nearest point of `rect`; 0 inside or on it.
double pointToRectDistance(const QPointF& point, const QRectF& rect);

// Where the ray from the centre of `rect` towards `target` leaves `rect` grown
// by `padding` on every side; the centre itself when the target is (almost) on it.
QPointF edgePoint(const QRectF& rect, const QPointF& target, double padding);

}  // namespace veltrana
