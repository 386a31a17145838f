#pragma once

// One card of the step sidebar, as drawn by the list's delegate: the picture
// (the step's thumbnail, a placeholder with a spinner while it is rendered,
// or the marker of a text-only step), the number badge, the title in at most
// two lines and the facts row (application, click kind, redaction and
// annotation counters). The hover buttons are a real widget the list lays
// over the card under the pointer (StepCardHoverGroup); the card only keeps
// their place free.
//
//   StepCardRow card{.step = &step, .isSelected = true};
//   card.thumbnail = &pixmap;                        // scaled to the picture
//   card.paint(painter, cardRect, palette, font);
//
// Sizes are logical pixels: padding 8, picture 112 high (60 for the text-only
// marker), 8 between picture and text, 4 between title and facts.

#include "Models/TutorialStep.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace veltrana {

struct StepCardRow {
    static constexpr double kPadding = 8;
    static constexpr double kPictureHeight = 112;
    static constexpr double kTextOnlyPictureHeight = 60;
    static constexpr double kCornerRadius = 10;
    static constexpr double kPictureCornerRadius = 7;
    static constexpr double kBadgeSize = 22;
    static constexpr double kBadgeInset = 6;
    static constexpr int kMaxTitleLines = 2;

    const TutorialStep* step = nullptr;
    bool isSelected = false;
    bool isFirst = false;
    bool isLast = false;
    // The thumbnail as makeThumbnailPixmap makes it (scaled to fill the
    // picture at the device's pixel ratio, corners rounded); null while none
    // is rendered (and for a text-only step).
    const QPixmap* thumbnail = nullptr;
    // Eased 0 ... 1: the pointer resting on the card (background and border).
    double hoverProgress = 0;
    // 0 ... 1: the thumbnail fading in over the placeholder.
    double thumbnailOpacity = 1;
    // The spinner's turn, 0 ... 1.
    double spinnerPhase = 0;
    // The whole card (0.45 while it is dragged).
    double opacity = 1;

    // Where the parts of a card of `step` lie inside `card`.
    struct Layout {
        QRectF card;
        QRectF content;
        QRectF picture;
        QRectF badge;
        QRectF title;
        QRectF facts;
        int titleLines = 1;
    };
    static Layout layout(const TutorialStep& step, const QRectF& card, const QFont& font);
    // The card's height at `width` (the title's line count follows the width).
    static double height(const TutorialStep& step, double width, const QFont& font);
    // The size the thumbnail is drawn at, in logical pixels, for a card `width` wide.
    static QSizeF pictureSize(double width);

    // `image` scaled to fill `size` (aspect ratio kept, the overflow cut off
    // evenly) at `ratio`, its corners rounded like the picture's, so that a
    // paint only copies it.
    static QPixmap makeThumbnailPixmap(const QImage& image, QSize size, qreal ratio);

    // The fonts of the card, from the view's font.
    static QFont titleFont(const QFont& base, bool selected);
    static QFont captionFont(const QFont& base);

    void paint(QPainter& painter, const QRectF& card, const QPalette& palette, const QFont& font) const;

    // The counters of the facts row: enabled redaction regions; arrows plus
    // text notes.
    static int redactionCount(const TutorialStep& step);
    static int annotationCount(const TutorialStep& step);

    // What the picture area shows.
    enum class Picture { thumbnail, placeholder, textOnlyMarker };
    Picture picture() const;
};

}  // namespace veltrana
