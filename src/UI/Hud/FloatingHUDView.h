#pragma once

// The recording HUD's content: a 560 × 56 capsule with the state dot, the
// step count, a divider, one status line and the undo, pause/resume and
// finish buttons. It follows the application state's recording state,
// document, busy flag, feedback line, pulse id and undo query, and calls
// removeLastStep, togglePause and stopRecording. Main thread only.
//
//   auto* view = new FloatingHUDView(state, window);   // the window hosts it
//
// The status line, first rule that matches: paused → "已暂停记录 · 点击播放继续";
// processing → "正在本地截取并扫描隐私信息…"; a feedback text → that text (plain
// text on one line, cut at its end); otherwise "正常点击任意软件即可自动生成步骤".
//
// The dot pulses at each new pulse id (never when the view is first shown):
// to 1.45 in 0.14 s ease-out, then, 0.16 s later on the state's clock, back
// to 1.0 in 0.18 s. Each pulse has its own reset; they are neither merged
// nor cancelled, and they die with the view (dropPendingResets()).

#include "App/TimerSource.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <list>
#include <memory>

class QAbstractButton;
class QLabel;
class QVariantAnimation;

namespace veltrana {

class AppState;
class ElidingLabel;
class FullHitActionButtonBody;
class IconHitButtonBody;

class FloatingHUDView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 56;
    static constexpr double kPulseScale = 1.45;

    explicit FloatingHUDView(AppState& state, QWidget* parent = nullptr);
    ~FloatingHUDView() override;

    // The status line's rules applied to the state now (before any cleaning).
    static QString statusLine(const AppState& state);

    // The capsule's fill opacity: below 1 where a compositor blends the
    // window with what lies beneath (0.9), 1 otherwise.
    void setMaterialOpacity(double opacity);

    // The scale the dot is heading for (1.45 after a pulse, 1 after its
    // reset) and the scale it is drawn at now.
    double pulseScale() const { return pulseScale_; }
    double displayedPulseScale() const { return displayedScale_; }
    // Pulse resets still waiting for their 0.16 s.
    int pendingPulseResets() const;
    // Cancels every pending reset (the view is being discarded).
    void dropPendingResets();

    // For tests and the window: the parts as shown.
    QColor dotColor() const;
    QLabel* countLabel() const;
    QLabel* statusLabel() const;
    // The status text as drawn: cut to the width with "…" when too long.
    QString displayedStatusText() const;
    QAbstractButton* undoButton() const;
    QAbstractButton* pauseButton() const;
    QAbstractButton* finishButton() const;
    // The pause button's symbol now: "pause.fill" or "play.fill".
    QString pauseSymbol() const { return pauseSymbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Dot;
    class CountLabel;
    class Divider;

    void refresh();
    void refreshTexts();
    void pulseStateDot();
    void animateDot(double target, int milliseconds);

    AppState& state_;
    Dot* dot_ = nullptr;
    CountLabel* countLabel_ = nullptr;
    ElidingLabel* statusLabel_ = nullptr;
    IconHitButtonBody* undo_ = nullptr;
    FullHitActionButtonBody* pause_ = nullptr;
    FullHitActionButtonBody* finish_ = nullptr;
    QVariantAnimation* dotAnimation_ = nullptr;
    QString pauseSymbol_;
    double pulseScale_ = 1.0;
    double displayedScale_ = 1.0;
    double materialOpacity_ = 1.0;
    std::list<std::unique_ptr<TimerSource::Timer>> pendingResets_;
};

}  // namespace veltrana
