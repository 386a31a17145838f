/*
 * Shows the step canvas as a stack of layers and passes painting, pointer events and accessibility
 * queries on to them. The layers are kept bottom first: painting and content changes run forwards,
 * presses and hover run backwards, so the topmost layer answers first. The layer that takes a
 * press becomes grabber_ and gets the moves until the release or loseMouse() ends its hold.
 * StageImageLayer, added by the constructor as the lowest layer, draws the content's display image
 * when it fits and otherwise makes and keeps its own. StageHost surrounds the stage and paints its
 * shadow.
 */
#include "UI/Canvas/StepCanvasStage.h"

#include "UI/Canvas/StageAccessibility.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/SemanticColors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace veltrana {

namespace {

constexpr double kImageCornerRadius = StageImageLayer::kCornerRadius;

// Whether the display image `display` is the one for `image` at `device` pixels.
bool displayFits(const DisplayImage& display, const QImage& image, QSize device) {
    // A QImage gets a new cache key when its pixels are modified, so an equal key means the
    // display image was made from these very pixels.
    if (display.image.isNull() || display.sourceKey != image.cacheKey()) return false;
    // Rejects a display image made for another stage size or pixel ratio.
    return display.rounded == displayImageIsScaled(image.size(), device) &&
           display.image.size() == displayImageSize(image.size(), device);
}

}  // namespace

// ---- StageImageLayer

QSize StageImageLayer::deviceSize(const QSizeF& stageSize, double devicePixelRatio) {
    // For example, 400.5 points at ratio 1.5 are 600.75 pixels, rounded to 601.
    return QSize(qRound(stageSize.width() * devicePixelRatio), qRound(stageSize.height() * devicePixelRatio));
}

// No value asks setContent() to repaint the whole stage, an empty rectangle asks for nothing.
// Comparing cache keys avoids comparing pixels.
std::optional<QRectF> StageImageLayer::contentDamage(const StageContent& previous,
                                                     const StageContent& current) {
    if (previous.image.cacheKey() != current.image.cacheKey() || previous.stageSize != current.stageSize ||
        previous.isShowingThumbnail != current.isShowingThumbnail ||
        previous.display.image.cacheKey() != current.display.image.cacheKey())
        return std::nullopt;
    return QRectF();
}

void StageImageLayer::contentChanged(const StageContent& previous, const StageContent& current) {
    // The old image's display image is of no further use.
    if (previous.image.cacheKey() != current.image.cacheKey()) {
        // The key and size must be cleared together with the image. Otherwise, if the former image
        // came back, displayFor() would match them and return the emptied own_.
        sourceKey_ = 0;
        own_ = DisplayImage();
        madeSize_ = QSize();
    }
}

// The result refers either to the content or to own_, so it is valid only until one of them
// changes; paint() uses it within a single call.
const DisplayImage& StageImageLayer::displayFor(const StageContent& content, double devicePixelRatio) {
    const QSize device = deviceSize(content.stageSize, devicePixelRatio);
    if (displayFits(content.display, content.image, device)) return content.display;
    const QSize size = displayImageSize(content.image.size(), device);
    // The wanted size is remembered, not the size of own_, so a null result isn't made again at
    // each paint.
    if (sourceKey_ != content.image.cacheKey() || madeSize_ != size) {
        own_ = makeDisplayImage(content.image, device, kImageCornerRadius * devicePixelRatio);
        sourceKey_ = content.image.cacheKey();
        madeSize_ = size;
        ++made_;
    }
    return own_;
}

