/*
 * Runs the guided tour's layer over a window: it follows the stage held by AppState, lays out one
 * of two cards and a cut-out, and animates between the layouts. A stage change enters followStage,
 * which records it in shownStage_, has relayout work out the new places, and starts a fade or a
 * glide. The two animations write the values drawn now (dim_, shownSpot_, shownRadius_), and
 * paintStage reads those, so a target may change in mid-motion. Buttons and keys call AppState,
 * and the picture follows from its signal. Revisions, permission changes and resizes go straight
 * to relayout, without a new glide.
 */
#include "UI/Tour/InteractiveTourOverlay.h"

#include "App/AppState.h"
#include "App/PermissionManager.h"
#include "App/TourAnchorRegistry.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TourRegionProbe.h"
#include "UI/Common/UiText.h"
#include "UI/Tour/StepCard.h"
#include "UI/Tour/WelcomeCard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrana {

namespace {

QEasingCurve easeOut() {
    // The usual ease-out timing curve (0, 0, 0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The last point has to be (1, 1), the end of the curve. With these control points half the
    // way is done after about 34% of the time: at curve parameter 0.5, x is 0.3425 and y is 0.5.
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

// Position and size are blended separately, so a rectangle grows while it moves: t = 0 gives a, t
// = 1 gives b, and x going from 100 to 300 is 200 at t = 0.5.
QRectF lerp(const QRectF& a, const QRectF& b, double t) {
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t, a.height() + (b.height() - a.height()) * t);
}

// Each paint (its time in ms, whether a glide runs, the area), resize and
// revision, as a debug line: QT_LOGGING_RULES="veltrana.tour.overlay.debug=true".
Q_LOGGING_CATEGORY(lcTourOverlay, "veltrana.tour.overlay", QtWarningMsg)

bool isTourKey(const QKeyEvent* key) {
    // Key_Return is the main key and Key_Enter the keypad's; modifiers are not looked at.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

}  // namespace

using tourdetail::StepCard;
using tourdetail::WelcomeCard;

InteractiveTourOverlay::InteractiveTourOverlay(AppState& state, QWidget* window,
                                               std::function<int()> toolbarBottomEdge, double cardWidth,
                                               double edgeMargin)
    : QWidget(window),
      state_(state),
      toolbarBottomEdge_(std::move(toolbarBottomEdge)),
      cardWidth_(cardWidth),
      edgeMargin_(edgeMargin) {
    // The static's initialiser runs once per process, so a second overlay does not install the
    // factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tourdetail::cardAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("interactiveTourOverlay"));
    setAccessibleName(uiText("交互界面演示"));
    setFocusPolicy(Qt::StrongFocus);
    // With no background painted first, the widgets beneath show through the half-transparent
    // dimming that paintStage draws.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Moves with no button held are delivered here too, and mouseMoveEvent accepts them, which
    // keeps them from the parent.
    setMouseTracking(true);
    if (window) {
        setGeometry(window->rect());
        // It covers the window's whole area whatever the window's layout does.
        window->installEventFilter(this);
    }

    hostProbe_ = new TourOverlayHostProbe(this, state_.tourAnchors());
    // The callbacks only ask the state; the overlay itself changes when tourStageChanged brings it
    // into followStage.
    welcome_ = new WelcomeCard(
        this, [this] { state_.dismissInteractiveTour(); }, [this] { state_.startInteractiveTour(); });
    welcome_->hide();
    card_ = new StepCard(this, cardWidth_,
                         {.skip = [this] { state_.dismissInteractiveTour(); },
                          .previous = [this] { goToPreviousStep(); },
                          .next = [this] { goToNextStep(); },
                          .finish = [this] { state_.dismissInteractiveTour(); },
                          .permissions = [this] { openPermissionSetup(); }});
    card_->hide();

    // Runs a bare 0 to 1. The end points live in the from and target members, so relayout can give
    // a running glide a new target without restarting it.
    glide_ = new QVariantAnimation(this);
    glide_->setStartValue(0.0);
    glide_->setEndValue(1.0);
    glide_->setDuration(kGlideMilliseconds);
    glide_->setEasingCurve(easeOut());
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        // Without a cut-out at both ends there is nothing to blend, and only the card moves.
        if (fromSpot_ && targetSpot_) {
            shownSpot_ = lerp(*fromSpot_, *targetSpot_, t);
            shownRadius_ = fromRadius_ + (targetRadius_ - fromRadius_) * t;
        }
        // Only the corner is used: the card's size was already set by present when the step
        // changed.
        card_->move(lerp(fromCard_, targetCard_, t).topLeft().toPoint());
        update();
    });

    // No duration here, because startFade sets it for each direction.
    fade_ = new QVariantAnimation(this);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setEasingCurve(easeOut());
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        dim_ = dimFrom_ + (dimTo_ - dimFrom_) * t;
        // A card has an opacity effect only while it takes part in a fade; the other one has none
        // and is passed over.
        for (QWidget* card : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(card_)})
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->graphicsEffect()))
                effect->setOpacity(fadingOut_ ? 1 - t : t);
        update();
    });
    // Reached when the fade runs to its end, or is sent there by finishAnimations, but not when
    // stop() cuts it short. followStage therefore does this clean-up itself when a stage returns
    // during a fade-out.
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        dim_ = dimTo_;
        // Setting a null effect also deletes the one installed, so the cards are drawn directly
        // again.
        welcome_->setGraphicsEffect(nullptr);
        card_->setGraphicsEffect(nullptr);
        if (fadingOut_) {
            fadingOut_ = false;
            welcome_->hide();
            card_->hide();
            hide();
        }
        update();
    });

    auto& anchors = state_.tourAnchors();
    connect(&state_, &AppState::tourStageChanged, this, &InteractiveTourOverlay::followStage);
    // A revision means the regions may have moved. No glide is asked for, but one already running
    // keeps going and heads for the new target.
    connect(&anchors, &TourAnchorRegistry::layoutRevisionChanged, this, [this] {
        qCDebug(lcTourOverlay, "revision");
        if (!shownStage_.isInactive()) relayout(false);
    });
    // The cards are told whether a permission is missing and may change size with it, so the whole
    // layout is done again.
    const auto permissionsChanged = [this] {
        if (!shownStage_.isInactive()) relayout(false);
    };
    connect(&state_.permissions(), &PermissionManager::hasAccessibilityPermissionChanged, this,
            permissionsChanged);
    connect(&state_.permissions(), &PermissionManager::hasScreenRecordingPermissionChanged, this,
            permissionsChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // While a stage shows, the focus stays here or on a button of the
        // card, whatever else in this window asks for it (a popup or another
        // window keeps its own).
        if (shownStage_.isInactive() || fadingOut_ || !now || now == this || isAncestorOf(now)) return;
        if (now->window() != this->window()) return;
        // Queued, so the focus moves after the current change is finished rather than inside it.
        // focusCard checks the stage again by then, and the call is dropped if the overlay is
        // gone.
        QMetaObject::invokeMethod(
            this, [this] { focusCard(); }, Qt::QueuedConnection);
    });

    hide();
    // Picks up a stage that was set before the signal was connected; with an inactive stage it
    // returns at once.
    followStage();
}

