#pragma once

#include "App/InteractiveTour.h"

#include <QObject>
#include <QPointer>

#include <map>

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

signals:
    void layoutRevisionChanged(int revision);
    void isObservingChanged(bool observing);

private:
    void bumpLayoutRevision();

    std::map<InteractiveTourStep, QPointer<QObject>> probes_;
    QPointer<QObject> overlayHost_;
    int layoutRevision_ = 0;
    bool isObserving_ = false;
    bool revisionScheduled_ = false;
};

}  // namespace veltrana
