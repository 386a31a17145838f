/*
 * Draws two small round controls with the caller's QPainter, each centred on a given point, saving
 * and restoring the painter so the caller's pen, brush and hints survive. The handle is built from
 * filled and stroked ellipses. The badge adds a cross from a static cache of icon images, or two
 * strokes when the icon is null.
 */
#include "UI/Canvas/OverlayPaint.h"

#include "UI/Canvas/OverlayRules.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <map>

namespace veltrana::canvas {

void paintResizeHandle(QPainter& painter, QPointF centre, const QColor& ring) {
    const double radius = kHandleDotSide / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Shadow: black 0.28, radius 3, 1 down.
    QRadialGradient shadow(centre + QPointF(0, 1), radius + 3);
    // For the 10-point dot the radius is 5 and the shadow's is 8, so this stop is 5 / 8 × 0.8 =
    // 0.5: full strength up to 4 points out, then fading to nothing at 8.
    shadow.setColorAt(radius / (radius + 3) * 0.8, QColor(0, 0, 0, 71));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(0, 1), radius + 3, radius + 3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 1, radius - 1);
    painter.restore();
}

void paintDeleteBadge(QPainter& painter, QPointF centre, double glyphSize) {
    const double radius = kDeleteBadgeDot / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(semanticColor(SemanticColor::Red));
    painter.drawEllipse(centre, radius, radius);
    // The cross, rendered once per device pixel size.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so the image is no coarser than the device: 9.5 points give 19 pixels at ratio 2
    // and 10 at ratio 1.
    const int pixels = std::max(1, static_cast<int>(std::ceil(glyphSize * ratio)));
    static std::map<int, QImage> crosses;
    auto found = crosses.find(pixels);
    if (found == crosses.end())
        found = crosses.emplace(pixels, IconProvider::image("xmark", pixels, Qt::white)).first;
    const QRectF glyph(centre - QPointF(glyphSize / 2, glyphSize / 2), QSizeF(glyphSize, glyphSize));
    // A null image stays in the cache too, so later calls for that size go straight to the
    // strokes.
    if (!found->second.isNull()) {
        painter.drawImage(glyph, found->second);
    } else {
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        const QRectF inner =
            glyph.adjusted(glyphSize * 0.2, glyphSize * 0.2, -glyphSize * 0.2, -glyphSize * 0.2);
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    // A pen of 1.5 centred on 9 − 0.75 = 8.25 covers 7.5 to 9, so the ring ends at the dot's edge.
    painter.drawEllipse(centre, radius - 0.75, radius - 0.75);
    painter.restore();
}

}  // namespace veltrana::canvas
