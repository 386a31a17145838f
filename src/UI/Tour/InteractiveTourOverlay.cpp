#include "UI/Tour/InteractiveTourOverlay.h"

#include "UI/Common/PaintedShapes.h"

#include "App/AppState.h"
#include "App/PermissionManager.h"
#include "App/TourAnchorRegistry.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TourRegionProbe.h"
#include "UI/Common/UiText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace veltrana {

namespace tourdetail {

namespace {

QFont sizedFont(const QFont& base, double pixels, QFont::Weight weight = QFont::Normal) {
    QFont font = base;
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setWeight(weight);
    return font;
}

QLabel* textLabel(QWidget* parent, const QFont& font, SemanticColor color, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, semanticColor(color, parent->palette()));
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A bordered push button that never takes the focus: the overlay holds it.
QPushButton* borderedButton(QWidget* parent, bool small) {
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    if (small) button->setFont(sizedFont(button->font(), 11));
    return button;
}

// Draws a shadow under a rounded rectangle as stacked, fading outlines.
void paintSoftShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color,
                     double radius, QPointF offset) {
    const int layers = std::max(4, static_cast<int>(radius / 2));
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = layers; i >= 1; --i) {
        const double grow = radius * i / layers;
        QColor c = color;
        // Gaussian-like falloff; the layers add up to about the colour's alpha.
        const double weight = std::exp(-2.0 * (i * 1.0 / layers) * (i * 1.0 / layers));
        c.setAlphaF(std::clamp(color.alphaF() * weight * 2.2 / layers, 0.0, 1.0));
        painter.setBrush(c);
        painter.drawRoundedRect(rect.translated(offset).adjusted(-grow, -grow, grow, grow),
                                cornerRadius + grow, cornerRadius + grow);
    }
    painter.restore();
}

}  // namespace

// A capsule label that lets clicks through, with its text padding.
CapsuleLabel* capsule(QWidget* parent, QColor fill, int padX, int padY) {
    auto* label = new CapsuleLabel(fill, parent);
    label->setContentsMargins(padX, padY, padX, padY);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The progress dots: the current step's accent 7 × 7, the others 5 × 5.
class ProgressDots final : public QWidget {
public:
    explicit ProgressDots(QWidget* parent) : QWidget(parent) {
        setFixedSize(6 * 7 + 5 * 5, 7);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setCurrent(int index) {
        current_ = index;
        update();
    }
    int current() const { return current_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        double x = 0;
        for (int i = 0; i < 6; ++i) {
            const bool current = i == current_;
            const double d = current ? 7 : 5;
            painter.setBrush(current ? semanticColor(SemanticColor::Accent, palette())
                                     : withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.16));
            painter.drawEllipse(QRectF(x, (7 - d) / 2, d, d));
            x += d + 5;
        }
    }

private:
    int current_ = 0;
};

// The application's icon, 50 × 50 with corners of 12; without one the
// tapping hand on an accent square.
class AppIconView final : public QWidget {
public:
    explicit AppIconView(QWidget* parent) : QWidget(parent) {
        setFixedSize(50, 50);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        painter.setClipPath(clip);
        const QIcon icon = QGuiApplication::windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, rect());
            return;
        }
        painter.fillRect(rect(), semanticColor(SemanticColor::Accent, palette()));
        const QImage hand =
            IconProvider::image(QStringLiteral("hand.tap.fill"), 28 * devicePixelRatio(), Qt::white);
        painter.drawImage(QRectF(11, 11, 28, 28), hand);
    }
};

// A card: the window background in a rounded rectangle with a thin border.
// Its shadow is drawn by the overlay beneath it. An accessible group named by
// its title.
class TourCard : public QWidget {
public:
    TourCard(QWidget* parent, double radius, double borderOpacity)
        : QWidget(parent), radius_(radius), borderOpacity_(borderOpacity) {
        setObjectName(QStringLiteral("tourCard"));
        setAttribute(Qt::WA_NoMousePropagation);
    }
    double radius() const { return radius_; }
    // The height the card takes at its fixed width.
    int heightAtWidth() const {
        QLayout* l = layout();
        if (l && l->hasHeightForWidth()) return l->totalHeightForWidth(width());
        return sizeHint().height();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(semanticColor(SemanticColor::WindowBackground, palette()));
        painter.drawRoundedRect(r, radius_, radius_);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), borderOpacity_), 1));
        painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius_ - 0.5, radius_ - 0.5);
    }
    // Clicks on the card's empty parts stop here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    double radius_;
    double borderOpacity_;
};

