/*
 * Keeps two separate tables by step id, one of converted pixmaps and one of fade start times.
 * Painting asks for a pixmap and an opacity; no clock is read here, so callers must pass times
 * from the same clock throughout.
 */
#include "UI/Sidebar/StepCardThumbnails.h"

#include "UI/Sidebar/StepCardRow.h"

#include <QEasingCurve>

namespace veltrana {

const QPixmap* StepCardThumbnails::pixmap(const QUuid& stepID, const std::optional<QImage>& image, QSize size,
                                          qreal ratio) {
    // The pointer returned below leads into the table, so it must not be used after its entry is
    // dropped.
    if (!image || image->isNull() || size.isEmpty()) {
        pixmaps_.erase(stepID);
        return nullptr;
    }
    Cached& cached = pixmaps_[stepID];
    if (cached.imageKey == image->cacheKey() && cached.size == size && cached.ratio == ratio &&
        !cached.pixmap.isNull())
        return &cached.pixmap;
    cached.pixmap = StepCardRow::makeThumbnailPixmap(*image, size, ratio);
    cached.imageKey = image->cacheKey();
    cached.size = size;
    cached.ratio = ratio;
    ++conversions_;
    return &cached.pixmap;
}

qint64 StepCardThumbnails::imageKey(const QUuid& stepID) const {
    const auto cached = pixmaps_.find(stepID);
    return cached == pixmaps_.end() ? 0 : cached->second.imageKey;
}

void StepCardThumbnails::dropWhere(const std::function<bool(const QUuid&)>& isGone) {
    for (auto it = pixmaps_.begin(); it != pixmaps_.end();)
        it = isGone(it->first) ? pixmaps_.erase(it) : std::next(it);
}

void StepCardThumbnails::clear() {
    pixmaps_.clear();
    fades_.clear();
}

double StepCardThumbnails::opacity(const QUuid& stepID, double now) const {
    static const QEasingCurve easing(QEasingCurve::OutCubic);
    const auto found = fades_.find(stepID);
    if (found == fades_.end()) return 1;
    // Halfway, 0.09 s after the start, progress 0.5 eases to 1 - 0.5³ = 0.875. The curve clamps
    // progress, so a late call gets 1.
    return easing.valueForProgress((now - found->second) / kFadeSeconds);
}

void StepCardThumbnails::dropFinishedFades(double now) {
    // isFading stays true until ended entries are removed here or all are cleared.
    for (auto it = fades_.begin(); it != fades_.end();)
        it = now - it->second >= kFadeSeconds ? fades_.erase(it) : std::next(it);
}

}  // namespace veltrana