InteractiveTourOverlay::~InteractiveTourOverlay() = default;

QWidget* InteractiveTourOverlay::welcomeCard() const {
    return welcome_;
}

QWidget* InteractiveTourOverlay::stepCard() const {
    return card_;
}

QAbstractButton* InteractiveTourOverlay::button(const QString& text) const {
    for (QWidget* card : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(card_)}) {
        if (!card->isVisible()) continue;
        for (QAbstractButton* b : card->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == text) return b;
    }
    return nullptr;
}

// One missing permission is enough; both must be granted for this to be false.
bool InteractiveTourOverlay::permissionMissing() const {
    const PermissionManager& p = state_.permissions();
    return !(p.hasAccessibilityPermission() && p.hasScreenRecordingPermission());
}

// Jumping to the end time delivers the last value and the finished signal, so a fade-out really
// hides the overlay. A plain stop() would leave everything half-way.
void InteractiveTourOverlay::finishAnimations() {
    if (glide_->state() == QAbstractAnimation::Running) glide_->setCurrentTime(glide_->duration());
    if (fade_->state() == QAbstractAnimation::Running) fade_->setCurrentTime(fade_->duration());
}

// Compares the state's stage with shownStage_, so a repeated signal does nothing. shownStage_ is
// set before any other step because relayout, startFade and focusCard all read it.
void InteractiveTourOverlay::followStage() {
    const InteractiveTourStage stage = state_.tourStage();
    const InteractiveTourStage before = shownStage_;
    if (stage == before) return;
    shownStage_ = stage;
    if (stage.isInactive()) {
        // Fade out; clicks and keys belong to the editor from now on.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // shownStage_ is already inactive here, so the focusChanged handler lets the focus leave
        // instead of pulling it back to the card.
        giveBackFocus();
        // The cut-out and card fade where they stand; a glide still running would go on moving
        // them.
        glide_->stop();
        for (QWidget* card : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(card_)}) {
            if (!card->isVisible()) continue;
            // The card owns the effect, and installing it deletes one left from a fade-in that had
            // not finished.
            auto* effect = new QGraphicsOpacityEffect(card);
            effect->setOpacity(1);
            card->setGraphicsEffect(effect);
        }
        // Starts at the dimming shown now: a tour closed at 0.2 during its fade-in goes from 0.2
        // to 0, with no jump to full.
        startFade(dim_, true);
        return;
    }
    // An overlay that is still fading out counts as hidden, so a tour started again then is raised
    // and takes the focus anew.
    const bool wasHidden = before.isInactive() || fadingOut_;
    if (fadingOut_) {
        // stop() does not emit finished, so the flag and the effects are cleared by hand;
        // fadingOut_ left true would also keep focusCard from acting.
        fade_->stop();
        fadingOut_ = false;
        welcome_->setGraphicsEffect(nullptr);
        card_->setGraphicsEffect(nullptr);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (wasHidden) {
        if (QWidget* p = parentWidget()) setGeometry(p->rect());
        show();
        raise();
        // Set after show(), so a resize event that the first show() delivers lays the overlay out
        // but asks for no revision.
        everShown_ = true;
        takeFocus();
    }
    // Only a move from one step to another, with the overlay up, glides. Prompt to step and hidden
    // to anything fade in instead.
    const bool stepToStep = !wasHidden && before.step() && stage.step();
    // Read before relayout, which sets dim_ to its final value when no fade runs. From prompt to
    // step, dimBefore is 0.46, relayout sets 0.58, and startFade goes back to 0.46 and climbs from
    // there.
    const double dimBefore = wasHidden ? 0.0 : dim_;
    relayout(stepToStep);
    if (!stepToStep) {
        // A new kind of stage fades in over the one before.
        QWidget* incoming = stage.isPrompt() ? static_cast<QWidget*>(welcome_) : static_cast<QWidget*>(card_);
        auto* effect = new QGraphicsOpacityEffect(incoming);
        // Fully transparent until the fade's first step, so the card does not flash up at full
        // strength.
        effect->setOpacity(0);
        incoming->setGraphicsEffect(effect);
        startFade(dimBefore, false);
    }
    // The focus on the shown card: its first button, unless one of its
    // buttons has it already.
    focusCard();
}

// Moves dim_ from fromDim to the level of shownStage_, or to 0 when going out, so shownStage_ must
// be up to date. Halfway along the eased curve from 0.46 to 0.58, dim_ is 0.52.
void InteractiveTourOverlay::startFade(double fromDim, bool out) {
    // start() does nothing on a running animation, so the old fade is stopped first to make the
    // new one begin at 0.
    fade_->stop();
    fadingOut_ = out;
    dimFrom_ = fromDim;
    dimTo_ = out ? 0.0 : (shownStage_.isPrompt() ? kPromptDimming : kSpotlightDimming);
    dim_ = dimFrom_;
    fade_->setDuration(out ? kFadeOutMilliseconds : kFadeInMilliseconds);
    fade_->start();
    update();
}

// Works out the places of the card, cut-out and callouts for shownStage_ and stores them as
// targets. With glide true the picture travels there from what is drawn now; otherwise it jumps,
// unless a glide is already running, which then takes the new targets.
void InteractiveTourOverlay::relayout(bool glide) {
    ++layoutPasses_;
    const InteractiveTourStage stage = shownStage_;
    const QSizeF size = QSizeF(this->size());
    // Emptied on each pass, so callouts from toolbarOverview do not outlive that step.
    leftCallout_ = rightCallout_ = QRectF();
    const bool missing = permissionMissing();
    if (stage.isPrompt()) {
        card_->hide();
        welcome_->refresh(missing);
        // Centred with the size the card has after refresh: in a window 1200 wide, a card 440 wide
        // gets x = (1200 - 440) / 2 = 380.
        welcome_->move(QPoint(static_cast<int>(std::lround((size.width() - welcome_->width()) / 2)),
                              static_cast<int>(std::lround((size.height() - welcome_->height()) / 2))));
        welcome_->show();
        welcome_->raise();
        glide_->stop();
        // A prompt has no cut-out. Clearing all three leaves the next step nothing old to glide
        // from.
        fromSpot_ = shownSpot_ = targetSpot_ = std::nullopt;
        // While a fade runs, dim_ belongs to it; writing the final value here would make the
        // dimming jump.
        if (fade_->state() != QAbstractAnimation::Running) dim_ = kPromptDimming;
        update();
        return;
    }
    const std::optional<InteractiveTourStep> step = stage.step();
    if (!step) return;
    welcome_->hide();
    // Comes before any placing, because present sets the card's size, and that size is used to
    // keep it inside and to clear the callouts. It also shows the card.
    card_->present(*step, missing);
    const std::optional<QRect> anchor = state_.tourAnchors().anchorFrame(*step);
    const std::optional<QRectF> spot = tour::spotlightRect(*step, anchor, size);
    const QPointF center = tour::cardCenter(*step, spot, size, missing, cardWidth_, edgeMargin_);
    QRectF cardRect = tour::keepCardInside(center, QSizeF(card_->size()), size, edgeMargin_);

    if (*step == InteractiveTourStep::toolbarOverview) {
        // The function may be empty, and calling an empty std::function throws, so 0 stands in for
        // it.
        const double top = tour::calloutTop(toolbarBottomEdge_ ? toolbarBottomEdge_() : 0);
        const QPointF leftAt(
            tour::leftCalloutX(state_.tourAnchors().anchorFrame(InteractiveTourStep::sidebar), size.width()),
            top);
        leftCallout_ = QRectF(leftAt, calloutSize(uiText("这里开始记录与打开项目库")));
        const QSizeF right = calloutSize(uiText("这里切风格、批量打码、反馈与导出"));
        // Kept 14 from the right edge: with a window 1200 wide and a callout 260 wide, x is 1200 -
        // 14 - 260 = 926.
        rightCallout_ = QRectF(QPointF(size.width() - 14 - right.width(), top), right);
        // A card taller than assumed would cover the callouts: it moves down
        // below them while the overlay holds it.
        const double below = leftCallout_.bottom() + 8;
        // The card moves only if it still fits. With the callouts ending at 80, below is 88; a
        // card 200 high would end at 288, which fits a window 700 high with a margin of 16 (limit
        // 684) but not one 280 high (limit 264), where it stays put.
        if (cardRect.top() < below && below + cardRect.height() <= size.height() - edgeMargin_)
            cardRect.moveTop(below);
    }

    targetSpot_ = spot;
    targetRadius_ = tour::spotlightCornerRadius(*step);
    targetCard_ = cardRect;
    if (glide && card_->isVisible()) {
        // From where everything is drawn now (perhaps mid-glide).
        fromSpot_ = shownSpot_;
        fromRadius_ = shownRadius_;
        fromCard_ = QRectF(card_->geometry());
        // Stopped first so that start() begins again at 0; on a running animation it would be
        // ignored.
        glide_->stop();
        glide_->start();
    } else if (glide_->state() != QAbstractAnimation::Running) {
        // No glide is running, so the drawn values jump to their targets. While one runs this
        // branch is skipped, and the glide's callback carries them there.
        shownSpot_ = targetSpot_;
        shownRadius_ = targetRadius_;
        card_->move(cardRect.topLeft().toPoint());
    }
    // A glide under way heads for the new places (a revision right after a
    // step change lands here). A cut-out that appears or goes has nothing
    // to glide from or to.
    if (!fromSpot_ || !targetSpot_) {
        // With from and target equal, later glide steps leave the cut-out still while the card
        // travels. If the target is empty, all three become empty and no hole is drawn.
        fromSpot_ = shownSpot_ = targetSpot_;
        fromRadius_ = shownRadius_ = targetRadius_;
    }
    card_->raise();
    if (fade_->state() != QAbstractAnimation::Running) dim_ = kSpotlightDimming;
    update();
}

// Remembers a control only if it is in this window and outside the overlay. The pointer is a
// QPointer, so it turns null if that control is deleted during the tour.
void InteractiveTourOverlay::takeFocus() {
    QWidget* current = QApplication::focusWidget();
    if (current && current != this && !isAncestorOf(current) && current->window() == window())
        focusBefore_ = current;
    setFocus(Qt::OtherFocusReason);
}

void InteractiveTourOverlay::giveBackFocus() {
    // If the focus is already elsewhere, such as in another window, it is left there.
    if (!hasFocus() && !isAncestorOf(QApplication::focusWidget())) return;
    // The control the tour came from, else the window's home for the focus;
    // never the window's frame or a card fading out.
    returnFocus(window(), focusBefore_, this);
    focusBefore_ = nullptr;
}

void InteractiveTourOverlay::goToPreviousStep() {
    const std::optional<InteractiveTourStep> step = state_.tourStage().step();
    if (!step) return;
    const std::optional<InteractiveTourStep> previous = previousTourStep(*step);
    if (!previous) return;
    state_.setTourStage(InteractiveTourStage::spotlight(*previous));
    // Asked for after the stage is set. The revision comes back through layoutRevisionChanged to
    // relayout(false), which corrects the target of the glide that the step change began.
    state_.tourAnchors().scheduleRevision();
}