void StageImageLayer::paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                            const QPalette& palette) {
    if (content.image.isNull() || content.stageSize.isEmpty()) return;
    const QRectF full(QPointF(0, 0), content.stageSize);
    const QRectF target = exposed & full;
    if (target.isEmpty()) return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const DisplayImage& display = displayFor(content, ratio);
    if (display.image.isNull()) return;

    // The corner squares, where the rounded outline cuts the image.
    const QRectF inner =
        full.adjusted(kImageCornerRadius, kImageCornerRadius, -kImageCornerRadius, -kImageCornerRadius);
    // A rectangle that avoids all four corner squares must fit in the full-width middle band or
    // the full-height middle column. The scaled branch then needs no rounded clip.
    const bool touchesCorner = !(QRectF(full.left(), inner.top(), full.width(), inner.height()).contains(target) ||
                                 QRectF(inner.left(), full.top(), inner.width(), full.height()).contains(target));

    painter.save();
    if (display.rounded) {
        // The stage's device pixels: copied 1:1 (the stage's widget is its
        // size rounded, as is the image's). An opaque image replaces what is
        // beneath it but in the corner squares, which blend their cut edges.
        const QRectF drawn = exposed & QRectF(QPointF(0, 0), QSizeF(display.image.size()) / ratio);
        // The extent comes from the pixels, not from stageSize: 400.4 points at ratio 2 give 801
        // pixels, so 400.5 points, and squeezing them into 400.4 would resample the image.
        const double w = display.image.width() / ratio;
        const double h = display.image.height() / ratio;
        const double r = kImageCornerRadius;
        // The three bands and four corners tile the image without overlap, so no translucent pixel
        // is blended twice.
        const QRectF bands[] = {QRectF(0, r, w, h - 2 * r), QRectF(r, 0, w - 2 * r, r), QRectF(r, h - r, w - 2 * r, r)};
        const QRectF corners[] = {QRectF(0, 0, r, r), QRectF(w - r, 0, r, r), QRectF(0, h - r, r, r),
                                  QRectF(w - r, h - r, r, r)};
        const auto copy = [&](const QRectF& piece, QPainter::CompositionMode mode) {
            const QRectF part = drawn & piece;
            if (part.isEmpty()) return;
            painter.setCompositionMode(mode);
            painter.drawImage(part, display.image,
                              QRectF(part.topLeft() * ratio, part.size() * ratio));
        };
        const QPainter::CompositionMode bandMode =
            display.opaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver;
        for (const QRectF& band : bands) copy(band, bandMode);
        for (const QRectF& corner : corners) copy(corner, QPainter::CompositionMode_SourceOver);
    } else {
        // Image pixels per stage point, used to find the part of the image that belongs to the
        // exposed part of the stage.
        const double sx = display.image.width() / full.width();
        const double sy = display.image.height() / full.height();
        const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
        if (touchesCorner) {
            QPainterPath corners;
            corners.addRoundedRect(full, kImageCornerRadius, kImageCornerRadius);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipPath(corners, Qt::IntersectClip);
        }
        // An opaque image needs nothing of what is beneath it (the clip still
        // blends the rounded edge).
        if (display.opaque) painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Smoothing is needed only when image and device pixels differ. An image of 800 pixels
        // over 400 points gives 2, which at ratio 2 is pixel for pixel.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              !(qFuzzyCompare(sx, ratio) && qFuzzyCompare(sy, ratio)));
        painter.drawImage(target, display.image, source);
    }
    // Drops the clip and the composition mode, which must not affect the outline or the layers
    // painted after this one.
    painter.restore();

    // A faint outline along the inside of the rounded edge, where exposed:
    // its straight sides are one-pixel bands, only its corners are stroked.
    if (inner.contains(target)) return;
    const QColor outline = withOpacity(semanticColor(SemanticColor::Primary, palette), 0.1);
    const double r = kImageCornerRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The bands stop one radius before the corners, so the translucent colour isn't laid twice
    // where they meet the arcs.
    for (const QRectF& side : {QRectF(r, 0, full.width() - 2 * r, 1), QRectF(r, full.height() - 1, full.width() - 2 * r, 1),
                               QRectF(0, r, 1, full.height() - 2 * r), QRectF(full.width() - 1, r, 1, full.height() - 2 * r)}) {
        if (side.intersects(target)) painter.fillRect(side, outline);
    }
    QPen pen(outline, 1);
    // A flat cap ends the arc where the side band begins; a longer cap would darken the seam.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The one-point line is centred half a point inside the edge, hence the radius r - 0.5 and the
    // boxes that start at 0.5.
    const double d = 2 * (r - 0.5);
    // Each corner's quarter arc, from the end of one side to the start of the next.
    const struct {
        QRectF corner;
        QRectF arc;
        // Degrees run counter-clockwise from three o'clock, so 90 to 180 is the top left quarter.
        double start;
    } arcs[] = {{QRectF(0, 0, r, r), QRectF(0.5, 0.5, d, d), 90},
                {QRectF(full.width() - r, 0, r, r), QRectF(full.width() - 0.5 - d, 0.5, d, d), 0},
                {QRectF(0, full.height() - r, r, r), QRectF(0.5, full.height() - 0.5 - d, d, d), 180},
                {QRectF(full.width() - r, full.height() - r, r, r),
                 QRectF(full.width() - 0.5 - d, full.height() - 0.5 - d, d, d), 270}};
    for (const auto& corner : arcs) {
        if (!corner.corner.intersects(target)) continue;
        QPainterPath arc;
        arc.arcMoveTo(corner.arc, corner.start);
        arc.arcTo(corner.arc, corner.start, 90);
        painter.drawPath(arc);
    }
    painter.restore();
}

// ---- StepCanvasStage