QAccessibleInterface* cardAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("veltrana::tourdetail::TourCard") &&
        className != QLatin1String("veltrana::tourdetail::WelcomeCard") &&
        className != QLatin1String("veltrana::tourdetail::StepCard"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Grouping) : nullptr;
}

class WelcomeCard final : public TourCard {
public:
    WelcomeCard(QWidget* parent, std::function<void()> skip, std::function<void()> start)
        : TourCard(parent, 16, 0.12) {
        setObjectName(QStringLiteral("tourWelcomeCard"));
        setFixedWidth(440);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(18);

        auto* header = new QHBoxLayout;
        header->setSpacing(14);
        header->addWidget(new AppIconView(this), 0, Qt::AlignVCenter);
        auto* titles = new QVBoxLayout;
        titles->setSpacing(4);
        title_ = textLabel(this, sizedFont(font(), 15, QFont::Bold), SemanticColor::Primary, true);
        subtitle_ = textLabel(this, sizedFont(font(), 11), SemanticColor::Secondary, true);
        titles->addWidget(title_);
        titles->addWidget(subtitle_);
        header->addLayout(titles, 1);
        column->addLayout(header);

        description_ = textLabel(this, sizedFont(font(), 13.5), SemanticColor::Secondary, true);
        column->addWidget(description_);

        notice_ = new RoundedPanel(9, withOpacity(semanticColor(SemanticColor::Orange, palette()), 0.09),
                                   Qt::transparent, this);
        auto* noticeRow = new QHBoxLayout(notice_);
        noticeRow->setContentsMargins(10, 10, 10, 10);
        noticeRow->setSpacing(8);
        auto* shield = new QLabel(notice_);
        shield->setPixmap(
            QPixmap::fromImage(IconProvider::image(QStringLiteral("exclamationmark.shield.fill"), 14,
                                                   semanticColor(SemanticColor::Orange, palette()))));
        noticeRow->addWidget(shield, 0, Qt::AlignVCenter);
        noticeText_ = textLabel(notice_, sizedFont(font(), 10), SemanticColor::Secondary, true);
        noticeRow->addWidget(noticeText_, 1);
        column->addWidget(notice_);

        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 2, 0, 0);
        buttons->setSpacing(10);
        skip_ = borderedButton(this, false);
        start_ = new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QString(), this);
        start_->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(skip_);
        buttons->addStretch(1);
        buttons->addWidget(start_);
        column->addLayout(buttons);
        QObject::connect(skip_, &QAbstractButton::clicked, this, [skip = std::move(skip)] { skip(); });
        QObject::connect(start_, &QAbstractButton::clicked, this, [start = std::move(start)] { start(); });
    }

    void refresh(bool permissionMissing) {
        title_->setText(uiText("欢迎使用 Veltrana"));
        subtitle_->setText(uiText("要进入 30 秒交互界面演示吗？"));
        description_->setText(
            uiText("演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和"
                   "顶部导出区，带你一眼看懂每个区域是干什么的。"));
        noticeText_->setText(uiText("本机录制权限尚未开启，演示结束后可一键前往配置。"));
        notice_->setVisible(permissionMissing);
        skip_->setText(uiText("跳过演示"));
        start_->setText(uiText("进入交互演示"));
        setAccessibleName(title_->text());
        resize(width(), heightAtWidth());
    }

    QAbstractButton* skipButton() const { return skip_; }
    QAbstractButton* startButton() const { return start_; }

private:
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* description_;
    RoundedPanel* notice_;
    QLabel* noticeText_;
    QPushButton* skip_;
    FullHitActionButtonBody* start_;
};

struct StepCardActions {
    std::function<void()> skip, previous, next, finish, permissions;
};

