#include "UI/Common/TourRegionProbe.h"

#include "App/TourAnchorRegistry.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace veltrana {

void installTourFrameResolver(TourAnchorRegistry& registry) {
    if (registry.hasFrameResolver()) return;
    registry.setFrameResolver([](QObject* probeObject, QObject* hostObject) -> std::optional<QRect> {
        auto* probe = qobject_cast<QWidget*>(probeObject);
        auto* host = qobject_cast<QWidget*>(hostObject);
        // A probe counts as in its window only while shown there.
        if (!probe || !host || !probe->isVisible()) return std::nullopt;
        QWidget* window = probe->window();
        if (host->window() != window || probe == window) return std::nullopt;
        const QPoint inWindow = probe->mapTo(window, QPoint(0, 0));
        return QRect(host->mapFrom(window, inWindow), probe->size());
    });
}

TourProbeObserver::TourProbeObserver(QWidget* region, TourAnchorRegistry& registry)
    : QObject(region), registry_(&registry) {
    setObjectName(QStringLiteral("tourProbe"));
    installTourFrameResolver(registry);
    watchChain();
}

QWidget* TourProbeObserver::region() const {
    return static_cast<QWidget*>(parent());
}

void TourProbeObserver::watchChain() {
    for (const QPointer<QWidget>& w : chain_)
        if (w) w->removeEventFilter(this);
    chain_.clear();
    for (QWidget* w = region(); w; w = w->parentWidget()) {
        w->installEventFilter(this);
        chain_.append(w);
        if (w->isWindow()) break;
    }
}

bool TourProbeObserver::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
            watchChain();
            queueUpdate();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            queueUpdate();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void TourProbeObserver::queueUpdate() {
    if (updateQueued_) return;
    updateQueued_ = true;
    // Queued on the probe: dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            updateQueued_ = false;
            update();
        },
        Qt::QueuedConnection);
}

void TourProbeObserver::update() {
    QWidget* r = region();
    const bool shown = r->isVisible();
    QWidget* window = shown ? r->window() : nullptr;
    if (!shown) {
        if (attached_) {
            attached_ = false;
            window_ = nullptr;
            lastReportedFrame_.reset();
            onDetach();
        }
        return;
    }
    if (!attached_ || window_ != window) {
        // Entering a window (again, or another one): the first frame counts.
        attached_ = true;
        window_ = window;
        lastReportedFrame_.reset();
        onAttach();
    }
    const QRect frame(r->mapTo(window, QPoint(0, 0)), r->size());
    if (lastReportedFrame_ == frame) return;
    lastReportedFrame_ = frame;
    ++layoutReports_;
    onLayout();
}

void TourProbeObserver::onLayout() {
    if (registry_ && registry_->isObserving()) registry_->scheduleRevision();
}

TourRegionProbe::TourRegionProbe(QWidget* region, InteractiveTourStep step, TourAnchorRegistry& registry)
    : TourProbeObserver(region, registry), step_(step) {
    // A region without a name of its own is named after what the tour says
    // it is (screen readers read it; tests find it by it).
    if (region->accessibleName().isEmpty()) region->setAccessibleName(tourStepTitle(step));
    update();
}

TourRegionProbe::~TourRegionProbe() {
    if (registry_ && parent()) registry_->unregisterProbe(parent(), step_);
}

void TourRegionProbe::onAttach() {
    if (registry_) registry_->registerProbe(region(), step_);
}

void TourRegionProbe::onDetach() {
    if (registry_) registry_->unregisterProbe(region(), step_);
}

TourOverlayHostProbe::TourOverlayHostProbe(QWidget* host, TourAnchorRegistry& registry)
    : TourProbeObserver(host, registry) {
    // The host holds whether shown or not: anchors are asked for while the
    // overlay shows, and it is in its window from the start.
    registry.setOverlayHost(host);
    update();
}

void TourOverlayHostProbe::onAttach() {
    if (registry_) registry_->setOverlayHost(region());
}

}  // namespace veltrana
