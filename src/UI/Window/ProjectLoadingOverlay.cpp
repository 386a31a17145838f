#include "UI/Window/ProjectLoadingOverlay.h"

#include "App/AppState.h"
#include "PrivacyEngine/ImageFilters.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QBackingStore>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// Room around the card for its shadow (24 blur, 10 down).
constexpr int kShadowSide = 24;
constexpr int kShadowTop = 14;
constexpr int kShadowBottom = 34;

// The card: rounded, on the control background, outlined, with a soft shadow
// drawn in the margins around it.
class OverlayCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect()).adjusted(kShadowSide + 0.5, kShadowTop + 0.5, -kShadowSide - 0.5,
                                                    -kShadowBottom - 0.5);
        shadow_.paint(painter, card);
        QPainterPath shape;
        shape.addRoundedRect(card, 16, 16);
        painter.fillPath(shape, semanticColor(SemanticColor::ControlBackground, palette()));
        painter.setPen(QPen(withOpacity(palette().color(QPalette::WindowText), 0.1), 1));
        painter.drawPath(shape);
    }

private:
    // Black at a quarter, spread over 24 px, 10 px down.
    SoftShadow shadow_{16, 16, QPointF(0, 10), 0.25};
};

// The material's blur, and how much smaller the copy it is made on is. At
// this radius the blur of the reduced copy drawn scaled up looks the same as
// the blur of the full window, at a thirty-sixth of the pixels.
constexpr double kBlurRadius = 12.0;
constexpr int kReduction = 6;
constexpr double kDimmerOpacity = 0.82;

QImage blurredReducedCopy(const QImage& image) {
    if (image.isNull()) return {};
    const QSize reducedSize(std::max(1, (image.width() + kReduction - 1) / kReduction),
                            std::max(1, (image.height() + kReduction - 1) / kReduction));
    const QImage reduced = ImageFilters::toWorkingFormat(
        image.scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (reduced.isNull()) return {};
    return ImageFilters::gaussianBlur(reduced, reduced.rect(), kBlurRadius / kReduction);
}

// The window as it is on screen: a copy of its backing store's pixels when
// that is a raster image (nothing is drawn again, which at 4K costs more than
// a frame), else the window drawn anew. Null while it is not on screen.
QImage windowPixels(QWidget* window) {
    if (!window->isVisible()) return {};
    const QWindow* handle = window->windowHandle();
    if (QBackingStore* store = window->backingStore(); store && handle && handle->isExposed()) {
        const QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) {
            const auto* image = static_cast<const QImage*>(device);
            const qreal ratio = window->devicePixelRatioF();
            const QRect area(QPoint(0, 0), (QSizeF(window->size()) * ratio).toSize());
            if (!image->isNull() && image->rect().contains(area)) {
                QImage pixels = image->copy(area);
                pixels.setDevicePixelRatio(ratio);
                return pixels;
            }
        }
    }
    return window->grab().toImage();
}

// The spinner on its tinted disc.
class SpinnerDisc final : public QWidget {
public:
    explicit SpinnerDisc(QWidget* parent) : QWidget(parent) {
        setFixedSize(56, 56);
        auto* spinner = new BusyIndicator(22, this);
        spinner->setTint(SemanticColor::Accent);
        spinner->move((56 - 22) / 2, (56 - 22) / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(semanticColor(SemanticColor::Accent, palette()), 0.14));
        painter.drawEllipse(rect());
    }
};

}  // namespace

ProjectLoadingOverlay::ProjectLoadingOverlay(AppState& state, QWidget* window)
    : QWidget(window), state_(state), window_(window) {
    setObjectName(QStringLiteral("projectLoadingOverlay"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    card_ = new OverlayCard(this);
    card_->setObjectName(QStringLiteral("projectLoadingCard"));
    auto* layout = new QVBoxLayout(card_);
    layout->setContentsMargins(kShadowSide + 30, kShadowTop + 24, kShadowSide + 30, kShadowBottom + 24);
    layout->setSpacing(16);
    layout->addWidget(new SpinnerDisc(card_), 0, Qt::AlignHCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(5);
    headline_ = new QLabel(card_);
    headline_->setObjectName(QStringLiteral("projectLoadingHeadline"));
    headline_->setTextFormat(Qt::PlainText);
    headline_->setAlignment(Qt::AlignCenter);
    headline_->setFont(textStyle(headline_->font(), 15, QFont::Bold));
    detail_ = new QLabel(card_);
    detail_->setObjectName(QStringLiteral("projectLoadingDetail"));
    detail_->setTextFormat(Qt::PlainText);
    detail_->setAlignment(Qt::AlignCenter);
    detail_->setWordWrap(true);
    detail_->setMaximumWidth(420);
    detail_->setFont(textStyle(detail_->font(), 11));
    QPalette secondary = detail_->palette();
    secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, palette()));
    detail_->setPalette(secondary);
    texts->addWidget(headline_);
    texts->addWidget(detail_);
    layout->addLayout(texts);

    bar_ = new QProgressBar(card_);
    bar_->setObjectName(QStringLiteral("projectLoadingBar"));
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    bar_->setFixedSize(240, 6);
    bar_->setAccessibleName(uiText("载入进度"));
    layout->addWidget(bar_, 0, Qt::AlignHCenter);

    // The overlay draws its own fade (the card through its own effect): an
    // effect over the whole overlay would render the window's size off screen
    // on every frame and let the window show through it while it comes.
    cardOpacity_ = new QGraphicsOpacityEffect(card_);
    cardOpacity_->setOpacity(0);
    card_->setGraphicsEffect(cardOpacity_);
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(kFadeMilliseconds);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setShown(value.toDouble()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        // The window as it was is needed only while the overlay comes.
        snapshot_ = QImage();
        if (!state_.isLoadingProject()) {
            hide();
            blurred_ = QImage();
            material_ = QImage();
        }
    });

    window_->installEventFilter(this);
    connect(&state_, &AppState::isLoadingProjectChanged, this, &ProjectLoadingOverlay::followFlag);
    connect(&state_, &AppState::projectLoadingTitleChanged, this, &ProjectLoadingOverlay::refreshTexts);
    connect(&state_, &AppState::projectLoadingDetailChanged, this, &ProjectLoadingOverlay::refreshTexts);
    connect(&state_, &AppState::projectLoadingProgressChanged, this, &ProjectLoadingOverlay::refreshTexts);
    hide();
    refreshTexts();
    followFlag();
}