class StepCard final : public TourCard {
public:
    StepCard(QWidget* parent, double width, StepCardActions actions)
        : TourCard(parent, 14, 0.13), actions_(std::move(actions)) {
        setObjectName(QStringLiteral("tourStepCard"));
        setFixedWidth(static_cast<int>(width));
        const QPalette p = palette();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(18, 18, 18, 18);
        column->setSpacing(12);

        auto* top = new QHBoxLayout;
        top->setSpacing(8);
        counter_ = capsule(this, withOpacity(semanticColor(SemanticColor::Accent, p), 0.14), 8, 3);
        QFont counterFont = sizedFont(font(), 10, QFont::Bold);
        counterFont.setFamilies({QStringLiteral("monospace")});
        counterFont.setStyleHint(QFont::Monospace);
        counter_->setFont(counterFont);
        QPalette accent = counter_->palette();
        accent.setColor(QPalette::WindowText, semanticColor(SemanticColor::Accent, p));
        counter_->setPalette(accent);
        hint_ = capsule(this, withOpacity(semanticColor(SemanticColor::Primary, p), 0.06), 7, 3);
        QFont hintFont = sizedFont(font(), 10, QFont::Medium);
        hintFont.setStyleHint(QFont::Monospace);
        hint_->setFont(hintFont);
        QPalette secondary = hint_->palette();
        secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, p));
        hint_->setPalette(secondary);
        skip_ = borderedButton(this, false);
        skip_->setFlat(true);
        skip_->setFont(sizedFont(font(), 10, QFont::Medium));
        QPalette skipPalette = skip_->palette();
        skipPalette.setColor(QPalette::ButtonText, semanticColor(SemanticColor::Secondary, p));
        skip_->setPalette(skipPalette);
        top->addWidget(counter_);
        top->addWidget(hint_);
        top->addStretch(1);
        top->addWidget(skip_);
        column->addLayout(top);
        top_ = top;
        // A hint too long for the top row gets a row of its own below it.
        hintRow_ = new QHBoxLayout;
        hintRow_->setSpacing(0);
        hintRow_->addStretch(1);
        column->addLayout(hintRow_);

        title_ = textLabel(this, sizedFont(font(), 13, QFont::Bold), SemanticColor::Primary, true);
        column->addWidget(title_);
        detail_ = textLabel(this, sizedFont(font(), 13), SemanticColor::Secondary, true);
        column->addWidget(detail_);

        warning_ = new RoundedPanel(8, withOpacity(semanticColor(SemanticColor::Orange, p), 0.10),
                                    Qt::transparent, this);
        auto* warningColumn = new QVBoxLayout(warning_);
        warningColumn->setContentsMargins(9, 9, 9, 9);
        warningColumn->setSpacing(8);
        auto* warningRow = new QHBoxLayout;
        warningRow->setSpacing(8);
        warningColumn->addLayout(warningRow);
        warningRow_ = warningRow;
        // A button too wide beside the text goes below it, at the right.
        warningButtonRow_ = new QHBoxLayout;
        warningButtonRow_->addStretch(1);
        warningColumn->addLayout(warningButtonRow_);
        auto* shield = new QLabel(warning_);
        shield->setPixmap(QPixmap::fromImage(IconProvider::image(
            QStringLiteral("exclamationmark.shield.fill"), 14, semanticColor(SemanticColor::Orange, p))));
        warningRow->addWidget(shield, 0, Qt::AlignVCenter);
        warningText_ =
            textLabel(warning_, sizedFont(font(), 10, QFont::Medium), SemanticColor::Primary, true);
        warningRow->addWidget(warningText_, 1);
        permissions_ = borderedButton(warning_, true);
        warningRow->addWidget(permissions_, 0, Qt::AlignVCenter);
        column->addWidget(warning_);

        auto* divider = new QFrame(this);
        divider->setFixedHeight(1);
        divider->setAutoFillBackground(true);
        QPalette line = divider->palette();
        line.setColor(QPalette::Window, withOpacity(semanticColor(SemanticColor::Primary, p), 0.12));
        divider->setPalette(line);
        column->addWidget(divider);

        // Dots that do not fit beside long button texts get a row above them.
        dotsRow_ = new QHBoxLayout;
        dotsRow_->setSpacing(0);
        dotsRow_->addStretch(1);
        column->addLayout(dotsRow_);
        auto* footer = new QHBoxLayout;
        footer->setSpacing(8);
        footer_ = footer;
        dots_ = new ProgressDots(this);
        footer->addWidget(dots_, 0, Qt::AlignVCenter);
        footer->addStretch(1);
        previous_ = borderedButton(this, false);
        forward_ = new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QString(), this);
        forward_->setFocusPolicy(Qt::NoFocus);
        footer->addWidget(previous_);
        footer->addWidget(forward_);
        column->addLayout(footer);

        QObject::connect(skip_, &QAbstractButton::clicked, this, [this] { actions_.skip(); });
        QObject::connect(previous_, &QAbstractButton::clicked, this, [this] { actions_.previous(); });
        QObject::connect(forward_, &QAbstractButton::clicked, this, [this] {
            if (last_)
                actions_.finish();
            else
                actions_.next();
        });
        QObject::connect(permissions_, &QAbstractButton::clicked, this, [this] { actions_.permissions(); });
    }

    void present(InteractiveTourStep step, bool permissionMissing) {
        last_ = !nextTourStep(step).has_value();
        counter_->setText(uiText("%1 / %2", {QString::number(rawValue(step) + 1),
                                             QString::number(static_cast<int>(allTourSteps().size()))}));
        const std::optional<QString> hint = tourStepShortcutHint(step);
        hint_->setVisible(hint.has_value());
        hint_->setText(hint.value_or(QString()));
        skip_->setText(uiText("跳过演示"));
        title_->setText(tourStepTitle(step));
        detail_->setText(tourStepDetail(step));
        warning_->setVisible(last_ && permissionMissing);
        warningText_->setText(uiText("尚未开启录屏与辅助功能权限"));
        permissions_->setText(uiText("去配置权限"));
        dots_->setCurrent(rawValue(step));
        previous_->setVisible(previousTourStep(step).has_value());
        previous_->setText(uiText("上一步"));
        forward_->setText(last_ ? uiText("开始使用") : uiText("下一步"));
        for (QPushButton* b : {skip_, previous_, permissions_}) {
            // Whole texts: a button keeps the width its text needs.
            b->setMinimumWidth(0);
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + (b->isFlat() ? 12 : 24));
        }
        fitRows();
        setAccessibleName(title_->text());
        resize(width(), heightAtWidth());
        QWidget::show();
    }

private:
    // Moves the hint and the dots to rows of their own when their row would
    // not hold them.
    void fitRows() {
        const int available = width() - 36;
        const int header = counter_->sizeHint().width() + 8 + hint_->sizeHint().width() + 8 + skip_->width();
        const bool hintAbove = !hint_->isHidden() && header > available;
        top_->removeWidget(hint_);
        hintRow_->removeWidget(hint_);
        if (hintAbove)
            hintRow_->insertWidget(0, hint_);
        else
            top_->insertWidget(1, hint_);
        const int warningText = width() - 36 - 18 - 14 - 8 - 8 - permissions_->width();
        warningRow_->removeWidget(permissions_);
        warningButtonRow_->removeWidget(permissions_);
        if (warningText < 110)
            warningButtonRow_->addWidget(permissions_);
        else
            warningRow_->addWidget(permissions_, 0, Qt::AlignVCenter);
        const int footer = dots_->width() + 8 + (previous_->isHidden() ? 0 : previous_->width() + 8) +
                           forward_->sizeHint().width();
        footer_->removeWidget(dots_);
        dotsRow_->removeWidget(dots_);
        if (footer > available)
            dotsRow_->insertWidget(0, dots_, 0, Qt::AlignVCenter);
        else
            footer_->insertWidget(0, dots_, 0, Qt::AlignVCenter);
    }

    StepCardActions actions_;
    QHBoxLayout* top_ = nullptr;
    QHBoxLayout* warningRow_ = nullptr;
    QHBoxLayout* warningButtonRow_ = nullptr;
    QHBoxLayout* hintRow_ = nullptr;
    QHBoxLayout* footer_ = nullptr;
    QHBoxLayout* dotsRow_ = nullptr;
    bool last_ = false;
    CapsuleLabel* counter_;
    CapsuleLabel* hint_;
    QPushButton* skip_;
    QLabel* title_;
    QLabel* detail_;
    RoundedPanel* warning_;
    QLabel* warningText_;
    QPushButton* permissions_;
    ProgressDots* dots_;
    QPushButton* previous_;
    FullHitActionButtonBody* forward_;
};

}  // namespace tourdetail

using tourdetail::StepCard;
using tourdetail::WelcomeCard;

namespace {

QEasingCurve easeOut() {
    // The usual ease-out timing curve (0, 0, 0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QRectF lerp(const QRectF& a, const QRectF& b, double t) {
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t, a.height() + (b.height() - a.height()) * t);
}

