#pragma once

#include "Models/StepIDs.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QUuid>

#include <functional>
#include <optional>

namespace veltrana {

// The cards' thumbnails as pixmaps: each image from the render cache becomes
// a pixmap once, at the card's picture size and the screen's pixel ratio,
// kept by the image's cacheKey; a thumbnail that arrives fades in (0.18 s).
// Times are the step list's clock, in seconds.
class StepCardThumbnails {
public:
    static constexpr double kFadeSeconds = 0.18;

    // The pixmap of `image` for the card of `stepID` at `size` (logical) and
    // `ratio`, converted only when the image, size or ratio changed; null
    // (and forgotten) without an image.
    const QPixmap* pixmap(const QUuid& stepID, const std::optional<QImage>& image, QSize size, qreal ratio);
    // The cacheKey of the image the card's pixmap was made from; 0 for none.
    qint64 imageKey(const QUuid& stepID) const;
    // How many images were turned into pixmaps so far.
    int conversions() const { return conversions_; }

    // Forgets the pixmaps of the steps `isGone` tells.
    void dropWhere(const std::function<bool(const QUuid&)>& isGone);
    // Forgets every pixmap.
    void dropPixmaps() { pixmaps_.clear(); }
    // Forgets every pixmap and fade.
    void clear();

    void startFade(const QUuid& stepID, double now) { fades_[stepID] = now; }
    double opacity(const QUuid& stepID, double now) const;
    bool isFading() const { return !fades_.empty(); }
    // Forgets the fades that have ended by `now`.
    void dropFinishedFades(double now);
    // Ends every fade at its end.
    void finishFades() { fades_.clear(); }

private:
    struct Cached {
        qint64 imageKey = 0;
        QSize size;
        qreal ratio = 1;
        QPixmap pixmap;
    };

    StepIDMap<Cached> pixmaps_;
    StepIDMap<double> fades_;  // id -> when its fade started
    int conversions_ = 0;
};

}  // namespace veltrana
