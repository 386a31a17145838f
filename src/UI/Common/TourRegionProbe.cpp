#include "UI/Common/TourRegionProbe.h"

#include "App/TourAnchorRegistry.h"

#include <QEvent>
#include <QWidget>

namespace veltrana {

TourRegionProbe::TourRegionProbe(QWidget* region, InteractiveTourStep step, TourAnchorRegistry& registry)
    : QObject(region), step_(step), registry_(&registry) {
    region->installEventFilter(this);
    if (region->isVisible()) attach();
}

TourRegionProbe::~TourRegionProbe() {
    detach();
}

QWidget* TourRegionProbe::region() const {
    return static_cast<QWidget*>(parent());
}

void TourRegionProbe::attach() {
    if (registry_) registry_->registerProbe(region(), step_);
}

void TourRegionProbe::detach() {
    if (registry_ && parent()) registry_->unregisterProbe(parent(), step_);
}

bool TourRegionProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        switch (event->type()) {
            case QEvent::Show:
                attach();
                break;
            case QEvent::Hide:
                detach();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (registry_ && registry_->isObserving()) registry_->scheduleRevision();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrana
