/*
 * Draws the HUD capsule and keeps its parts in step with the application state. Most state signals
 * lead to refresh(), which reads again all that it shows; a palette or language change runs
 * refreshTexts() before it. The buttons only call the state and change nothing here themselves. A
 * new pulse id takes its own path: pulseStateDot() starts the growth and a timer on the state's
 * clock starts the shrinking, both through one animation that drives the displayed scale.
 */
#include "UI/Hud/FloatingHUDView.h"

#include "App/AppState.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/Look.h"
#include "UI/Common/PlainText.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace veltrana {

namespace {

constexpr double kCapsuleStrokeOpacity = 0.14;
constexpr int kDotDiameter = 9;
// The dot's widget leaves room for the pulse (9 × 1.45 ≈ 13) without moving
// its neighbours: 3 points each side of the 9-point dot.
constexpr int kDotRoom = 3;

}  // namespace

// The state dot, drawn at its scale about its centre.
class FloatingHUDView::Dot final : public QWidget {
public:
    explicit Dot(QWidget* parent) : QWidget(parent) {
        setFixedSize(kDotDiameter + 2 * kDotRoom, kDotDiameter + 2 * kDotRoom);
        // A press on the dot goes to what lies beneath it, so the dot is no dead spot when the
        // window is dragged by its background.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set(QColor color, double scale) {
        color_ = color;
        scale_ = scale;
        update();
    }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        // At scale 1.45 the radius is 4.5 × 1.45 ≈ 6.5, within the 7.5 points from the centre to
        // the widget's edge. Above about 1.66 the dot would be clipped.
        const double radius = kDotDiameter / 2.0 * scale_;
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
    }

private:
    QColor color_;
    double scale_ = 1.0;
};

// "%1 步" on a capsule of primary at 0.08, 13 bold, padding 8 × 3. Its text
// is the label's own (read by screen readers).
class FloatingHUDView::CountLabel final : public QLabel {
public:
    explicit CountLabel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setFont(textStyle(font(), 13, QFont::Bold));
        setAlignment(Qt::AlignCenter);
        setContentsMargins(8, 3, 8, 3);
        // With a Fixed policy the label takes its size hint, margins included, so the capsule
        // painted over its rect widens with the text, as from 9 to 10 steps.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // This painter has to end before QLabel paints, as a widget can have only one active
            // painter; hence the inner block. The text comes second and so lies on top of the
            // capsule.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.08));
            const QRectF capsule = QRectF(rect());
            painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        }
        QLabel::paintEvent(event);
    }
};

// An 18-point vertical divider.
class FloatingHUDView::Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedSize(1, 18);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), semanticColor(SemanticColor::Tertiary, palette()));
    }
};

FloatingHUDView::FloatingHUDView(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setFixedSize(kWidth, kHeight);
    setObjectName(QStringLiteral("recording-hud-view"));

    auto* row = new QHBoxLayout(this);
    // The dot's widget has 3 empty points on each side, taken off here and off the spacing below:
    // 13 + 3 puts the dot itself 16 points from the edge, and 4 + 3 leaves 7 between it and the
    // count.
    row->setContentsMargins(16 - kDotRoom, 10, 16, 10);
    row->setSpacing(11);

    auto* stateStack = new QHBoxLayout;
    stateStack->setContentsMargins(0, 0, 0, 0);
    stateStack->setSpacing(7 - kDotRoom);
    dot_ = new Dot(this);
    countLabel_ = new CountLabel(this);
    countLabel_->setObjectName(QStringLiteral("hud-step-count"));
    stateStack->addWidget(dot_, 0, Qt::AlignVCenter);
    stateStack->addWidget(countLabel_, 0, Qt::AlignVCenter);
    row->addLayout(stateStack);

    row->addWidget(new Divider(this), 0, Qt::AlignVCenter);

    // One line of plain text taking the width it is given, cut at its end
    // (and then shown whole in its tooltip), laid out left to right.
    statusLabel_ = new ElidingLabel(this);
    statusLabel_->setObjectName(QStringLiteral("hud-status"));
    statusLabel_->setFont(
        textStyle(statusLabel_->font(), 13, QFont::Medium));  // the nearest whole size to 12.5
    // With its width hint ignored, a long feedback text can't claim room from the buttons; the
    // stretch of 1 gives the label what the other parts leave.
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel_->setLayoutDirection(Qt::LeftToRight);
    row->addWidget(statusLabel_, 1, Qt::AlignVCenter);

    undo_ = new IconHitButtonBody({.size = 28, .isDestructive = false, .circular = true}, this);
    undo_->setSymbol(QStringLiteral("arrow.uturn.backward"));
    undo_->setIconSize(QSize(13, 13));
    undo_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(undo_, 0, Qt::AlignVCenter);

    pause_ = new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, QString(), this);
    pause_->setIconSize(QSize(12, 12));
    pause_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(pause_, 0, Qt::AlignVCenter);

    finish_ = new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QString(), this);
    finish_->setFocusPolicy(Qt::NoFocus);
    {
        QFont font = finish_->font();
        font.setWeight(QFont::DemiBold);
        finish_->setFont(font);
    }
    finish_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(finish_, 0, Qt::AlignVCenter);

    dotAnimation_ = new QVariantAnimation(this);
    dotAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    // The one place that writes displayedScale_, so it still holds the last drawn scale when an
    // animation is stopped halfway. refresh() repaints the dot with it, and a colour change in
    // mid-pulse therefore doesn't disturb the size.
    connect(dotAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        displayedScale_ = value.toDouble();
        dot_->set(dotColor(), displayedScale_);
    });

    // The state is the context object of these three connections, so each ends with its button or
    // with the state, whichever goes first.
    connect(undo_, &QAbstractButton::clicked, &state_, [this] { state_.removeLastStep(); });
    connect(pause_, &QAbstractButton::clicked, &state_, [this] { state_.togglePause(); });
    connect(finish_, &QAbstractButton::clicked, &state_, [this] { state_.stopRecording(); });

    // One slot serves all of these signals: refresh() works everything out anew, so neither their
    // order nor a repeated signal matters. The list needs signals of one and the same type.
    for (const auto signal :
         {&AppState::recordingStateChanged, &AppState::documentChanged, &AppState::isProcessingStepChanged,
          &AppState::lastCapturedFeedbackChanged, &AppState::canRemoveLastStepChanged})
        connect(&state_, signal, this, &FloatingHUDView::refresh);
    connect(&state_, &AppState::lastCapturePulseIDChanged, this, &FloatingHUDView::pulseStateDot);

    // The signals report later changes only, so the present state is read once here. Both calls
    // are needed: the undo tooltip, the finish text and the tints are set in refreshTexts() alone.
    refreshTexts();
    refresh();
}

FloatingHUDView::~FloatingHUDView() = default;

QString FloatingHUDView::statusLine(const AppState& state) {
    // The pause is tested first, so a step still being processed when recording is paused doesn't
    // hide the line that tells how to go on.
    if (state.recordingState() == RecordingState::paused) return uiText("已暂停记录 · 点击播放继续");
    if (state.isProcessingStep()) return uiText("正在本地截取并扫描隐私信息…");
    if (const auto& feedback = state.lastCapturedFeedback()) return *feedback;
    return uiText("正常点击任意软件即可自动生成步骤");
}

void FloatingHUDView::setMaterialOpacity(double opacity) {
    materialOpacity_ = std::clamp(opacity, 0.0, 1.0);
    update();
}

int FloatingHUDView::pendingPulseResets() const {
    // Counts active timers and not entries, because the list is swept only when a reset runs and
    // may hold finished ones until then.
    return static_cast<int>(std::count_if(pendingResets_.begin(), pendingResets_.end(),
                                          [](const auto& timer) { return timer && timer->isActive(); }));
}

void FloatingHUDView::dropPendingResets() {
    // Destroying the timer handles is what cancels them. The scales are left alone, so a dot
    // caught in mid-pulse isn't brought back to 1.0 here.
    pendingResets_.clear();
}

QColor FloatingHUDView::dotColor() const {
    // Red stands for recording alone; paused and every other state give orange.
    return semanticColor(
        state_.recordingState() == RecordingState::recording ? SemanticColor::Red : SemanticColor::Orange,
        palette());
}

QString FloatingHUDView::displayedStatusText() const {
    return statusLabel_->shownText();
}

QLabel* FloatingHUDView::countLabel() const {
    return countLabel_;
}
QLabel* FloatingHUDView::statusLabel() const {
    return statusLabel_;
}

QAbstractButton* FloatingHUDView::undoButton() const {
    return undo_;
}
QAbstractButton* FloatingHUDView::pauseButton() const {
    return pause_;
}
QAbstractButton* FloatingHUDView::finishButton() const {
    return finish_;
}

void FloatingHUDView::refreshTexts() {
    setTextColour(statusLabel_, semanticColor(SemanticColor::Secondary, palette()));
    undo_->setToolTip(uiText("撤销上一步"));
    finish_->setText(uiText("完成 Ctrl+Shift+R"));
    QPalette red = finish_->palette();
    red.setColor(QPalette::Highlight, semanticColor(SemanticColor::Red, palette()));
    // The changed palette is set on the button only, so the palette event it causes goes to the
    // button and doesn't lead back into this view's changeEvent().
    finish_->setPalette(red);
}

void FloatingHUDView::refresh() {
    const bool recording = state_.recordingState() == RecordingState::recording;
    dot_->set(dotColor(), displayedScale_);
    countLabel_->setText(uiCountText("%1 步", static_cast<int>(state_.document().steps.size()),
                                     {QString::number(state_.document().steps.size())}));
    statusLabel_->setText(singleLinePlainText(statusLine(state_)));
    undo_->setEnabled(state_.canRemoveLastStep());
    const QString symbol = recording ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
    // Sets the symbol only when it differs from the last one. Before the first refresh()
    // pauseSymbol_ matches neither name, so a symbol is set then too.
    if (symbol != pauseSymbol_) {
        pauseSymbol_ = symbol;
        pause_->setSymbol(symbol);
    }
    pause_->setToolTip(recording ? uiText("暂停记录（Ctrl+Shift+P）") : uiText("继续记录（Ctrl+Shift+P）"));
}

// A single pulse grows for 140 ms, rests for about 20 ms until its reset at 160 ms, and is back at
// 1.0 at about 340 ms. With a second pulse 100 ms after the first, the first reset still comes at
// 160 ms and turns the dot back early; the second one, at 260 ms, starts the way to 1.0 again from
// the scale reached by then.
void FloatingHUDView::pulseStateDot() {
    pulseScale_ = kPulseScale;
    animateDot(kPulseScale, 140);
    // Its own reset, 0.16 s later on the state's clock; it belongs to this
    // view and is cancelled with it.
    pendingResets_.push_back(state_.clock().singleShot(0.16, [this] {
        pulseScale_ = 1.0;
        animateDot(1.0, 180);
        // Kept last in the callback: the sweep may destroy the entry whose timer is running this
        // very lambda, so nothing after it may use the capture.
        pendingResets_.remove_if([](const auto& timer) { return !timer || !timer->isActive(); });
    }));
}

void FloatingHUDView::animateDot(double target, int milliseconds) {
    dotAnimation_->stop();
    // Starting from the displayed scale lets a new run take over smoothly: a pulse that arrives
    // while the dot shrinks through 1.2 grows from 1.2 and doesn't jump to 1.0 first.
    dotAnimation_->setStartValue(displayedScale_);
    dotAnimation_->setEndValue(target);
    dotAnimation_->setDuration(milliseconds);
    dotAnimation_->start();
}

void FloatingHUDView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect());
    const double radius = capsule.height() / 2;
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    painter.fillPath(path, withOpacity(palette().color(QPalette::Window), materialOpacity_));
    // The stroke lies inside the border.
    const QRectF inner = capsule.adjusted(0.5, 0.5, -0.5, -0.5);
    // A pen of width 1 is centred on its path, so the inset of 0.5 keeps the whole line within the
    // widget: the outline is 559 × 55 with end radii of 27.5.
    painter.setPen(
        QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), kCapsuleStrokeOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
}

void FloatingHUDView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Both calls are needed for either event: the tints and fixed texts come from refreshTexts(),
    // the dot's colour, the status line and the pause tooltip from refresh().
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) {
        refreshTexts();
        refresh();
    }
}

}  // namespace veltrana
