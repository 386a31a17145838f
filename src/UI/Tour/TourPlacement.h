#pragma once

// Where the tour overlay puts its cut-out, its step card and its callouts:
// plain arithmetic on the anchor rectangle and the overlay's size (origin at
// the overlay's top-left corner, y downwards). Nothing is measured here.

#include "App/InteractiveTour.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace veltrana::tour {

inline constexpr double kCardWidth = 304;
inline constexpr double kEdgeMargin = 14;

// How far the cut-out reaches beyond the region, and its corner radius
// (0 for the step without a region).
double spotlightPadding(InteractiveTourStep step);
double spotlightCornerRadius(InteractiveTourStep step);

// The region to light up: the anchor grown by the step's padding, clipped to
// the overlay shrunk by 4; the grown anchor unclipped when it lies wholly
// outside. Nothing for `toolbarOverview` or without an anchor.
std::optional<QRectF> spotlightRect(InteractiveTourStep step, const std::optional<QRect>& anchor,
                                    const QSizeF& overlay);

// The card's assumed half height: 134 on the last step while a permission is
// missing (its card holds the warning), 107 otherwise.
double assumedCardHalfHeight(InteractiveTourStep step, bool permissionMissing);

// The card's centre, kept `margin` inside the overlay for a card of
// `cardWidth` and the assumed half height; without a spotlight centred near
// the top.
QPointF cardCenter(InteractiveTourStep step, const std::optional<QRectF>& spotlight, const QSizeF& overlay,
                   bool permissionMissing, double cardWidth = kCardWidth, double margin = kEdgeMargin);

// A card placed at `center` with its real size, moved (never resized) back
// inside the overlay's margin where it crosses it and the overlay is big
// enough; a card within the assumed height keeps its place.
QRectF keepCardInside(const QPointF& center, const QSizeF& card, const QSizeF& overlay,
                      double margin = kEdgeMargin);

// The left callout's left edge on the last step.
double leftCalloutX(const std::optional<QRect>& sidebarAnchor, double overlayWidth);

// The callouts' top: 6 below the toolbar's bottom edge, at least 58.
double calloutTop(int toolbarBottomEdge);

}  // namespace veltrana::tour
