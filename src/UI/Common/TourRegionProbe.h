#pragma once

// Marks a widget as the region of one tour step: while the widget is shown
// it is the step's probe in the tour registry (the tour overlay measures it),
// and while the registry is observing, every move or resize of it asks for a
// new layout revision. Hidden or destroyed, it is no probe any more.
//
//   new TourRegionProbe(captionBar, InteractiveTourStep::stepHeader, state.tourAnchors());
//
// The probe is a child object of the region and lives as long as it.

#include "App/InteractiveTour.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace veltrana {

class TourAnchorRegistry;

class TourRegionProbe final : public QObject {
    Q_OBJECT
public:
    TourRegionProbe(QWidget* region, InteractiveTourStep step, TourAnchorRegistry& registry);
    ~TourRegionProbe() override;

    QWidget* region() const;
    InteractiveTourStep step() const { return step_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void detach();

    InteractiveTourStep step_;
    QPointer<TourAnchorRegistry> registry_;
};

}  // namespace veltrana