// Serves both the card's button and Return. On the last step there is no next one, and the tour
// ends.
void InteractiveTourOverlay::goToNextStep() {
    const std::optional<InteractiveTourStep> step = state_.tourStage().step();
    if (!step) return;
    if (const std::optional<InteractiveTourStep> next = nextTourStep(*step)) {
        state_.setTourStage(InteractiveTourStage::spotlight(*next));
        state_.tourAnchors().scheduleRevision();
    } else {
        state_.dismissInteractiveTour();
    }
}

void InteractiveTourOverlay::openPermissionSetup() {
    // The tour is dismissed before the sheet is asked for, since a showing stage takes the clicks,
    // the shortcuts and the focus.
    state_.dismissInteractiveTour();
    state_.setShowPermissionSheet(true);
}

void InteractiveTourOverlay::defaultAction() {
    const InteractiveTourStage stage = state_.tourStage();
    if (stage.isPrompt())
        state_.startInteractiveTour();
    else if (stage.step())
        goToNextStep();
}

void InteractiveTourOverlay::cancelAction() {
    if (!state_.tourStage().isInactive()) state_.dismissInteractiveTour();
}

bool InteractiveTourOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The overlay is in no layout, so it has to copy the window's size itself; the setGeometry
    // leads to resizeEvent and a new layout. The event still goes on to the window.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool InteractiveTourOverlay::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !shownStage_.isInactive() && !fadingOut_) {
        // No shortcut of the window acts while a stage shows: the key comes
        // here as a key press instead.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void InteractiveTourOverlay::keyPressEvent(QKeyEvent* event) {
    // Accepted before any test, so keys that do nothing here are not passed up to the window
    // either.
    event->accept();
    // Auto-repeat is ignored, or a held Return would run through the steps and end the tour.
    if (shownStage_.isInactive() || fadingOut_ || event->isAutoRepeat()) return;
    if (!isTourKey(event)) return;
    if (event->key() == Qt::Key_Escape)
        cancelAction();
    else
        defaultAction();
}

