#pragma once

// The interactive tour over the editor window: a child of the window that
// covers its whole area (menu bar and toolbar included) above every other
// child, and draws what AppState::tourStage says:
//
//   inactive   hidden; every click reaches the editor;
//   prompt     the window dimmed at 0.46 and the welcome card (440 wide,
//              centred) with "跳过演示" and "进入交互演示";
//   spotlight  the window dimmed at 0.58 except a rounded cut-out around the
//              step's region, an accent ring with its glow around it, the
//              step card (304 wide, placed by TourPlacement) and, on the last
//              step, two callouts below the toolbar.
//
// While a stage shows, the overlay takes every click (the cut-out included),
// every wheel turn and the keyboard focus: Return is the card's default
// action, Escape its cancel action, and no other key reaches the editor
// beneath. The focus is on the shown card's first button (Tab goes round
// its buttons in reading order) and goes back to the control the tour came
// from when it ends (else to the window's home for it).
//
// It lays itself out again, reading the current step's anchor from the
// registry, on each revision, stage change, permission change and resize; a
// resize after the first show while a stage shows and the registry observes
// asks for a revision. Between steps the cut-out, ring and card glide in
// 0.2 s (ease-out); stages fade in and out. It decides nothing itself: its
// buttons call the state's verbs.

#include "App/InteractiveTour.h"
#include "UI/Common/Look.h"
#include "UI/Tour/TourPlacement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QVariantAnimation;

namespace veltrana {

class AppState;
class TourOverlayHostProbe;

namespace tourdetail {
class TourCard;
class WelcomeCard;
class StepCard;
}  // namespace tourdetail

class InteractiveTourOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPromptDimming = 0.46;
    static constexpr double kSpotlightDimming = 0.58;
    static constexpr int kGlideMilliseconds = 200;
    static constexpr int kFadeInMilliseconds = 220;
    static constexpr int kFadeOutMilliseconds = 160;

    // `toolbarBottomEdge` answers the toolbar's bottom edge in window
    // coordinates (the callouts sit below it); none: 0.
    InteractiveTourOverlay(AppState& state, QWidget* window, std::function<int()> toolbarBottomEdge = {},
                           double cardWidth = tour::kCardWidth, double edgeMargin = tour::kEdgeMargin);
    ~InteractiveTourOverlay() override;

    // ---- What it shows now (for tests and the accessibility tree) ----------
    // The welcome card and the step card; each is hidden when not in use.
    QWidget* welcomeCard() const;
    QWidget* stepCard() const;
    // The cut-out as drawn now, and where it is heading.
    std::optional<QRectF> shownSpotlight() const { return shownSpot_; }
    std::optional<QRectF> targetSpotlight() const { return targetSpot_; }
    // The step card's rectangle it is heading to.
    QRectF targetCardRect() const { return targetCard_; }
    // The callouts' rectangles on the last step (empty otherwise).
    QRectF leftCalloutRect() const { return leftCallout_; }
    QRectF rightCalloutRect() const { return rightCallout_; }
    // The dimming's opacity now.
    double dimming() const { return dim_; }
    // The visible button of the shown card whose text is `text` (null if none).
    QAbstractButton* button(const QString& text) const;
    // Ends running glides and fades at once.
    void finishAnimations();
    // How many times it laid itself out (a measurement aid).
    int layoutPasses() const { return layoutPasses_; }

    // The actions of the card's buttons.
    void goToPreviousStep();
    void goToNextStep();
    void openPermissionSetup();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followStage();
    void relayout(bool glide);
    void startGlide();
    void startFade(double fromDim, bool out);
    void takeFocus();
    void giveBackFocus();
    // The shown card's Tab stops in reading order, and the focus onto its first.
    std::vector<QAbstractButton*> cardButtons() const;
    void focusCard();
    bool permissionMissing() const;
    void defaultAction();
    void cancelAction();
    void paintCallout(QPainter& painter, const QRectF& rect, const QString& text);
    QSizeF calloutSize(const QString& text) const;
    void paintStage();

    AppState& state_;
    std::function<int()> toolbarBottomEdge_;
    double cardWidth_;
    double edgeMargin_;
    TourOverlayHostProbe* hostProbe_ = nullptr;
    tourdetail::WelcomeCard* welcome_ = nullptr;
    tourdetail::StepCard* card_ = nullptr;

    InteractiveTourStage shownStage_ = InteractiveTourStage::inactive();
    bool everShown_ = false;
    bool fadingOut_ = false;
    double dim_ = 0;
    double dimFrom_ = 0, dimTo_ = 0;

    std::optional<QRectF> fromSpot_, shownSpot_, targetSpot_;
    double fromRadius_ = 0, shownRadius_ = 0, targetRadius_ = 0;
    QRectF fromCard_, targetCard_;
    QRectF leftCallout_, rightCallout_;
    // The cards' shadows, reaching 30 and 24 beyond them (a soft shadow
    // reaches one and a half of its blur), and the callouts' (made again
    // when their height or the accent changes).
    SoftShadow welcomeShadow_{16, 30 / 1.5, QPointF(0, 12), 0.30};
    SoftShadow cardShadow_{14, 24 / 1.5, QPointF(0, 10), 0.28};
    std::optional<SoftShadow> calloutShadow_;
    double calloutShadowRadius_ = 0;
    QColor calloutShadowColour_;
    QVariantAnimation* glide_ = nullptr;
    QVariantAnimation* fade_ = nullptr;
    QPointer<QWidget> focusBefore_;
    int layoutPasses_ = 0;
};

}  // namespace veltrana
