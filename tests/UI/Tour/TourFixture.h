#pragma once

// A stand-in editor window for the tour: 1200 × 800, a 52-high toolbar with
// a button, then a splitter with the sidebar (a button inside), the canvas
// column (step header, stage and tool dock) and the inspector, each marked
// with its probe, and the overlay over all of it. Shown offscreen on a
// harness state.

#include "App/AppState.h"
#include "App/TourAnchorRegistry.h"
#include "AppStateHarness.h"
#include "UI/Tour/InteractiveTourOverlay.h"

#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>

#include <memory>

namespace veltrana::test {

// A widget that counts the keys it gets.
class KeySink final : public QWidget {
public:
    explicit KeySink(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A left click at `pos` of `window` delivered as the window system would: to
// the top-most widget there that takes mouse events.
void clickInWindow(QWidget* window, QPoint pos);

struct TourWindow {
    explicit TourWindow(bool permissionsGranted = false, QSize size = QSize(1200, 800));
    ~TourWindow();

    // Lets queued probe reports and revisions run.
    static void settle();
    // The window as drawn now (overlay included), in logical pixels.
    QImage grab() const;
    AppState& state() { return h->state(); }
    TourAnchorRegistry& anchors() { return h->state().tourAnchors(); }

    std::unique_ptr<AppStateHarness> h;
    QWidget* window = nullptr;
    QWidget* toolbar = nullptr;
    QPushButton* toolbarButton = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* sidebar = nullptr;
    QPushButton* sidebarButton = nullptr;
    QWidget* canvasColumn = nullptr;
    QWidget* stepHeader = nullptr;
    KeySink* stage = nullptr;
    QWidget* toolDock = nullptr;
    QWidget* inspector = nullptr;
    InteractiveTourOverlay* overlay = nullptr;
};

}  // namespace veltrana::test
