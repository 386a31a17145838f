#pragma once

#include "App/InteractiveTour.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <map>
#include <optional>

namespace veltrana {

// Knows one probe object per tour step and the overlay's host, and announces
// layout changes through a revision counter the tour overlay watches. Holds
// neither probes nor host alive. Main thread only.
class TourAnchorRegistry final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int layoutRevision READ layoutRevision NOTIFY layoutRevisionChanged)
    Q_PROPERTY(bool isObserving READ isObserving WRITE setObserving NOTIFY isObservingChanged)
public:
    explicit TourAnchorRegistry(QObject* parent = nullptr);

    // Only its changes matter, not its value.
    int layoutRevision() const { return layoutRevision_; }

    // While true, probe changes ask for a revision. An equal value is stored
    // without notifying.
    bool isObserving() const { return isObserving_; }
    void setObserving(bool observing);

    // True while a revision is queued.
    bool revisionScheduled() const { return revisionScheduled_; }

    // Asks for one increment of layoutRevision on the next turn of the event
    // loop; further calls before it runs add nothing.
    void scheduleRevision();

    // Makes `probe` the probe of `step`; while observing, a change asks for
    // a revision. Registering the same probe again changes nothing.
    void registerProbe(QObject* probe, InteractiveTourStep step);
    // Forgets `probe` as the probe of `step`, when it is that probe.
    void unregisterProbe(QObject* probe, InteractiveTourStep step);
    // The probe of `step`, or nothing when none or it is gone.
    QObject* probe(InteractiveTourStep step) const;

    // The object in whose coordinates anchors are given (the overlay's host).
    void setOverlayHost(QObject* host);
    QObject* overlayHost() const { return overlayHost_.data(); }

    // Where a live probe lies in the live host's coordinates, or nothing when
    // the two are not shown in one window. The interface installs it (the
    // registry knows no widgets).
    using FrameResolver = std::function<std::optional<QRect>(QObject* probe, QObject* host)>;
    void setFrameResolver(FrameResolver resolver) { frameResolver_ = std::move(resolver); }
    bool hasFrameResolver() const { return static_cast<bool>(frameResolver_); }

    // The region of `step` in the host's coordinates: nothing without a live
    // probe, a live host, a resolver, or a rectangle more than 4 wide and
    // high. Ask again after each layoutRevisionChanged.
    std::optional<QRect> anchorFrame(InteractiveTourStep step) const;

signals:
    void layoutRevisionChanged(int revision);
    void isObservingChanged(bool observing);

private:
    void bumpLayoutRevision();

    std::map<InteractiveTourStep, QPointer<QObject>> probes_;
    QPointer<QObject> overlayHost_;
    FrameResolver frameResolver_;
    int layoutRevision_ = 0;
    bool isObserving_ = false;
    bool revisionScheduled_ = false;
};

}  // namespace veltrana
