/*
 * Shows one message card at the bottom of a region, chosen from the application state. Each state
 * signal leads to refresh(), which picks the toast, updates the widgets, arms the timed dismissal
 * of a status and starts the entrance for a card that was not there before. Closing or expiry only
 * clears the value in the state, and the resulting signal brings refresh() back to hide the card
 * or show the next toast. ElidedTextView wraps and shortens the message, and ToastEffect paints
 * the shadow and the entrance without moving the widget.
 */
#include "UI/Window/EditorToastView.h"

#include "App/AppState.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr int kSideMargin = 24;     // free space left and right of the card
constexpr int kMinimumHeight = 38;  // the card's least height
constexpr int kCornerRadius = 19;

QFont messageFont(const QFont& base) {
    return textStyle(base, 12.5, QFont::Medium);
}

// The card's shadow (black at 0.18, radius 16, 6 down), painted as the
// interface's soft shadow under the card's rounded shape, and its entrance:
// while `progress` runs from 0 to 1 the card rises from `kRise` lower and
// fades in. The card's own geometry stays where it ends (clicks and layout
// never see the movement).
class ToastEffect final : public QGraphicsDropShadowEffect {
public:
    static constexpr double kRise = 18;
    static constexpr double kBlur = 16;
    static constexpr QPointF kDrop{0, 6};
    static constexpr QColor kColour{0, 0, 0, 46};

    explicit ToastEffect(QObject* parent)
        // The drop shadow's blur fades out within its radius, the soft
        // shadow's within one and a half of its own.
        : QGraphicsDropShadowEffect(parent), shadow_(kCornerRadius, kBlur / 1.5, kDrop, kColour) {
        setColor(kColour);
        setBlurRadius(kBlur);
        setOffset(kDrop);
    }
    void setProgress(double progress) {
        progress_ = progress;
        update();
    }
    double progress() const { return progress_; }
    // Covers both the resting place and the start 18 lower, so the area is the same throughout the
    // entrance. Reporting only the resting place would let the moving card be cut off at the
    // bottom.
    QRectF boundingRectFor(const QRectF& rect) const override {
        const double reach = shadow_.extent();
        const QRectF shadowed = rect.adjusted(-reach, -reach, reach, reach);
        return shadowed.united(shadowed.translated(0, kRise));
    }

protected:
    void draw(QPainter* painter) override {
        painter->save();
        // Multiplies instead of replacing, so an opacity already set on the painter still counts.
        // At progress 0.5 the card is drawn at half of it and 9 lower.
        painter->setOpacity(painter->opacity() * progress_);
        painter->translate(0, (1 - progress_) * kRise);
        painter->setRenderHint(QPainter::Antialiasing);
        // The shadow goes first so that the card is painted over it.
        shadow_.paint(*painter, sourceBoundingRect(Qt::LogicalCoordinates));
        drawSource(painter);
        painter->restore();
    }

private:
    SoftShadow shadow_;
    double progress_ = 1;
};

}  // namespace

// ---- ElidedTextView ------------------------------------------------------

ElidedTextView::ElidedTextView(int maxLines, QWidget* parent) : QWidget(parent), maxLines_(maxLines) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without this flag the surrounding layout would not ask heightForWidth(), and wrapped
    // messages would get the height of the size hint.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ElidedTextView::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Breaks the text into at most maxLines_ strings. All lines but the last allowed come from the
// text layout; the last one receives the whole remainder, shortened if needed. Empty text or a
// width of zero or less gives no lines.
QStringList ElidedTextView::linesForWidth(int width) const {
    QStringList lines;
    if (text_.isEmpty() || width <= 0) return lines;
    const QFontMetricsF metrics(font());
    QString text = text_;
    // QTextLayout breaks at the line separator, not at a newline. One character replaces one
    // character, so the positions the layout reports index this copy correctly.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (lines.size() == maxLines_ - 1) {
            // The last line allowed: whatever is left, elided to the width.
            QString rest = text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            // Asking for a further line tells whether text remains after this one. Even then the
            // ellipsis appears only if the joined remainder is too wide: with three lines allowed,
            // A, B, C and D on separate lines give "C D" as the third when it fits.
            const QTextLine next = layout.createLine();
            const bool more = next.isValid() || metrics.horizontalAdvance(rest) > width;
            lines << (more ? metrics.elidedText(rest, Qt::ElideRight, width) : rest);
            break;
        }
        // The line's range can include its trailing separator, which must not be drawn. A blank
        // line stays in the list as an empty string and keeps its row.
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

QSize ElidedTextView::sizeHint() const {
    const QFontMetrics metrics(font());
    int natural = 0;
    for (const QString& part : text_.split(QLatin1Char('\n')))
        natural = std::max(natural, metrics.horizontalAdvance(part));
    // The advance is rounded to whole pixels while the layout measures in fractions; the 2 extra
    // give slack so that the widest line does not wrap at its own natural width.
    const int width = natural + 2;
    return {width, heightForWidth(width)};
}