// Each paint (its time in ms, whether a glide runs, the area), resize and
// revision, as a debug line: QT_LOGGING_RULES="veltrana.tour.overlay.debug=true".
Q_LOGGING_CATEGORY(lcTourOverlay, "veltrana.tour.overlay", QtWarningMsg)

bool isTourKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

}  // namespace

InteractiveTourOverlay::InteractiveTourOverlay(AppState& state, QWidget* window,
                                               std::function<int()> toolbarBottomEdge, double cardWidth,
                                               double edgeMargin)
    : QWidget(window),
      state_(state),
      toolbarBottomEdge_(std::move(toolbarBottomEdge)),
      cardWidth_(cardWidth),
      edgeMargin_(edgeMargin) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tourdetail::cardAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("interactiveTourOverlay"));
    setAccessibleName(uiText("交互界面演示"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    if (window) {
        setGeometry(window->rect());
        // It covers the window's whole area whatever the window's layout does.
        window->installEventFilter(this);
    }

    hostProbe_ = new TourOverlayHostProbe(this, state_.tourAnchors());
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

    glide_ = new QVariantAnimation(this);
    glide_->setStartValue(0.0);
    glide_->setEndValue(1.0);
    glide_->setDuration(kGlideMilliseconds);
    glide_->setEasingCurve(easeOut());
    connect(glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        if (fromSpot_ && targetSpot_) {
            shownSpot_ = lerp(*fromSpot_, *targetSpot_, t);
            shownRadius_ = fromRadius_ + (targetRadius_ - fromRadius_) * t;
        }
        card_->move(lerp(fromCard_, targetCard_, t).topLeft().toPoint());
        update();
    });

    fade_ = new QVariantAnimation(this);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setEasingCurve(easeOut());
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        dim_ = dimFrom_ + (dimTo_ - dimFrom_) * t;
        for (QWidget* card : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(card_)})
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->graphicsEffect()))
                effect->setOpacity(fadingOut_ ? 1 - t : t);
        update();
    });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        dim_ = dimTo_;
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
    connect(&anchors, &TourAnchorRegistry::layoutRevisionChanged, this, [this] {
        qCDebug(lcTourOverlay, "revision");
        if (!shownStage_.isInactive()) relayout(false);
    });
    const auto permissionsChanged = [this] {
        if (!shownStage_.isInactive()) relayout(false);
    };
    connect(&state_.permissions(), &PermissionManager::hasAccessibilityPermissionChanged, this,
            permissionsChanged);
    connect(&state_.permissions(), &PermissionManager::hasScreenRecordingPermissionChanged, this,
            permissionsChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // While a stage shows, the focus stays here whatever in this window
        // asks for it (a popup or another window keeps its own).
        if (shownStage_.isInactive() || fadingOut_ || !now || now == this) return;
        if (now->window() != this->window()) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!shownStage_.isInactive() && !fadingOut_ && isVisible()) setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    });

    hide();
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

bool InteractiveTourOverlay::permissionMissing() const {
    const PermissionManager& p = state_.permissions();
    return !(p.hasAccessibilityPermission() && p.hasScreenRecordingPermission());
}

void InteractiveTourOverlay::finishAnimations() {
    if (glide_->state() == QAbstractAnimation::Running) glide_->setCurrentTime(glide_->duration());
    if (fade_->state() == QAbstractAnimation::Running) fade_->setCurrentTime(fade_->duration());
}

void InteractiveTourOverlay::followStage() {
    const InteractiveTourStage stage = state_.tourStage();
    const InteractiveTourStage before = shownStage_;
    if (stage == before) return;
    shownStage_ = stage;
    if (stage.isInactive()) {
        // Fade out; clicks and keys belong to the editor from now on.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        giveBackFocus();
        glide_->stop();
        for (QWidget* card : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(card_)}) {
            if (!card->isVisible()) continue;
            auto* effect = new QGraphicsOpacityEffect(card);
            effect->setOpacity(1);
            card->setGraphicsEffect(effect);
        }
        startFade(dim_, true);
        return;
    }
    const bool wasHidden = before.isInactive() || fadingOut_;
    if (fadingOut_) {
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
        everShown_ = true;
        takeFocus();
    }
    const bool stepToStep = !wasHidden && before.step() && stage.step();
    const double dimBefore = wasHidden ? 0.0 : dim_;
    relayout(stepToStep);
    if (!stepToStep) {
        // A new kind of stage fades in over the one before.
        QWidget* incoming = stage.isPrompt() ? static_cast<QWidget*>(welcome_) : static_cast<QWidget*>(card_);
        auto* effect = new QGraphicsOpacityEffect(incoming);
        effect->setOpacity(0);
        incoming->setGraphicsEffect(effect);
        startFade(dimBefore, false);
    }
}

