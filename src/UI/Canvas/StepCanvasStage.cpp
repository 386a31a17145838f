#include "UI/Canvas/StepCanvasStage.h"

#include "UI/Canvas/StageAccessibility.h"
#include "UI/Common/SemanticColors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace veltrana {

namespace {

constexpr double kImageCornerRadius = 10;

}  // namespace

// ---- StageImageLayer

std::optional<QRectF> StageImageLayer::contentDamage(const StageContent& previous,
                                                     const StageContent& current) {
    if (previous.image.cacheKey() != current.image.cacheKey() || previous.stageSize != current.stageSize ||
        previous.isShowingThumbnail != current.isShowingThumbnail)
        return std::nullopt;
    return QRectF();
}

void StageImageLayer::contentChanged(const StageContent& previous, const StageContent& current) {
    if (previous.image.cacheKey() == current.image.cacheKey()) return;
    // The old image's conversion is of no further use; its scaled buffer is
    // kept to draw the next image of the same size into.
    sourceKey_ = 0;
    converted_ = QPixmap();
    scaledKey_ = 0;
    if (current.image.isNull()) {
        scaled_ = QPixmap();
        scaledDeviceSize_ = QSize();
    }
}

namespace {

// No pixel of the image lets anything through.
bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

}  // namespace

const QPixmap& StageImageLayer::pixmapFor(const StageContent& content, double devicePixelRatio) {
    const qint64 key = content.image.cacheKey();
    const QSize device(qRound(content.stageSize.width() * devicePixelRatio),
                       qRound(content.stageSize.height() * devicePixelRatio));
    const QSize source = content.image.size();
    if (device.isEmpty() || device.width() >= source.width() || device.height() >= source.height()) {
        if (sourceKey_ != key || converted_.isNull()) {
            converted_ = QPixmap::fromImage(content.image);
            converted_.setDevicePixelRatio(1);
            sourceKey_ = key;
            ++conversions_;
        }
        return converted_;
    }
    if (scaledKey_ == key && scaledDeviceSize_ == device) return scaled_;
    // Down to half the size, bilinear filtering misses no source pixel and
    // can draw into the buffer of the image shown before (a step switch
    // between screenshots of one size then writes no fresh memory); smaller
    // still, the image is averaged down.
    const bool gentle = device.width() * 2 >= source.width() && device.height() * 2 >= source.height();
    const bool opaque = isOpaque(content.image);
    if (!gentle) {
        scaled_ = QPixmap();
        scaled_ = QPixmap::fromImage(content.image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        if (scaledDeviceSize_ != device || scaled_.isNull() || (!opaque && !scaled_.hasAlphaChannel())) {
            scaled_ = QPixmap();
            QImage buffer(device, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            scaled_ = QPixmap::fromImage(std::move(buffer), Qt::NoFormatConversion);
        }
        QPainter painter(&scaled_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(device)), content.image);
    }
    scaled_.setDevicePixelRatio(1);
    scaledKey_ = key;
    scaledDeviceSize_ = device;
    ++downscales_;
    return scaled_;
}

void StageImageLayer::paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                            const QPalette& palette) {
    if (content.image.isNull() || content.stageSize.isEmpty()) return;
    const QRectF full(QPointF(0, 0), content.stageSize);
    const QRectF target = exposed & full;
    if (target.isEmpty()) return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap& pixmap = pixmapFor(content, ratio);

    painter.save();
    const double sx = pixmap.width() / full.width();
    const double sy = pixmap.height() / full.height();
    const bool exact = qFuzzyCompare(sx, ratio) && qFuzzyCompare(sy, ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    auto draw = [&](const QRectF& part) {
        painter.drawPixmap(part, pixmap, QRectF(part.x() * sx, part.y() * sy, part.width() * sx, part.height() * sy));
    };
    // Only the four corner squares need the rounded clip; the rest of the
    // image (a cross of three bands) is drawn without one, so a large
    // image is copied, not masked pixel by pixel.
    const double r = std::min({kImageCornerRadius, full.width() / 2, full.height() / 2});
    const QRectF bands[] = {
        QRectF(full.left(), full.top() + r, full.width(), full.height() - 2 * r),
        QRectF(full.left() + r, full.top(), full.width() - 2 * r, r),
        QRectF(full.left() + r, full.bottom() - r, full.width() - 2 * r, r),
    };
    for (const QRectF& band : bands)
        if (const QRectF part = target & band; !part.isEmpty()) draw(part);
    const QRectF corners[] = {
        QRectF(full.left(), full.top(), r, r),
        QRectF(full.right() - r, full.top(), r, r),
        QRectF(full.left(), full.bottom() - r, r, r),
        QRectF(full.right() - r, full.bottom() - r, r, r),
    };
    bool clipped = false;
    for (const QRectF& corner : corners) {
        const QRectF part = target & corner;
        if (part.isEmpty()) continue;
        if (!clipped) {
            QPainterPath rounded;
            rounded.addRoundedRect(full, kImageCornerRadius, kImageCornerRadius);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipPath(rounded, Qt::IntersectClip);
            clipped = true;
        }
        draw(part);
    }
    painter.restore();

    // A faint outline along the inside of the rounded edge, where exposed.
    const QRectF edge =
        full.adjusted(kImageCornerRadius, kImageCornerRadius, -kImageCornerRadius, -kImageCornerRadius);
    if (edge.contains(target)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette), 0.1), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(full.adjusted(0.5, 0.5, -0.5, -0.5), kImageCornerRadius - 0.5,
                            kImageCornerRadius - 0.5);
    painter.restore();
}