QSize ElidedTextView::minimumSizeHint() const {
    return {40, QFontMetrics(font()).height()};
}

int ElidedTextView::heightForWidth(int width) const {
    // Counting at least one line keeps a row's height for empty text or a width that yields no
    // lines.
    const int count = std::max<int>(1, static_cast<int>(linesForWidth(width).size()));
    return count * QFontMetrics(font()).lineSpacing();
}

void ElidedTextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // drawText() with a point takes the baseline, so the first line starts one ascent down.
    int y = metrics.ascent();
    for (const QString& line : lines()) {
        painter.drawText(QPoint(0, y), line);
        y += metrics.lineSpacing();
    }
}

// ---- EditorToastView -----------------------------------------------------

EditorToastView::EditorToastView(AppState& state, int bottomInset, QWidget* region)
    : QWidget(region), state_(state), bottomInset_(bottomInset) {
    setObjectName(QStringLiteral("editorToast"));
    setAttribute(Qt::WA_TranslucentBackground);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(14, 7, 8, 7);
    layout_->setSpacing(9);

    spinner_ = new BusyIndicator(14, this);
    spinner_->setTint(SemanticColor::Accent);
    layout_->addWidget(spinner_, 0, Qt::AlignVCenter);
    symbol_ = new QLabel(this);
    symbol_->setObjectName(QStringLiteral("toastSymbol"));
    symbol_->setFixedSize(16, 16);
    layout_->addWidget(symbol_, 0, Qt::AlignVCenter);

    message_ = new ElidedTextView(3, this);
    message_->setObjectName(QStringLiteral("toastMessage"));
    message_->setFont(messageFont(font()));
    layout_->addWidget(message_, 1, Qt::AlignVCenter);

    auto* close = new IconHitButtonBody({.size = 24, .isDestructive = false, .circular = true}, this);
    close->setObjectName(QStringLiteral("toastClose"));
    close->setSymbol(QStringLiteral("xmark"));
    close->setIconSize(QSize(10, 10));
    close->setToolTip(uiText("关闭"));
    close->setAccessibleName(uiText("关闭"));
    connect(close, &QAbstractButton::clicked, this, &EditorToastView::closeToast);
    close_ = close;
    layout_->addWidget(close_, 0, Qt::AlignVCenter);

    auto* effect = new ToastEffect(this);
    // The widget takes ownership of the effect. refresh() and entranceProgress() cast
    // graphicsEffect() back to ToastEffect without a check, so no other kind of effect may be set
    // on this widget.
    setGraphicsEffect(effect);
    entrance_ = new QVariantAnimation(this);
    entrance_->setStartValue(0.0);
    entrance_->setEndValue(1.0);
    entrance_->setDuration(kEntranceMilliseconds);
    // Close to the spring the card follows (0.26 s, damping 0.85).
    entrance_->setEasingCurve(QEasingCurve::OutCubic);
    connect(entrance_, &QVariantAnimation::valueChanged, this,
            [effect](const QVariant& value) { effect->setProgress(value.toDouble()); });

    region->installEventFilter(this);
    connect(&state_, &AppState::batchRedactionProgressChanged, this, &EditorToastView::refresh);
    connect(&state_, &AppState::lastErrorMessageChanged, this, &EditorToastView::refresh);
    connect(&state_, &AppState::statusBannerChanged, this, &EditorToastView::refresh);
    // The explicit hide is needed because refresh() returns early when there is no toast yet, and
    // the card would otherwise appear together with its region.
    hide();
    refresh();
}

EditorToastView::~EditorToastView() = default;

// The order of the tests is the priority: progress covers an error, and an error covers a status.
// A covered message stays in the state and appears once those above it are cleared.
std::optional<EditorToastView::Toast> EditorToastView::currentToast() const {
    if (const auto& progress = state_.batchRedactionProgress()) return Toast{Kind::progress, *progress};
    if (const auto& error = state_.lastErrorMessage()) return Toast{Kind::error, *error};
    if (const auto& status = state_.statusBanner()) return Toast{Kind::status, *status};
    return std::nullopt;
}

QAbstractButton* EditorToastView::closeButton() const {
    return close_;
}

QStringList EditorToastView::messageLines() const {
    return message_->lines();
}

