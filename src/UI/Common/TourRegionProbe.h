#pragma once

// Tells the tour registry where the editor's regions lie. A probe is an
// invisible observer of its region widget (it paints nothing, takes no
// focus, no tooltip and no click: every event goes to the region as
// before) that reports to the registry:
//
//   attach  the region is visible inside a shown window;
//   detach  the region or one of its ancestors is hidden, it left its window,
//           or it is destroyed (a hidden widget stays in its window, so being
//           hidden counts as gone: an inspector hidden by showInspector leaves
//           no stale anchor);
//   layout  the region's rectangle in window coordinates differs from the one
//           last reported: checked on every move and resize of the region and
//           of each ancestor (a splitter drag moves a pane without moving
//           anything inside it). The first report after each attach always
//           counts.
//
// Events reach the registry through queued calls on the probe that hold the
// registry weakly: a burst of moves costs one check per turn, and a probe or
// registry gone meanwhile does nothing. At construction a region already
// shown registers at once.
//
//   new TourRegionProbe(captionBar, InteractiveTourStep::stepHeader, state.tourAnchors());
//   new TourOverlayHostProbe(overlay, state.tourAnchors());   // anchors in overlay coordinates
//
// A probe is a child object of its region and lives as long as it. A region
// without an accessible name gets the step's title as its name. Either
// kind installs the registry's frame resolver (the region's rectangle mapped
// into the host's coordinates, for two widgets shown in one window).

#include "App/InteractiveTour.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class QWidget;

namespace veltrana {

class TourAnchorRegistry;

// Makes the registry's anchors the rectangles of probe widgets in host widget
// coordinates (see above). Installing it twice changes nothing.
void installTourFrameResolver(TourAnchorRegistry& registry);

class TourProbeObserver : public QObject {
    Q_OBJECT
public:
    QWidget* region() const;
    bool isAttached() const { return attached_; }
    // The rectangle in window coordinates last reported (none while detached).
    std::optional<QRect> lastReportedFrame() const { return lastReportedFrame_; }
    // How many layout reports were made (for tests and measurements).
    int layoutReports() const { return layoutReports_; }

protected:
    TourProbeObserver(QWidget* region, TourAnchorRegistry& registry);

    virtual void onAttach() = 0;
    virtual void onDetach() = 0;
    // Asks for a revision while the registry observes.
    void onLayout();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Checks attach and frame at once (the construction's update).
    void update();

    QPointer<TourAnchorRegistry> registry_;

private:
    void watchChain();
    void queueUpdate();

    QList<QPointer<QWidget>> chain_;
    QPointer<QWidget> window_;
    std::optional<QRect> lastReportedFrame_;
    bool attached_ = false;
    bool updateQueued_ = false;
    int layoutReports_ = 0;
};

class TourRegionProbe final : public TourProbeObserver {
    Q_OBJECT
public:
    TourRegionProbe(QWidget* region, InteractiveTourStep step, TourAnchorRegistry& registry);
    ~TourRegionProbe() override;

    InteractiveTourStep step() const { return step_; }

private:
    void onAttach() override;
    void onDetach() override;

    InteractiveTourStep step_;
};

// The tour overlay's own probe: makes its region the registry's host (held
// weakly; a freed host yields no anchors) and asks for a revision when the
// region moves within its window.
class TourOverlayHostProbe final : public TourProbeObserver {
    Q_OBJECT
public:
    TourOverlayHostProbe(QWidget* host, TourAnchorRegistry& registry);

private:
    void onAttach() override;
    void onDetach() override {}
};

}  // namespace veltrana
