/*
 * Shows a project's preview picture, with a spinner while it is awaited and a placeholder when
 * there is none. What is painted follows from phase(), which is worked out from the URL, the
 * picture and the failure flag instead of being stored. Requests carry the generation current at
 * their start, and applyResult() drops those that reload() has since overtaken. Code that changes
 * one of these fields must call refreshSpinner() and update() afterwards.
 */
#include "UI/Library/AsyncProjectThumbnailView.h"

#include "App/ContextContinuation.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Library/ProjectThumbnailLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace veltrana {

AsyncProjectThumbnailView::AsyncProjectThumbnailView(std::optional<QString> url,
                                                     std::shared_ptr<ProjectThumbnailLoader> loader,
                                                     QWidget* parent)
    : QWidget(parent), url_(std::move(url)), loader_(std::move(loader)) {
    setObjectName(QStringLiteral("project-thumbnail"));
    setFixedSize(kWidth, kHeight);
    // Clicks and hovering go to the widget underneath, so the preview does not block its row.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    spinner_ = makeBusyIndicatorTurn(this, [this](double turn) {
        spinnerTurn_ = turn;
        update();
    });
}

AsyncProjectThumbnailView::~AsyncProjectThumbnailView() = default;

void AsyncProjectThumbnailView::setURL(std::optional<QString> url) {
    // An equal URL keeps the picture and any running decode; reload() is the way to force a new
    // one.
    if (url == url_) return;
    reload(std::move(url));
}

void AsyncProjectThumbnailView::reload(std::optional<QString> url) {
    url_ = std::move(url);
    ++generation_;
    thumbnail_ = QImage();
    failed_ = false;
    const bool wasStarted = started_;
    // Cleared before the call below, because startLoading() returns at once while started_ is set.
    started_ = false;
    if (wasStarted) startLoading();
    refreshSpinner();
    update();
}

void AsyncProjectThumbnailView::startLoading() {
    if (started_ || !url_ || !loader_) return;
    started_ = true;
    // Copied into the continuation, so that it holds the value from the time of the request and
    // not the one current when the result arrives.
    const std::uint64_t generation = generation_;
    guarded(loader_->request(*url_)).then(this, [this, generation](std::optional<QImage> image) {
        applyResult(generation, std::move(image));
    });
    refreshSpinner();
}

void AsyncProjectThumbnailView::applyResult(std::uint64_t generation, std::optional<QImage> image) {
    // If reload() raised the generation from 0 to 1, a late result for 0 ends here, without
    // touching the new state or emitting loadingFinished().
    if (generation != generation_) return;
    if (image && !image->isNull()) {
        thumbnail_ = std::move(*image);
    } else {
        failed_ = true;
    }
    refreshSpinner();
    update();
    emit loadingFinished();
}

// A view with a URL counts as loading even before startLoading(), so a visible row shows the
// spinner from the start.
AsyncProjectThumbnailView::Phase AsyncProjectThumbnailView::phase() const {
    if (!thumbnail_.isNull()) return Phase::loaded;
    if (!url_ || failed_) return Phase::placeholder;
    return Phase::loading;
}

bool AsyncProjectThumbnailView::isSpinning() const {
    return spinner_->state() == QAbstractAnimation::Running;
}

// Can be called at any time: it compares the wanted state with the actual one, so a running turn
// is not restarted. A hidden view stops its animation and causes no needless repaints.
void AsyncProjectThumbnailView::refreshSpinner() {
    const bool spin = phase() == Phase::loading && isVisible();
    if (spin && spinner_->state() != QAbstractAnimation::Running) spinner_->start();
    if (!spin && spinner_->state() == QAbstractAnimation::Running) spinner_->stop();
}

void AsyncProjectThumbnailView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshSpinner();
}

void AsyncProjectThumbnailView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Qt has already cleared the visible flag when this event arrives, so the spinner stops here.
    refreshSpinner();
}

void AsyncProjectThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, kWidth, kHeight);
    QPainterPath clip;
    clip.addRoundedRect(frame, 6, 6);
    // Set before the switch, so all three phases get the same rounded corners.
    painter.setClipPath(clip);
    const QPalette& colours = palette();

    switch (phase()) {
        case Phase::loaded:
            // Squeezed, not cropped: the whole picture fills the frame.
            painter.drawImage(frame, thumbnail_);
            break;
        case Phase::loading: {
            painter.fillRect(frame, withOpacity(semanticColor(SemanticColor::Primary, colours), 0.06));
            const QRectF box(frame.center() - QPointF(7.5, 7.5), QSizeF(15, 15));
            paintBusyIndicator(painter, box, spinnerTurn_,
                               withOpacity(semanticColor(SemanticColor::Primary, colours), 0.5));
            break;
        }
        case Phase::placeholder: {
            const QColor secondary = semanticColor(SemanticColor::Secondary, colours);
            painter.fillRect(frame, withOpacity(secondary, 0.12));
            const qreal ratio = devicePixelRatioF();
            const int side = 18;
            // Rendered in device pixels and then tagged with the ratio: at ratio 2 the symbol has
            // 36 pixels but is drawn 18 wide, with its corner at (27, 15).
            QImage symbol = IconProvider::image(QStringLiteral("doc.richtext"), int(side * ratio), secondary);
            symbol.setDevicePixelRatio(ratio);
            painter.drawImage(QPointF(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0),
                              symbol);
            break;
        }
    }
}

}  // namespace veltrana
