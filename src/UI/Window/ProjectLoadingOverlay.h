#pragma once

// The project-loading overlay: while the state's isLoadingProject is true it
// covers the whole editor window (menu bar and toolbar included) and takes
// every click and every key, and Tab does not leave it. Its material is a
// blurred grab of the window under a dimmer (the blur made on a copy a sixth
// the size, drawn scaled up, so the overlay shows at once at any window
// size); while it comes it lies over the window as grabbed, so nothing drawn
// behind it meanwhile shows through (a window not yet on screen gets the
// overlay at once, without a fade-in). On the material a card with a
// spinner, the headline (projectLoadingTitle or "正在载入工程…"), the detail
// (projectLoadingDetail or "正在解码步骤与缩略图…") and a bar at
// max(progress, 0.05) limited to 1. It fades in and out in 0.18 s.

#include <QColor>
#include <QImage>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QVariantAnimation;

namespace veltrana {

class AppState;

class ProjectLoadingOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeMilliseconds = 180;

    // A child of `window`, kept over its whole area.
    ProjectLoadingOverlay(AppState& state, QWidget* window);

    // The bar's value for a progress: at least 0.05, at most 1; a non-finite
    // progress counts as 0.05.
    static double barValue(double progress);

    QString headline() const;
    QString detail() const;
    // The bar as shown, 0 ... 1000.
    int barPosition() const;
    // True from the flag turning on until the fade-out has ended.
    bool isShowing() const { return isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followFlag();
    void refreshTexts();
    // The fade's value, 0 (gone) ... 1 (shown).
    void setShown(double shown);
    // True while the overlay paints every pixel opaque.
    bool coversWindow() const;

    AppState& state_;
    QWidget* window_;
    QWidget* card_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* detail_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QGraphicsOpacityEffect* cardOpacity_ = nullptr;
    QVariantAnimation* fade_ = nullptr;
    double shown_ = 0;
    bool fadingOut_ = false;
    // The window when the overlay came (kept while it comes), its reduced
    // blurred copy, and that copy under the dimmer as last drawn.
    QImage snapshot_;
    QImage blurred_;
    QImage material_;
    QColor materialDimmer_;
};

}  // namespace veltrana