StepCanvasStage::StepCanvasStage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StepCanvasStage"));
    markFocusHome(this, FocusHome::stage);
    // A Tab stop, and a click gives it the focus: the canvas's keys act on
    // its selection while it has it.
    setFocusPolicy(Qt::StrongFocus);
    // The focus comes here when the control that had it goes: the ring
    // shows where it is.
    setFocusRingShape(this, FocusRingShape::rounded(kImageCornerRadius));
    // The rounded corners let the parent show through, so Qt must still paint what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Without tracking, moves arrive only while a button is down, and the layers' hover would not
    // follow the pointer.
    setMouseTracking(true);
    installStageAccessibility();
    auto image = std::make_unique<StageImageLayer>();
    // A plain pointer to a layer that layers_ owns; it has to be taken before the move empties
    // `image`.
    imageLayer_ = image.get();
    layers_.push_back(std::move(image));
}

StepCanvasStage::~StepCanvasStage() {
    // The element objects have no QObject, so Qt doesn't remove them along with the widget.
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
        // An id can remain here after Qt has dropped its interface; it is then forgotten and a new
        // object registered.
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second)) return known;
        accessibleIDs_.erase(found);
    }
    // The key isn't checked against the current elements: an object made for an absent one reports
    // itself as invalid.
    QAccessibleInterface* made = makeStageElementAccessible(this, key);
    accessibleIDs_[key] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void StepCanvasStage::accessibleElementsChanged() {
    std::vector<QString> present;
    for (const StageAccessibleElement& element : accessibleElements()) present.push_back(element.key);
    // Keys are compared in order, so a reordering counts as a change. An element that only moved
    // or changed its name doesn't, as its object reads those live.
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
    // The old content is kept until all layers have compared it with the new. content_ is replaced
    // first, so a layer that asks the stage already sees the new one.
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
    // A second pass, so each layer has named its damage while its own state still matched the old
    // content.
    for (const auto& layer : layers_) layer->contentChanged(previous, content_);
    if (whole) {
        update();
    } else if (!damage.isEmpty()) {
        // The extra point beyond the outward rounding takes in antialiased edges.
        update(damage.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
    accessibleElementsChanged();
}

void StepCanvasStage::addLayer(std::unique_ptr<StageLayer> layer) {
    // The last layer added is painted on top and is asked first about presses.
    layers_.push_back(std::move(layer));
    update();
}

void StepCanvasStage::loseMouse() {
    // Cleared before the call, so a pointerLost() that leads back here finds no grabber and the
    // layer is told once.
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
        // A different layer still holding an earlier press is told of its loss; the same layer
        // simply keeps its hold.
        if (grabber_ != layer) loseMouse();
        // Qt sends this event in place of the second press, so the layer that takes it must also
        // get the release that follows.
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
        // The first layer to return true ends the search, and those beneath don't hear of the
        // press.
        if (layer->pointerPress(at)) {
            // A layer may lose the press inside its own press handling.
            grabber_ = layer;
            break;
        }
    }
}

void StepCanvasStage::mouseMoveEvent(QMouseEvent* event) {
    // During a grabbed drag the hover stays as it was. A move without the left button goes to
    // hover even if grabber_ is still set.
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
    // Given up before the call: if the release action hides the stage or opens a modal window, the
    // layer isn't also told that it lost the pointer.
    StageLayer* grabber = std::exchange(grabber_, nullptr);
    if (grabber) grabber->pointerRelease(event->position());
    dispatchHover(event->position());
}

void StepCanvasStage::dispatchHover(std::optional<QPointF> at) {
    bool taken = false;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        // Layers below the one that took the pointer are still called, with no position, so that
        // they clear their hover.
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
            // No more moves arrive after leaving, so the layers must clear their hover now.
            dispatchHover(std::nullopt);
            emit hoverChanged(false);
            break;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
            // Once the stage is hidden or its window is inactive or blocked, the release may never
            // arrive, so the drag ends as lost.
            loseMouse();
            break;
        default:
            break;
    }
    // The cases above only add to the normal handling: this call is what delivers the mouse and
    // paint events to their handlers.
    return QWidget::event(event);
}

void StepCanvasStage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // This is the bounding rectangle of the exposed region, so two distant changes can make the
    // layers paint the space between them too.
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
    // Updates farther than 40 points from the stage skip the shadow, so a shadow with a longer
    // reach needs a larger margin here.
    const QRect around = stage_->geometry().adjusted(-40, -40, 40, 40);
    if (!event->rect().intersects(around)) return;
    QPainter painter(this);
    const DisplayImage& display = stage_->content().display;
    // True only for a ready, opaque display image that isn't shown as a thumbnail. When the
    // content brings none, this is false even if the image layer has made its own.
    const bool opaque = !display.image.isNull() && display.opaque && !stage_->content().isShowingThumbnail;
    shadow_.paint(painter, QRectF(stage_->geometry()), opaque);
}

}  // namespace veltrana
