#pragma once

// The recording HUD's window: a top-level tool window of exactly 560 × 56
// without a parent, frameless, above other windows, never taking the focus
// and shown without activating anything. On X11 it is put on every desktop,
// sticky, out of the task bar and the pager before it is mapped, and holds no
// transient hint (window managers would minimise it with the main window).
// With a compositing manager the window is translucent and the capsule's
// corners show what lies beneath through the blend; without one the capsule
// is the window's shape. A press on its background starts a move by the
// window manager. Its object name starts with "recording-hud", so the
// application shell never hides it with the other windows.
//
// No screenshot contains it: the screen grabber leaves out every window of
// this process (its _NET_WM_PID), its tooltips included.

#include <QPoint>
#include <QWidget>

namespace veltrana {

class AppState;
class FloatingHUDView;

class FloatingHUDPanel final : public QWidget {
    Q_OBJECT
public:
    explicit FloatingHUDPanel(AppState& state);
    ~FloatingHUDPanel() override;

    FloatingHUDView* view() const { return view_; }
    // Whether the window is drawn translucent over a compositor.
    bool isTranslucent() const { return translucent_; }

    // Horizontally centred in the primary screen's available area, its top
    // 32 + 56 points above that area's bottom; (0, 0) without a screen.
    static QPoint defaultPosition();

    // Maps the window at `position` without activating anything.
    void showAt(QPoint position);
    // Brings the shown window to the front without activating anything.
    void bringToFront();
    // Hides the window and cancels its pending work; deleted later (it may
    // be discarded from inside one of its own buttons' signals).
    void discard();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyCapsuleShape();
    void prepareNativeWindow();

    FloatingHUDView* view_ = nullptr;
    bool translucent_ = false;
};

}  // namespace veltrana
