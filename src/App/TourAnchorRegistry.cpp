#include "App/TourAnchorRegistry.h"

#include <QMetaObject>

namespace veltrana {

TourAnchorRegistry::TourAnchorRegistry(QObject* parent) : QObject(parent) {}

void TourAnchorRegistry::setObserving(bool observing) {
    if (isObserving_ == observing) return;
    isObserving_ = observing;
    emit isObservingChanged(observing);
}

void TourAnchorRegistry::scheduleRevision() {
    if (revisionScheduled_) return;
    revisionScheduled_ = true;
    // Queued on this object: dropped with it when the registry goes away.
    QMetaObject::invokeMethod(this, &TourAnchorRegistry::bumpLayoutRevision, Qt::QueuedConnection);
}

void TourAnchorRegistry::bumpLayoutRevision() {
    revisionScheduled_ = false;
    ++layoutRevision_;
    emit layoutRevisionChanged(layoutRevision_);
}

void TourAnchorRegistry::registerProbe(QObject* probe, InteractiveTourStep step) {
    auto found = probes_.find(step);
    if (found != probes_.end() && found->second && found->second.data() == probe) return;
    probes_[step] = probe;
    if (isObserving_) scheduleRevision();
}

void TourAnchorRegistry::unregisterProbe(QObject* probe, InteractiveTourStep step) {
    auto found = probes_.find(step);
    if (found == probes_.end() || !found->second || found->second.data() != probe) return;
    probes_.erase(found);
    if (isObserving_) scheduleRevision();
}

QObject* TourAnchorRegistry::probe(InteractiveTourStep step) const {
    const auto found = probes_.find(step);
    return found == probes_.end() ? nullptr : found->second.data();
}

std::optional<QRect> TourAnchorRegistry::anchorFrame(InteractiveTourStep step) const {
    QObject* probeObject = probe(step);
    QObject* host = overlayHost_.data();
    if (!probeObject || !host || !frameResolver_) return std::nullopt;
    const std::optional<QRect> frame = frameResolver_(probeObject, host);
    // Whole points: a region 4 or less across counts as none.
    if (!frame || frame->width() <= 4 || frame->height() <= 4) return std::nullopt;
    return frame;
}

void TourAnchorRegistry::setOverlayHost(QObject* host) {
    if (overlayHost_ && overlayHost_.data() == host) return;
    overlayHost_ = host;
    if (isObserving_) scheduleRevision();
}

}  // namespace veltrana