void InteractiveTourOverlay::startFade(double fromDim, bool out) {
    fade_->stop();
    fadingOut_ = out;
    dimFrom_ = fromDim;
    dimTo_ = out ? 0.0 : (shownStage_.isPrompt() ? kPromptDimming : kSpotlightDimming);
    dim_ = dimFrom_;
    fade_->setDuration(out ? kFadeOutMilliseconds : kFadeInMilliseconds);
    fade_->start();
    update();
}

void InteractiveTourOverlay::relayout(bool glide) {
    ++layoutPasses_;
    const InteractiveTourStage stage = shownStage_;
    const QSizeF size = QSizeF(this->size());
    leftCallout_ = rightCallout_ = QRectF();
    const bool missing = permissionMissing();
    if (stage.isPrompt()) {
        card_->hide();
        welcome_->refresh(missing);
        welcome_->move(QPoint(static_cast<int>(std::lround((size.width() - welcome_->width()) / 2)),
                              static_cast<int>(std::lround((size.height() - welcome_->height()) / 2))));
        welcome_->show();
        welcome_->raise();
        glide_->stop();
        fromSpot_ = shownSpot_ = targetSpot_ = std::nullopt;
        if (fade_->state() != QAbstractAnimation::Running) dim_ = kPromptDimming;
        update();
        return;
    }
    const std::optional<InteractiveTourStep> step = stage.step();
    if (!step) return;
    welcome_->hide();
    card_->present(*step, missing);
    const std::optional<QRect> anchor = state_.tourAnchors().anchorFrame(*step);
    const std::optional<QRectF> spot = tour::spotlightRect(*step, anchor, size);
    const QPointF center = tour::cardCenter(*step, spot, size, missing, cardWidth_, edgeMargin_);
    QRectF cardRect = tour::keepCardInside(center, QSizeF(card_->size()), size, edgeMargin_);

    if (*step == InteractiveTourStep::toolbarOverview) {
        const double top = tour::calloutTop(toolbarBottomEdge_ ? toolbarBottomEdge_() : 0);
        const QPointF leftAt(
            tour::leftCalloutX(state_.tourAnchors().anchorFrame(InteractiveTourStep::sidebar), size.width()),
            top);
        leftCallout_ = QRectF(leftAt, calloutSize(uiText("这里开始记录与打开项目库")));
        const QSizeF right = calloutSize(uiText("这里切风格、批量打码、反馈与导出"));
        rightCallout_ = QRectF(QPointF(size.width() - 14 - right.width(), top), right);
        // A card taller than assumed would cover the callouts: it moves down
        // below them while the overlay holds it.
        const double below = leftCallout_.bottom() + 8;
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
        glide_->stop();
        glide_->start();
    } else if (glide_->state() != QAbstractAnimation::Running) {
        shownSpot_ = targetSpot_;
        shownRadius_ = targetRadius_;
        card_->move(cardRect.topLeft().toPoint());
    }
    // A glide under way heads for the new places (a revision right after a
    // step change lands here). A cut-out that appears or goes has nothing
    // to glide from or to.
    if (!fromSpot_ || !targetSpot_) {
        fromSpot_ = shownSpot_ = targetSpot_;
        fromRadius_ = shownRadius_ = targetRadius_;
    }
    card_->raise();
    if (fade_->state() != QAbstractAnimation::Running) dim_ = kSpotlightDimming;
    update();
}

void InteractiveTourOverlay::takeFocus() {
    QWidget* current = QApplication::focusWidget();
    if (current && current != this && current->window() == window()) focusBefore_ = current;
    setFocus(Qt::OtherFocusReason);
}

void InteractiveTourOverlay::giveBackFocus() {
    if (!hasFocus()) return;
    if (focusBefore_ && focusBefore_->isVisible() && focusBefore_->window() == window()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    } else {
        clearFocus();
        if (QWidget* w = window()) w->setFocus(Qt::OtherFocusReason);
    }
    focusBefore_ = nullptr;
}