double ProjectLoadingOverlay::barValue(double progress) {
    if (!std::isfinite(progress)) return 0.05;
    return std::min(std::max(progress, 0.05), 1.0);
}

QString ProjectLoadingOverlay::headline() const {
    return headline_->text();
}

QString ProjectLoadingOverlay::detail() const {
    return detail_->text();
}

int ProjectLoadingOverlay::barPosition() const {
    return bar_->value();
}

void ProjectLoadingOverlay::refreshTexts() {
    const QString title = state_.projectLoadingTitle();
    const QString detail = state_.projectLoadingDetail();
    headline_->setText(title.isEmpty() ? uiText("正在载入工程…") : title);
    detail_->setText(detail.isEmpty() ? uiText("正在解码步骤与缩略图…") : detail);
    bar_->setValue(static_cast<int>(std::lround(barValue(state_.projectLoadingProgress()) * 1000)));
    setAccessibleName(headline_->text());
    card_->adjustSize();
    card_->move((width() - card_->width()) / 2,
                (height() - card_->height() - kShadowTop + kShadowBottom) / 2);
}

void ProjectLoadingOverlay::followFlag() {
    const bool loading = state_.isLoadingProject();
    fade_->stop();
    if (loading) {
        if (!isVisible()) {
            // The window as it is now, before anything of the new project is
            // drawn: drawn as it is under the coming material, so nothing
            // behind the overlay shows through it, and reduced and blurred
            // for the material itself.
            const bool windowShows = window_->isVisible();
            snapshot_ = windowShows ? windowPixels(window_) : QImage();
            blurred_ = blurredReducedCopy(snapshot_);
            material_ = QImage();
            fadingOut_ = false;
            // A window not on screen yet has nothing to fade from: it shows
            // with the overlay in place.
            setShown(windowShows ? 0.0 : 1.0);
            setGeometry(window_->rect());
            refreshTexts();
            show();
            raise();
            setFocus(Qt::OtherFocusReason);
        }
        fadingOut_ = false;
        fade_->setStartValue(shown_);
        fade_->setEndValue(1.0);
    } else {
        if (!isVisible()) return;
        // Now the window is to be seen again through the fading material.
        fadingOut_ = true;
        snapshot_ = QImage();
        fade_->setStartValue(shown_);
        fade_->setEndValue(0.0);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, coversWindow());
    fade_->start();
}

void ProjectLoadingOverlay::setShown(double shown) {
    shown_ = shown;
    cardOpacity_->setOpacity(shown);
    setAttribute(Qt::WA_OpaquePaintEvent, coversWindow());
    update();
}

bool ProjectLoadingOverlay::coversWindow() const {
    if (fadingOut_) return false;
    return !snapshot_.isNull() || shown_ >= 1.0;
}

bool ProjectLoadingOverlay::focusNextPrevChild(bool next) {
    // Tab does not lead to the widgets under the overlay.
    if (isVisible()) return true;
    return QWidget::focusNextPrevChild(next);
}

void ProjectLoadingOverlay::keyPressEvent(QKeyEvent* event) {
    // Taken here: nothing typed reaches the window behind.
    event->accept();
}

void ProjectLoadingOverlay::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

bool ProjectLoadingOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(window_->rect());
        refreshTexts();
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectLoadingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!snapshot_.isNull() && !fadingOut_ && shown_ < 1.0) painter.drawImage(QPoint(0, 0), snapshot_);
    painter.setOpacity(shown_);
    const QColor dimmer = semanticColor(SemanticColor::WindowBackground, palette());
    if (blurred_.isNull()) {
        // Nothing to blur (the window was not on screen): the plain material.
        painter.fillRect(rect(), dimmer);
        return;
    }
    if (material_.isNull() || materialDimmer_ != dimmer) {
        // The dimmer laid over the blurred copy once, at its reduced size.
        QImage material = blurred_;
        ImageFilters::compositeColourOver(material, dimmer.redF(), dimmer.greenF(), dimmer.blueF(),
                                          kDimmerOpacity);
        material_ = material.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        materialDimmer_ = dimmer;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), material_);
}

void ProjectLoadingOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ProjectLoadingOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void ProjectLoadingOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void ProjectLoadingOverlay::wheelEvent(QWheelEvent* event) {
    event->accept();
}

}  // namespace veltrana
