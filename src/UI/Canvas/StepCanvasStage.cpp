#include "UI/Canvas/StepCanvasStage.h"

#include "UI/Canvas/StageAccessibility.h"
#include "UI/Common/FocusKeeper.h"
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
    if (previous.image.cacheKey() != current.image.cacheKey()) {
        // The old image's conversions are of no further use.
        sourceKey_ = 0;
        converted_ = QPixmap();
        scaled_ = QPixmap();
        scaledDeviceSize_ = QSize();
    }
}

const QPixmap& StageImageLayer::pixmapFor(const StageContent& content, double devicePixelRatio,
                                          bool& rounded) {
    if (sourceKey_ != content.image.cacheKey()) {
        sourceKey_ = content.image.cacheKey();
        converted_ = QPixmap();
        scaled_ = QPixmap();
        scaledDeviceSize_ = QSize();
    }
    const QSize device(qRound(content.stageSize.width() * devicePixelRatio),
                       qRound(content.stageSize.height() * devicePixelRatio));
    const QSize source = content.image.size();
    if (device.isEmpty() || device.width() >= source.width() || device.height() >= source.height()) {
        if (converted_.isNull()) {
            converted_ = QPixmap::fromImage(content.image);
            converted_.setDevicePixelRatio(1);
            ++conversions_;
        }
        rounded = false;
        return converted_;
    }
    if (scaledDeviceSize_ != device) {
        // Scaled straight from the image, the corners cut once.
        const QImage scaled = content.image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage cut(device, QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::transparent);
        {
            QPainter painter(&cut);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath corners;
            const double radius = kImageCornerRadius * devicePixelRatio;
            corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(device)), radius, radius);
            painter.setClipPath(corners);
            painter.drawImage(QPoint(0, 0), scaled);
        }
        scaled_ = QPixmap::fromImage(std::move(cut));
        scaled_.setDevicePixelRatio(1);
        scaledDeviceSize_ = device;
        ++downscales_;
    }
    rounded = true;
    return scaled_;
}

void StageImageLayer::paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                            const QPalette& palette) {
    if (content.image.isNull() || content.stageSize.isEmpty()) return;
    const QRectF full(QPointF(0, 0), content.stageSize);
    const QRectF target = exposed & full;
    if (target.isEmpty()) return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    bool rounded = false;
    const QPixmap& pixmap = pixmapFor(content, ratio, rounded);

    painter.save();
    const double sx = pixmap.width() / full.width();
    const double sy = pixmap.height() / full.height();
    const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
    const bool exact = qFuzzyCompare(sx, ratio) && qFuzzyCompare(sy, ratio);
    if (!rounded) {
        QPainterPath corners;
        corners.addRoundedRect(full, kImageCornerRadius, kImageCornerRadius);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipPath(corners, Qt::IntersectClip);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    painter.drawPixmap(target, pixmap, source);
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
    markFocusHome(this, FocusHome::stage);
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
        if (!layer->pointerDoubleClick(at)) continue;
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
        if (layer->pointerPress(at)) {
            // A layer may lose the press inside its own press handling.
            grabber_ = layer;
            break;
        }
    }
}

void StepCanvasStage::mouseMoveEvent(QMouseEvent* event) {
    if (grabber_ && (event->buttons() & Qt::LeftButton)) {
        grabber_->pointerMove(event->position());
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
    if (grabber) grabber->pointerRelease(event->position());
    dispatchHover(event->position());
}

void StepCanvasStage::dispatchHover(std::optional<QPointF> at) {
    bool taken = false;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        const bool over = (*it)->hover(taken ? std::nullopt : at);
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
