/*
 * Computes the tour's geometry from values alone and keeps no state. An anchor becomes a spotlight
 * through spotlightRect(), the spotlight becomes a card centre through cardCenter(), and
 * keepCardInside() then corrects that centre for the card's real size. The centre is worked out
 * from an assumed height, so a taller card depends on that last step to stay within the margins.
 */
#include "UI/Tour/TourPlacement.h"

#include <algorithm>

namespace veltrana::tour {

double spotlightPadding(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
        case InteractiveTourStep::inspector:
            return 2;
        case InteractiveTourStep::stepHeader:
            return 4;
        case InteractiveTourStep::canvas:
            return 6;
        case InteractiveTourStep::toolDock:
            return 8;
        case InteractiveTourStep::toolbarOverview:
            return 0;
    }
    return 0;
}

double spotlightCornerRadius(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
        case InteractiveTourStep::inspector:
            return 10;
        case InteractiveTourStep::stepHeader:
        case InteractiveTourStep::canvas:
            return 12;
        case InteractiveTourStep::toolDock:
            return 24;
        case InteractiveTourStep::toolbarOverview:
            return 0;
    }
    return 0;
}

std::optional<QRectF> spotlightRect(InteractiveTourStep step, const std::optional<QRect>& anchor,
                                    const QSizeF& overlay) {
    if (step == InteractiveTourStep::toolbarOverview || !anchor) return std::nullopt;
    const double p = spotlightPadding(step);
    // A sidebar anchor at (0, 50) sized 200 × 600 grows by 2 to span -2..202 by 48..652. In a 1000
    // × 700 overlay the clip then moves only the left edge, to 4.
    const QRectF grown = QRectF(*anchor).adjusted(-p, -p, p, p);
    const QRectF inner = QRectF(QPointF(0, 0), overlay).adjusted(4, 4, -4, -4);
    const QRectF clipped = grown.intersected(inner);
    if (clipped.isEmpty()) return grown;
    return clipped;
}

double assumedCardHalfHeight(InteractiveTourStep step, bool permissionMissing) {
    return step == InteractiveTourStep::toolbarOverview && permissionMissing ? 134 : 107;
}

namespace {

double clampWithLowWinning(double value, double lo, double hi) {
    // When the overlay is too small the bounds cross and the low one is returned. With height 200,
    // half height 107 and margin 14 they are 121 and 79, so each input gives 121 and the card's
    // top stays at the margin.
    return std::min(std::max(value, lo), std::max(lo, hi));
}

}  // namespace

QPointF cardCenter(InteractiveTourStep step, const std::optional<QRectF>& spotlight, const QSizeF& overlay,
                   bool permissionMissing, double cardWidth, double margin) {
    const double W = overlay.width(), H = overlay.height();
    const double w = cardWidth, m = margin;
    const double hh = assumedCardHalfHeight(step, permissionMissing);
    // Without a spotlight the assumed top edge lies at 128 for either half height, before
    // clamping.
    double x = 0.5 * W, y = hh + 128;
    if (spotlight && step != InteractiveTourStep::toolbarOverview) {
        const QRectF& r = *spotlight;
        switch (step) {
            case InteractiveTourStep::sidebar:
                x = r.right() + 18 + w / 2;
                y = std::max(r.top() + 170, 0.38 * H);
                break;
            case InteractiveTourStep::stepHeader:
                x = r.center().x();
                y = r.bottom() + 18 + hh;
                break;
            case InteractiveTourStep::canvas:
                // The second candidate is the upper bound of the clamp below, so the larger of the
                // two ends at the right margin wherever the bounds do not cross. With W = 1200 and
                // a 304 wide card, a spotlight ending at 900 asks for 1070 and gets 1034.
                x = std::max(r.right() + 18 + w / 2, W - m - w / 2);
                y = r.center().y();
                break;
            case InteractiveTourStep::toolDock:
                x = r.center().x();
                y = r.top() - 18 - hh;
                break;
            case InteractiveTourStep::inspector:
                x = r.left() - 18 - w / 2;
                y = std::max(r.top() + 170, 0.4 * H);
                break;
            case InteractiveTourStep::toolbarOverview:
                break;
        }
    }
    x = clampWithLowWinning(x, w / 2 + m, W - m - w / 2);
    y = clampWithLowWinning(y, hh + m, H - m - hh);
    return {x, y};
}

QRectF keepCardInside(const QPointF& center, const QSizeF& card, const QSizeF& overlay, double margin) {
    QRectF placed(QPointF(center.x() - card.width() / 2, center.y() - card.height() / 2), card);
    // Only where the whole card fits between the margins; a smaller overlay
    // keeps the computed place (its left and top margins win there).
    if (overlay.height() >= card.height() + 2 * margin) {
        // A card 260 high centred at 579 in a 700 high overlay would end at 709; it moves up to
        // end at 686. The height test above ensures that the top is then still at or below its
        // margin.
        if (placed.bottom() > overlay.height() - margin) placed.moveBottom(overlay.height() - margin);
        if (placed.top() < margin) placed.moveTop(margin);
    }
    if (overlay.width() >= card.width() + 2 * margin) {
        if (placed.right() > overlay.width() - margin) placed.moveRight(overlay.width() - margin);
        if (placed.left() < margin) placed.moveLeft(margin);
    }
    return placed;
}

double leftCalloutX(const std::optional<QRect>& sidebarAnchor, double overlayWidth) {
    // QRectF::right() is x plus width, one more than QRect::right(), hence the conversion. A
    // sidebar ending at 260 gives 268, but an overlay 600 wide caps the result at 252.
    const double a = sidebarAnchor ? std::max(220.0, QRectF(*sidebarAnchor).right() + 8) : 292.0;
    return std::min(0.42 * overlayWidth, a);
}

double calloutTop(int toolbarBottomEdge) {
    return std::max(58.0, toolbarBottomEdge + 6.0);
}

}  // namespace veltrana::tour