void InteractiveTourOverlay::goToPreviousStep() {
    const std::optional<InteractiveTourStep> step = state_.tourStage().step();
    if (!step) return;
    const std::optional<InteractiveTourStep> previous = previousTourStep(*step);
    if (!previous) return;
    state_.setTourStage(InteractiveTourStage::spotlight(*previous));
    state_.tourAnchors().scheduleRevision();
}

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
    event->accept();
    if (shownStage_.isInactive() || fadingOut_ || event->isAutoRepeat()) return;
    if (!isTourKey(event)) return;
    if (event->key() == Qt::Key_Escape)
        cancelAction();
    else
        defaultAction();
}

bool InteractiveTourOverlay::focusNextPrevChild(bool next) {
    // Tab does not lead to the widgets under a stage.
    if (!shownStage_.isInactive() && !fadingOut_ && isVisible()) return true;
    return QWidget::focusNextPrevChild(next);
}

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
    relayout(false);
}

QSizeF InteractiveTourOverlay::calloutSize(const QString& text) const {
    const QFontMetricsF metrics(tourdetail::sizedFont(font(), 12, QFont::DemiBold));
    const double textWidth = metrics.horizontalAdvance(text);
    const double height = std::max(metrics.height(), 11.0) + 14;
    return {12 + 11 + 6 + textWidth + 12, std::ceil(height)};
}

void InteractiveTourOverlay::paintCallout(QPainter& painter, const QRectF& rect, const QString& text) const {
    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    const double r = rect.height() / 2;
    tourdetail::paintSoftShadow(painter, rect, r, withOpacity(accent, 0.45), 10, QPointF(0, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(rect, r, r);
    const int dpr = static_cast<int>(std::ceil(devicePixelRatioF()));
    const QImage arrow = IconProvider::image(QStringLiteral("arrow.up"), 11 * dpr, Qt::white);
    painter.drawImage(QRectF(rect.left() + 12, rect.center().y() - 5.5, 11, 11), arrow);
    painter.setPen(Qt::white);
    painter.setFont(tourdetail::sizedFont(font(), 12, QFont::DemiBold));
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
    const bool spotlight = step.has_value() || (fadingOut_ && shownSpot_);

    // The dimming with the cut-out as a hole: the editor shows through it
    // undimmed.
    QPainterPath dimming;
    dimming.setFillRule(Qt::OddEvenFill);
    dimming.addRect(all);
    if (spotlight && shownSpot_) dimming.addRoundedRect(*shownSpot_, shownRadius_, shownRadius_);
    painter.fillPath(dimming, QColor::fromRgbF(0, 0, 0, static_cast<float>(std::clamp(dim_, 0.0, 1.0))));

    // Ring, callouts and shadows fade with the dimming.
    const double strength = std::clamp(dim_ / kSpotlightDimming, 0.0, 1.0);
    if (spotlight && shownSpot_) {
        // The ring, 2.5 wide inside the cut-out's edge, and its glow.
        const QColor accent = semanticColor(SemanticColor::Accent, palette());
        const QRectF ring = shownSpot_->adjusted(1.25, 1.25, -1.25, -1.25);
        const double radius = std::max(0.0, shownRadius_ - 1.25);
        painter.setBrush(Qt::NoBrush);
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
        painter.setOpacity(strength);
        paintCallout(painter, leftCallout_, uiText("这里开始记录与打开项目库"));
        paintCallout(painter, rightCallout_, uiText("这里切风格、批量打码、反馈与导出"));
        painter.restore();
    }

    // The cards' shadows (the cards draw themselves above).
    painter.save();
    painter.setOpacity(std::clamp(dim_ / std::max(dimTo_, kPromptDimming), 0.0, 1.0));
    if (welcome_->isVisible())
        tourdetail::paintSoftShadow(painter, QRectF(welcome_->geometry()), 16,
                                    QColor::fromRgbF(0, 0, 0, 0.30f), 30, QPointF(0, 12));
    if (card_->isVisible())
        tourdetail::paintSoftShadow(painter, QRectF(card_->geometry()), 14, QColor::fromRgbF(0, 0, 0, 0.28f),
                                    24, QPointF(0, 10));
    painter.restore();
}

}  // namespace veltrana