// Collects the buttons Tab may reach, sorts them by top edge, cuts the list into rows and sorts
// each row by left edge. The search covers both cards; the hidden one drops out through isVisible.
std::vector<QAbstractButton*> InteractiveTourOverlay::cardButtons() const {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
            buttons.push_back(button);
    // In reading order: row by row from the top, each row left to right
    // (buttons of one row differ in height, so their tops do not line up).
    const auto place = [this](const QWidget* w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
    // Places are compared in the overlay's coordinates, because the buttons may sit in different
    // parents, such as the step card's warning panel.
    std::sort(buttons.begin(), buttons.end(),
              [&](const QWidget* a, const QWidget* b) { return place(a).top() < place(b).top(); });
    std::vector<QAbstractButton*> ordered;
    for (std::size_t first = 0; first < buttons.size();) {
        const QRect head = place(buttons[first]);
        // A button joins the row if its middle is no lower than the bottom of the row's first
        // button. With a head at top 10 and height 24 (bottom 33), one at top 14 and height 30 has
        // its middle at 28 and joins; one at top 60 starts the next row.
        std::size_t end = first + 1;
        while (end < buttons.size() && place(buttons[end]).center().y() <= head.bottom()) ++end;
        std::vector<QAbstractButton*> row(buttons.begin() + static_cast<std::ptrdiff_t>(first),
                                          buttons.begin() + static_cast<std::ptrdiff_t>(end));
        std::sort(row.begin(), row.end(),
                  [&](const QWidget* a, const QWidget* b) { return place(a).left() < place(b).left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        first = end;
    }
    return ordered;
}

void InteractiveTourOverlay::focusCard() {
    if (shownStage_.isInactive() || fadingOut_ || !isVisible()) return;
    const std::vector<QAbstractButton*> buttons = cardButtons();
    QWidget* focus = QApplication::focusWidget();
    // A button that already has the focus keeps it, so stepping on with Return does not throw the
    // focus back to the first one.
    if (std::find(buttons.begin(), buttons.end(), focus) != buttons.end()) return;
    // The shown card's first button, else the overlay (named) itself.
    if (!buttons.empty())
        buttons.front()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// QWidget's own version hands the call to the parent, so Tab pressed on a card's button arrives
// here as well.
bool InteractiveTourOverlay::focusNextPrevChild(bool next) {
    if (shownStage_.isInactive() || fadingOut_ || !isVisible()) return QWidget::focusNextPrevChild(next);
    // Tab goes round the shown card's buttons, in the order they show, and
    // never to the widgets under the stage.
    const std::vector<QAbstractButton*> buttons = cardButtons();
    if (buttons.empty()) {
        // A card between its looks: the overlay keeps the focus meanwhile.
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), QApplication::focusWidget());
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(buttons.size());
    std::ptrdiff_t index = 0;
    // Without a current button, Tab enters at the first and Shift+Tab at the last. Otherwise the
    // index wraps: of three buttons, forward from 2 gives (2 + 1 + 3) % 3 = 0 and back from 0
    // gives (0 - 1 + 3) % 3 = 2. Adding count keeps the value from going negative.
    if (at == buttons.end())
        index = next ? 0 : count - 1;
    else
        index = ((at - buttons.begin()) + (next ? 1 : -1) + count) % count;
    buttons[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// QWidget ignores mouse events by default and they would travel on to the parent window; accepting
// them here and in the handlers below ends them at the overlay.
void InteractiveTourOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void InteractiveTourOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void InteractiveTourOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void InteractiveTourOverlay::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void InteractiveTourOverlay::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void InteractiveTourOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    qCDebug(lcTourOverlay, "resize %d %d", width(), height());
    if (shownStage_.isInactive() || fadingOut_) return;
    // A size change after the first show asks the regions for a revision
    // (they move with the window); the overlay follows its own size at once.
    if (everShown_ && state_.tourAnchors().isObserving()) state_.tourAnchors().scheduleRevision();
    // Uses the anchors the registry holds now; if a revision was asked for, it brings the moved
    // ones in a second pass.
    relayout(false);
}

// Left padding 12, arrow 11, gap 6, text, right padding 12: a text 180 wide and 15 high gives 221
// × 29. paintCallout uses the same numbers and font, so change them together.
QSizeF InteractiveTourOverlay::calloutSize(const QString& text) const {
    const QFontMetricsF metrics(textStyle(font(), 12, QFont::DemiBold));
    const double textWidth = metrics.horizontalAdvance(text);
    const double height = std::max(metrics.height(), 11.0) + 14;
    return {12 + 11 + 6 + textWidth + 12, std::ceil(height)};
}

void InteractiveTourOverlay::paintCallout(QPainter& painter, const QRectF& rect, const QString& text) {
    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    const double r = rect.height() / 2;
    const QColor glow = withOpacity(accent, 0.45);
    // Both callouts get the same height from the same font, so one cached shadow serves the two;
    // it is made again only when the radius or the colour differs.
    if (!calloutShadow_ || calloutShadowRadius_ != r || calloutShadowColour_ != glow) {
        calloutShadow_.emplace(r, 10 / 1.5, QPointF(0, 4), glow);  // reaching 10 beyond
        calloutShadowRadius_ = r;
        calloutShadowColour_ = glow;
    }
    calloutShadow_->paint(painter, rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(rect, r, r);
    // Rounded up so the arrow is never drawn from too few pixels: at a ratio of 1.5 the image is
    // 22 pixels and is scaled into its 11 × 11 place.
    const int dpr = static_cast<int>(std::ceil(devicePixelRatioF()));
    const QImage arrow = IconProvider::image(QStringLiteral("arrow.up"), 11 * dpr, Qt::white);
    painter.drawImage(QRectF(rect.left() + 12, rect.center().y() - 5.5, 11, 11), arrow);
    painter.setPen(Qt::white);
    painter.setFont(textStyle(font(), 12, QFont::DemiBold));
    painter.drawText(rect.adjusted(12 + 11 + 6, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

void InteractiveTourOverlay::paintEvent(QPaintEvent*) {
    if (!lcTourOverlay().isDebugEnabled()) {
        paintStage();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    paintStage();
    qCDebug(lcTourOverlay, "paint %.3f %s %d", static_cast<double>(timer.nsecsElapsed()) / 1e6,
            glide_->state() == QAbstractAnimation::Running ? "glide" : "still", width() * height());
}

void InteractiveTourOverlay::paintStage() {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect());
    const std::optional<InteractiveTourStep> step = shownStage_.step();
    // During a fade-out shownStage_ is already inactive and has no step, so the cut-out last drawn
    // keeps the hole open until the fade ends.
    const bool spotlight = step.has_value() || (fadingOut_ && shownSpot_);

    // The dimming with the cut-out as a hole: the editor shows through it
    // undimmed.
    QPainterPath dimming;
    // Points inside the cut-out lie in two shapes, and the odd-even rule leaves them unfilled.
    dimming.setFillRule(Qt::OddEvenFill);
    dimming.addRect(all);
    if (spotlight && shownSpot_) dimming.addRoundedRect(*shownSpot_, shownRadius_, shownRadius_);
    painter.fillPath(dimming, QColor::fromRgbF(0, 0, 0, static_cast<float>(std::clamp(dim_, 0.0, 1.0))));

    // Ring, callouts and shadows fade with the dimming.
    const double strength = std::clamp(dim_ / kSpotlightDimming, 0.0, 1.0);
    if (spotlight && shownSpot_) {
        // The ring, 2.5 wide inside the cut-out's edge, and its glow.
        const QColor accent = semanticColor(SemanticColor::Accent, palette());
        // A pen is centred on its path, so moving the path in by 1.25, half the pen's width, keeps
        // the whole ring inside the cut-out.
        const QRectF ring = shownSpot_->adjusted(1.25, 1.25, -1.25, -1.25);
        const double radius = std::max(0.0, shownRadius_ - 1.25);
        painter.setBrush(Qt::NoBrush);
        // The glow is five strokes, widest and faintest first: at full strength, i = 5 is 12.5
        // wide at about 0.03 opacity and i = 1 is 4.5 wide at about 0.15. They overlap near the
        // ring, so the light fades outwards.
        for (int i = 5; i >= 1; --i) {
            const double spread = 2.0 * i;
            QColor glow = withOpacity(accent, 0.55 * strength * (1.0 - i / 6.0) / 3.0);
            painter.setPen(QPen(glow, 2.5 + spread));
            painter.drawRoundedRect(ring, radius, radius);
        }
        painter.setPen(QPen(withOpacity(accent, strength), 2.5));
        painter.drawRoundedRect(ring, radius, radius);
    }

    if (!leftCallout_.isEmpty() && step == InteractiveTourStep::toolbarOverview) {
        painter.save();
        // paintCallout draws in full colours; the painter's opacity makes it follow the dimming,
        // and restore takes that off again.
        painter.setOpacity(strength);
        paintCallout(painter, leftCallout_, uiText("这里开始记录与打开项目库"));
        paintCallout(painter, rightCallout_, uiText("这里切风格、批量打码、反馈与导出"));
        painter.restore();
    }

    // The cards' shadows (the cards draw themselves above).
    painter.save();
    // The divisor is at least 0.46, so a fade-out, where dimTo_ is 0, does not divide by zero.
    painter.setOpacity(std::clamp(dim_ / std::max(dimTo_, kPromptDimming), 0.0, 1.0));
    // Drawn by the overlay because a child widget cannot paint outside its own rectangle, where
    // the shadow lies.
    if (welcome_->isVisible()) welcomeShadow_.paint(painter, QRectF(welcome_->geometry()));
    if (card_->isVisible()) cardShadow_.paint(painter, QRectF(card_->geometry()));
    painter.restore();
}

}  // namespace veltrana