void EditorToastView::refresh() {
    const std::optional<Toast> toast = currentToast();
    // A signal that leaves the visible toast the same changes nothing: neither the running
    // dismissal nor the entrance starts over.
    if (toast == shown_) return;
    // True only when going from no toast to one. A toast that replaces another changes in place,
    // without a new entrance.
    const bool arriving = !shown_ && toast;
    shown_ = toast;
    // Keyed by the toast: any change ends the old dismissal.
    dismissal_.reset();
    if (!toast) {
        hide();
        return;
    }
    spinner_->setVisible(toast->kind == Kind::progress);
    symbol_->setVisible(toast->kind != Kind::progress);
    close_->setVisible(toast->kind != Kind::progress);
    if (toast->kind != Kind::progress) {
        const bool error = toast->kind == Kind::error;
        const QString name =
            error ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill");
        const QColor tint = semanticColor(error ? SemanticColor::Red : SemanticColor::Green, palette());
        const qreal ratio = devicePixelRatioF();
        // The symbol is rendered in device pixels and then tagged with the ratio: at 1.5 it is 24
        // pixels across and still fills the 16 unit label.
        QPixmap pixmap =
            QPixmap::fromImage(IconProvider::image(name, static_cast<int>(std::ceil(16 * ratio)), tint));
        pixmap.setDevicePixelRatio(ratio);
        symbol_->setPixmap(pixmap);
        symbol_->setProperty("symbol", name);
    }
    message_->setText(toast->text);
    setAccessibleName(toast->text);
    // New contents: measure afresh (placing alone keeps the measures, see place()).
    layout_->invalidate();
    if (toast->kind == Kind::status) {
        const QString text = toast->text;
        // The text is compared again on expiry so that a different banner set meanwhile is not
        // cleared. A status covered by an error loses its timer and gets the full duration again
        // when it reappears.
        dismissal_ = state_.clock().singleShot(kStatusDuration, [this, text] {
            const auto& banner = state_.statusBanner();
            if (banner && *banner == text) state_.setStatusBanner(std::nullopt);
        });
    }
    place();
    show();
    raise();
    if (arriving) {
        // Starting an animation that is already running has no effect, so it is stopped first.
        // Progress goes to 0 before the start, so the card does not flash at its final place.
        entrance_->stop();
        static_cast<ToastEffect*>(graphicsEffect())->setProgress(0);
        entrance_->start();
    }
}

void EditorToastView::finishAnimations() {
    // Jumping to the end delivers the final value to the effect and finishes the animation; merely
    // stopping it would leave the card partly faded and too low.
    if (entrance_->state() == QAbstractAnimation::Running) entrance_->setCurrentTime(entrance_->duration());
}

double EditorToastView::entranceProgress() const {
    return static_cast<const ToastEffect*>(graphicsEffect())->progress();
}

// Ends the toast's link to the state for good: later signals no longer reach refresh(). With
// shown_ cleared, closeToast() does nothing either.
void EditorToastView::retire() {
    disconnect(&state_, nullptr, this, nullptr);
    dismissal_.reset();
    shown_.reset();
    hide();
}

// Clears only the value behind the visible toast and leaves hiding to refresh(). Progress has no
// branch here, and its close button is hidden.
void EditorToastView::closeToast() {
    if (!shown_) return;
    if (shown_->kind == Kind::error)
        state_.setLastErrorMessage(std::nullopt);
    else if (shown_->kind == Kind::status)
        state_.setStatusBanner(std::nullopt);
}

QSize EditorToastView::sizeHint() const {
    const QMargins margins = layout_->contentsMargins();
    const int available = std::min(
        kMaximumCardWidth, parentWidget() ? parentWidget()->width() - 2 * kSideMargin : kMaximumCardWidth);
    const int natural = layout_->sizeHint().width();
    // The floor keeps room for the margins and 40 for the contents, 14 + 8 + 40 = 62. A region 80
    // wide would leave 32, so the card takes 62 and enters the side margins.
    const int width = std::max(std::min(natural, available), margins.left() + margins.right() + 40);
    const int height = std::max(kMinimumHeight, layout_->hasHeightForWidth() ? layout_->heightForWidth(width)
                                                                             : layout_->sizeHint().height());
    return {width, height};
}

void EditorToastView::place() {
    QWidget* region = parentWidget();
    if (!region) return;
    // No invalidation here: a layout that activates asks its parent for a
    // new layout, whose request lands here again, and the window would lay
    // itself out for ever while the toast is shown.
    const QSize size = sizeHint();
    // Centres the card and keeps its lower edge bottomInset_ above the region's. For a region of
    // 800 × 600, an inset of 20 and a card of 300 × 38, the corner is (250, 542).
    setGeometry((region->width() - size.width()) / 2, region->height() - bottomInset_ - size.height(),
                size.width(), size.height());
}

bool EditorToastView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // A new child is stacked above its siblings, so a visible toast has to be raised again to stay
    // on top.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible()) raise();
    return QWidget::eventFilter(watched, event);
}

void EditorToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half unit inset keeps the 1 wide outline inside the widget. At the minimum height of 38
    // the corner radius of 19 makes the card a capsule; taller cards keep the same corners.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, kCornerRadius, kCornerRadius);
    QColor material = semanticColor(SemanticColor::WindowBackground, palette());
    material.setAlphaF(0.96);
    painter.fillPath(shape, material);
    painter.setPen(QPen(withOpacity(palette().color(QPalette::WindowText), 0.12), 1));
    painter.drawPath(shape);
}

}  // namespace veltrana