// ---- StepCanvasStage

StepCanvasStage::StepCanvasStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StepCanvasStage"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(true);
    installStageAccessibility();
    auto image = std::make_unique<StageImageLayer>();
    imageLayer_ = image.get();
    layers_.push_back(std::move(image));
}

StepCanvasStage::~StepCanvasStage() {
    for (const auto& [key, id] : accessibleIDs_) QAccessible::deleteAccessibleInterface(id);
}

std::vector<StageAccessibleElement> StepCanvasStage::accessibleElements() const {
    std::vector<StageAccessibleElement> elements;
    for (const auto& layer : layers_) layer->accessibleElements(content_, elements);
    return elements;
}

std::optional<StageAccessibleElement> StepCanvasStage::accessibleElement(const QString& key) const {
    for (StageAccessibleElement& element : accessibleElements())
        if (element.key == key) return std::move(element);
    return std::nullopt;
}

QAccessibleInterface* StepCanvasStage::accessibleInterface(const QString& key) {
    if (const auto found = accessibleIDs_.find(key); found != accessibleIDs_.end()) {
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second)) return known;
        accessibleIDs_.erase(found);
    }
    QAccessibleInterface* made = makeStageElementAccessible(this, key);
    accessibleIDs_[key] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void StepCanvasStage::accessibleElementsChanged() {
    std::vector<QString> present;
    for (const StageAccessibleElement& element : accessibleElements()) present.push_back(element.key);
    if (present == accessibleKeys_) return;
    accessibleKeys_ = present;
    // Elements that are gone lose their objects.
    for (auto it = accessibleIDs_.begin(); it != accessibleIDs_.end();) {
        if (std::find(present.begin(), present.end(), it->first) == present.end()) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = accessibleIDs_.erase(it);
        } else {
            ++it;
        }
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void StepCanvasStage::setContent(StageContent content) {
    StageContent previous = std::move(content_);
    content_ = std::move(content);
    // Only what the change moves is repainted (a note dragged over an
    // unchanged image repaints its old and new place).
    bool whole = false;
    QRectF damage;
    for (const auto& layer : layers_) {
        const std::optional<QRectF> part = layer->contentDamage(previous, content_);
        if (!part) {
            whole = true;
        } else if (!part->isEmpty()) {
            damage = damage.united(*part);
        }
    }
    for (const auto& layer : layers_) layer->contentChanged(previous, content_);
    if (whole) {
        update();
    } else if (!damage.isEmpty()) {
        update(damage.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
    accessibleElementsChanged();
}

void StepCanvasStage::addLayer(std::unique_ptr<StageLayer> layer) {
    layers_.push_back(std::move(layer));
    update();
}

void StepCanvasStage::loseMouse() {
    StageLayer* grabber = std::exchange(grabber_, nullptr);
    if (grabber) grabber->pointerLost();
}

void StepCanvasStage::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press whose release never came (it went elsewhere) ends first.
    loseMouse();
    dispatchPress(event->position());
}

void StepCanvasStage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF at = event->position();
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        StageLayer* layer = it->get();
        if (!layer->pointerDoubleClick(content_, at)) continue;
        if (grabber_ != layer) loseMouse();
        grabber_ = layer;
        return;
    }
    // Nobody wants the double-click: it is the second press, unless that
    // press came on its own already.
    if (!grabber_) dispatchPress(at);
}

void StepCanvasStage::dispatchPress(QPointF at) {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        StageLayer* layer = it->get();
        if (layer->pointerPress(content_, at)) {
            // A layer may lose the press inside its own press handling.
            grabber_ = layer;
            break;
        }
    }
}

void StepCanvasStage::mouseMoveEvent(QMouseEvent* event) {
    if (grabber_ && (event->buttons() & Qt::LeftButton)) {
        grabber_->pointerMove(content_, event->position());
        return;
    }
    dispatchHover(event->position());
}

void StepCanvasStage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    StageLayer* grabber = std::exchange(grabber_, nullptr);
    if (grabber) grabber->pointerRelease(content_, event->position());
    dispatchHover(event->position());
}

void StepCanvasStage::dispatchHover(std::optional<QPointF> at) {
    bool taken = false;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        const bool over = (*it)->hover(content_, taken ? std::nullopt : at);
        taken = taken || over;
    }
}

bool StepCanvasStage::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            emit hoverChanged(true);
            break;
        case QEvent::Leave:
            dispatchHover(std::nullopt);
            emit hoverChanged(false);
            break;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
            loseMouse();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void StepCanvasStage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF exposed(event->rect());
    for (const auto& layer : layers_) layer->paint(painter, content_, exposed, palette());
    ++paintCount_;
    emit painted();
}

// ---- StageHost

StageHost::StageHost(QWidget* parent)
    : QWidget(parent),
      stage_(new StepCanvasStage(this)),
      shadow_(kImageCornerRadius, 18, QPointF(0, 8), 0.15) {
    setObjectName(QStringLiteral("StepCanvasStageHost"));
    setMouseTracking(true);
}

void StageHost::paintEvent(QPaintEvent* event) {
    const QRect around = stage_->geometry().adjusted(-40, -40, 40, 40);
    if (!event->rect().intersects(around)) return;
    QPainter painter(this);
    shadow_.paint(painter, QRectF(stage_->geometry()));
}

}  // namespace veltrana
