/*
 * Draws three kinds of custom button and tracks the pointer over them, on a common base that
 * measures, wraps, elides and paints an icon and text. Mouse events pass through the subclass's
 * hitButton() to pointerAt(), which changes the hover state, calls hoverChanged() and asks for a
 * repaint. Each paintEvent() then takes its colours and opacity from the current style, enabled,
 * pressed and hover state, and hands the label to drawLabel(). The capsule puts two animated
 * progress values between state and paint, so its fill and scale move gradually. Size hints come
 * from the same label measurements as the drawing, so a change to spacing or padding has to reach
 * both.
 */
#include "UI/Common/HoverButtonStyles.h"

#include "UI/Common/Eliding.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"

#include <QEasingCurve>
#include <QEnterEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolTip>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// labelSize(), labelLines(), drawLabel() and minimumSizeHint() all count this gap between icon and
// text; if one used another value, the measured label and the drawn one would no longer match.
constexpr double kLabelSpacing = 5;
constexpr int kDefaultGlyph = 14;

QColor mix(const QColor& a, const QColor& b, double t) {
    // Premultiplied, so that fading from transparent does not pass through black.
    const double aa = a.alphaF(), ba = b.alphaF();
    // Halfway from full transparency to a colour of opacity 0.08, alpha is 0.04 and each channel
    // is c * 0.08 * 0.5 / 0.04 = c, so the hue is the target's from the first frame.
    const double alpha = aa + (ba - aa) * t;
    // Also keeps the division in channel() away from zero when both ends are transparent.
    if (alpha <= 0) return QColor(0, 0, 0, 0);
    auto channel = [&](double ca, double cb) { return (ca * aa + (cb * ba - ca * aa) * t) / alpha; };
    QColor result;
    result.setRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
                   float(channel(a.blueF(), b.blueF())), float(alpha));
    return result;
}

// The curve starts at (0, 0) implicitly. Its first control point lies on the start and its second
// at (0.58, 1), so it leaves quickly and flattens towards the end; the last point has to be (1, 1)
// for the animation to arrive at its end value.
QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

// ---- Shared -------------------------------------------------------------------

HoverButtonBody::HoverButtonBody(QWidget* parent) : QAbstractButton(parent) {
    // Without tracking, Qt sends move events only while a mouse button is held. The pointer can be
    // inside the widget's rectangle but outside a rounded hit shape, so plain moves are needed to
    // notice it crossing that edge.
    setMouseTracking(true);
    setIconSize(QSize(kDefaultGlyph, kDefaultGlyph));
    trackKeyboardFocus();
}

void HoverButtonBody::setSymbol(const QString& symbol) {
    setIcon(IconProvider::icon(symbol));
}

// The palette is read at each call and nothing is cached, so the next repaint after a palette
// change already has the new colours.
QColor HoverButtonBody::semantic(SemanticColor color) const {
    return semanticColor(color, palette());
}

QSize HoverButtonBody::labelSize() const {
    const bool hasIcon = !icon().isNull();
    const bool hasText = !text().isEmpty();
    QSizeF size;
    if (hasIcon) size = iconSize();
    if (hasText) {
        const QFontMetricsF metrics(font());
        const double width = metrics.horizontalAdvance(text());
        size.setWidth(size.width() + width + (hasIcon ? kLabelSpacing : 0));
        size.setHeight(std::max(size.height(), metrics.height()));
    }
    // Rounded up so that a fraction of a pixel does not cost the label its last bit of room: a
    // 14-pixel icon with text 40.2 wide gives 14 + 5 + 40.2 = 59.2, hence 60.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

// Depends only on the width given, the font, the text and the icon, so layout code can ask about
// widths the button does not have yet. At width 100 with padding 10 and a 14-pixel icon, the text
// gets 100 - 20 - 19 = 61 pixels. Wrapped lines are all measured against that same room, because
// the icon stays beside the whole block.
QStringList HoverButtonBody::labelLines(int width, bool* elided) const {
    const double glyph = icon().isNull() ? 0 : iconSize().width() + kLabelSpacing;
    const double room = std::max(0.0, width - 2.0 * horizontalPadding() - glyph);
    const QFontMetricsF metrics(font());
    QStringList lines;
    bool cut = false;
    if (lineLimit() <= 1) {
        cut = labelSize().width() > width - 2 * horizontalPadding();
        lines << (cut ? metrics.elidedText(text(), Qt::ElideRight, room) : text());
    } else if (metrics.horizontalAdvance(text()) <= room) {
        lines << text();
    } else {
        // Word by word where the words allow, else anywhere (as in Chinese).
        QTextLayout layout(text(), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            // The last line allowed takes the entire remaining text, not just what the layout
            // would fit on it, so that eliding sees everything left over. With a limit of 2, the
            // first pass stores a normal line and the second ends the loop here.
            if (lines.size() == lineLimit() - 1) {
                const QString rest = text().mid(line.textStart()).trimmed();
                cut = metrics.horizontalAdvance(rest) > room;
                lines << (cut ? metrics.elidedText(rest, Qt::ElideRight, room) : rest);
                break;
            }
            lines << text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    if (elided) *elided = cut;
    return lines;
}

bool HoverButtonBody::isTextElided() const {
    // An icon-only button has no text to shorten, yet labelLines() could still report a cut when
    // the icon alone is wider than the room.
    if (text().isEmpty()) return false;
    bool elided = false;
    labelLines(width(), &elided);
    return elided;
}

QString HoverButtonBody::effectiveToolTip() const {
    return elidedToolTip(text(), isTextElided(), toolTip());
}

// Expects `rect` to be as wide as the button, since the lines are worked out again from its width
// and the padding is taken off inside. The painter's pen and font are changed and not restored.
void HoverButtonBody::drawLabel(QPainter& painter, const QRectF& rect, const QColor& color) const {
    bool elided = false;
    const QStringList lines = text().isEmpty() ? QStringList() : labelLines(int(std::lround(rect.width())), &elided);
    const QFontMetricsF metrics(font());
    double textWidth = 0;
    for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const bool hasIcon = !icon().isNull();
    // The gap counts only when text follows, so a lone icon is centred by its own width.
    const double glyphWidth = hasIcon ? iconSize().width() + (lines.isEmpty() ? 0 : kLabelSpacing) : 0;
    const double room = rect.width() - 2 * horizontalPadding();
    // An elided label starts at the padding; one that fits is centred.
    const double block = lines.size() > 1 ? std::min(room, glyphWidth + textWidth) : labelSize().width();
    double x = elided ? rect.left() + horizontalPadding() : rect.center().x() - block / 2.0;
    const double middle = rect.center().y();
    if (hasIcon) {
        // The pixmap is requested at the device's pixel ratio to stay sharp: a 14-pixel glyph at
        // ratio 2 is up to 28 pixels wide, and setting the ratio on the image below brings it back
        // to 14 when drawn. The inner scope ends the tint painter before the image is changed
        // again and drawn.
        const QSize glyph = iconSize();
        const qreal ratio = painter.device()->devicePixelRatioF();
        QImage mask =
            icon().pixmap(glyph, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            // The icon is a mask: every inked pixel takes the colour.
            QPainter tint(&mask);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(mask.rect(), color);
        }
        mask.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(x, middle - glyph.height() / 2.0), mask);
        x += glyphWidth;
    }
    if (lines.isEmpty()) return;
    painter.setPen(color);
    painter.setFont(font());
    // QRectF::right() is left plus width, so the added 1 is a pixel of slack. Text that fits on
    // one line may use the space up to the edge; elided or wrapped text stops at the padding.
    const double right = rect.right() + 1 - (elided || lines.size() > 1 ? horizontalPadding() : 0);
    const double width = std::max(0.0, right - x);
    // The lines one under the other, centred as a block; each line left-aligned.
    const double lineHeight = lines.size() > 1 ? metrics.lineSpacing() : metrics.height();
    double top = middle - (lineHeight * (lines.size() - 1) + metrics.height()) / 2.0;
    for (const QString& line : lines) {
        painter.drawText(QRectF(x, top, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         line);
        top += lineHeight;
    }
}

// While the text is elided, the tooltip request is answered here and does not reach the base
// class, which would show only the caller's tooltip. Other events go to the base class first, so
// the accessible name is worked out from the state it leaves.
bool HoverButtonBody::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && isTextElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), effectiveToolTip(), this);
        return true;
    }
    const bool handled = QAbstractButton::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTipChange || type == QEvent::Polish || type == QEvent::Show) syncAccessibleName();
    return handled;
}

void HoverButtonBody::syncAccessibleName() {
    // The text names the button; without one, the tooltip does. A name the
    // caller set stays.
    if (ownAccessibleName_ && accessibleName() != ownName_) ownAccessibleName_ = false;  // set since
    // Example: the tooltip "Close" becomes the name and is remembered in ownName_. If the caller
    // then sets "Dismiss", the two differ, the flag drops and this return keeps "Dismiss" from
    // then on.
    if (!accessibleName().isEmpty() && !ownAccessibleName_) return;
    // A button with text gets an empty name on purpose: Qt's accessibility then reports the text
    // itself, and a name taken earlier from the tooltip is cleared.
    const QString name = text().isEmpty() ? toolTip() : QString();
    ownAccessibleName_ = !name.isEmpty();
    ownName_ = name;
    setAccessibleName(name);
}

void HoverButtonBody::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    pointerAt(hitButton(event->position().toPoint()));
}

void HoverButtonBody::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    pointerAt(false);
}

void HoverButtonBody::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    // While a mouse button is held, Qt keeps sending moves from outside the widget, so the
    // rectangle is tested as well as the subclass's hit shape.
    pointerAt(rect().contains(event->position().toPoint()) && hitButton(event->position().toPoint()));
}

void HoverButtonBody::pointerAt(bool inside) {
    // Only a crossing of the hit shape's edge decides, and the enabled state
    // counts as it is at that moment.
    if (inside == pointerInside_) return;
    // Recorded for a disabled button too. If it is enabled under a resting pointer, the next move
    // finds no change and returns above, so hover waits for a real crossing.
    pointerInside_ = inside;
    const bool hovered = inside && isEnabled();
    if (hovered == hovered_) return;
    hovered_ = hovered;
    // hovered_ is already updated here, which the capsule's override relies on: it reads
    // isHovered() to choose its animation target.
    hoverChanged();
    update();
    emit hoveredChanged(hovered_);
}

// ---- Icon button --------------------------------------------------------------

IconHitButtonBody::IconHitButtonBody(IconHitButtonStyle style, QWidget* parent) : HoverButtonBody(parent) {
    setButtonStyle(style);
}

// Sets the widget's fixed size and glyph size from the style, so a caller's own setIconSize() has
// to come after this call or it is overwritten. Size 26 gives a 13-pixel glyph; 25 gives 12.5,
// rounded to 13.
void IconHitButtonBody::setButtonStyle(IconHitButtonStyle style) {
    style_ = style;
    const int side = int(std::lround(style_.size));
    setFixedSize(side, side);
    const int glyph = int(std::lround(style_.size / 2));
    setIconSize(QSize(glyph, glyph));
    setFocusRingShape(this, style_.circular ? FocusRingShape::circle() : FocusRingShape::rounded(6));
    update();
}

QColor IconHitButtonBody::foregroundColor() const {
    if (!isEnabled()) return semantic(SemanticColor::Secondary);
    if (!style_.isDestructive) return semantic(SemanticColor::Primary);
    return isHovered() ? semantic(SemanticColor::Red) : semantic(SemanticColor::Secondary);
}

QColor IconHitButtonBody::fillColor() const {
    // The enabled state is tested first because a button disabled under the pointer keeps
    // isHovered() true until the pointer leaves. Pressed comes before hovered, since a button
    // pressed with the mouse is normally both.
    if (!isEnabled()) return Qt::transparent;
    const QColor base =
        style_.isDestructive ? semantic(SemanticColor::Red) : semantic(SemanticColor::Primary);
    if (isDown()) return withOpacity(base, style_.isDestructive ? 0.2 : 0.16);
    if (isHovered()) return withOpacity(base, style_.isDestructive ? 0.12 : 0.09);
    return Qt::transparent;
}

double IconHitButtonBody::contentOpacity() const {
    return isEnabled() ? 1.0 : 0.35;
}

QSize IconHitButtonBody::sizeHint() const {
    const int side = int(std::lround(style_.size));
    return QSize(side, side);
}

void IconHitButtonBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    const QRectF frame = QRectF(rect());
    const QColor fill = fillColor();
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        if (style_.circular) {
            painter.drawEllipse(frame);
        } else {
            painter.drawRoundedRect(frame, 6, 6);
        }
    }
    drawLabel(painter, frame, foregroundColor());
}

bool IconHitButtonBody::hitButton(const QPoint& pos) const {
    // The whole square, the corners outside a circle included.
    return rect().contains(pos);
}

// ---- Action button ------------------------------------------------------------

FullHitActionButtonBody::FullHitActionButtonBody(FullHitActionButtonStyle style, const QString& text,
                                                 QWidget* parent)
    : HoverButtonBody(parent) {
    // The font is set before the style, because the geometry that setButtonStyle() asks the layout
    // to refresh is measured with it.
    setFont(textStyle(font(), 12, QFont::Medium));
    setText(text);
    setButtonStyle(style);
}

void FullHitActionButtonBody::setButtonStyle(FullHitActionButtonStyle style) {
    style_ = style;
    setFocusRingShape(this, FocusRingShape::rounded(7));
    applySizePolicy();
    updateGeometry();
    update();
}

void FullHitActionButtonBody::applySizePolicy() {
    QSizePolicy policy(style_.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A full-width button's height depends on its width, as its text may wrap. The flag marks that
    // in the policy, alongside hasHeightForWidth() and heightForWidth(), which supply the answer.
    policy.setHeightForWidth(style_.fullWidth);
    setSizePolicy(policy);
}

QColor FullHitActionButtonBody::foregroundColor() const {
    if (!isEnabled()) return semantic(SemanticColor::Secondary);
    return style_.prominent ? semantic(SemanticColor::White) : semantic(SemanticColor::Primary);
}

QColor FullHitActionButtonBody::fillColor() const {
    const QColor primary = semantic(SemanticColor::Primary);
    if (!isEnabled()) return withOpacity(primary, 0.04);
    // A prominent button does not look at isDown() here; its press shows through contentOpacity().
    // Pressed while hovered, the accent ends up at 0.92 * 0.85, about 0.78.
    if (style_.prominent) return withOpacity(semantic(SemanticColor::Accent), isHovered() ? 0.92 : 1.0);
    if (isDown()) return withOpacity(primary, 0.14);
    if (isHovered()) return withOpacity(primary, 0.10);
    return withOpacity(primary, 0.05);
}

QColor FullHitActionButtonBody::borderColor() const {
    const QColor primary = semantic(SemanticColor::Primary);
    if (!isEnabled()) return withOpacity(primary, 0.08);
    if (style_.prominent) return Qt::transparent;
    return withOpacity(primary, isHovered() ? 0.18 : 0.11);
}

double FullHitActionButtonBody::contentOpacity() const {
    if (!isEnabled()) return 0.42;
    return isDown() ? 0.85 : 1.0;
}

QSize FullHitActionButtonBody::sizeHint() const {
    const QSize label = labelSize();
    // 12 is 6 pixels above and below; the 20 added to the width is horizontalPadding() on both
    // sides. A label 60 by 15 asks for 80 by 27.
    const int height = label.height() + 12;
    // Once placed, as high as its lines at the width it has.
    if (!style_.fullWidth || text().isEmpty() || !testAttribute(Qt::WA_Resized))
        return QSize(label.width() + 20, height);
    // WA_Resized marks a widget that has been given a size; before that, width() is only Qt's
    // default and would produce a meaningless line count.
    return QSize(label.width() + 20, std::max(height, heightForWidth(width())));
}

bool FullHitActionButtonBody::hasHeightForWidth() const {
    return style_.fullWidth && !text().isEmpty();
}

int FullHitActionButtonBody::heightForWidth(int width) const {
    const QSize label = labelSize();
    const int lines = text().isEmpty() ? 1 : int(labelLines(width).size());
    // A single line uses the label's height, so an icon taller than the text counts. For two lines
    // with height and spacing both 15, the result below is 15 + 15 + 12 = 42.
    if (lines <= 1) return label.height() + 12;
    const QFontMetricsF metrics(font());
    return int(std::ceil(metrics.lineSpacing() * (lines - 1) + metrics.height())) + 12;
}

void FullHitActionButtonBody::resizeEvent(QResizeEvent* event) {
    HoverButtonBody::resizeEvent(event);
    // A change in the number of lines changes the height wanted.
    const int lines = text().isEmpty() ? 1 : int(labelLines(width()).size());
    // Layouts are told only when the line count changes, not on every resize. updateGeometry()
    // makes them ask sizeHint() again, which now measures at the new width.
    if (lines != shownLines_) {
        shownLines_ = lines;
        updateGeometry();
    }
}

// Lets a layout squeeze a full-width button below its natural width, which is what makes wrapping
// and eliding possible. With a 14-pixel icon and an ellipsis 12 wide the minimum is 14 + 5 + 12 +
// 20 = 51, or the natural width if that is smaller.
QSize FullHitActionButtonBody::minimumSizeHint() const {
    const QSize natural = sizeHint();
    if (!style_.fullWidth || text().isEmpty()) return natural;
    const double glyph = icon().isNull() ? 0 : iconSize().width() + kLabelSpacing;
    const double ellipsis = QFontMetricsF(font()).horizontalAdvance(QString(QChar(0x2026)));
    return QSize(std::min(natural.width(), int(std::ceil(glyph + ellipsis)) + 20), natural.height());
}

void FullHitActionButtonBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    const QRectF frame = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor());
    painter.drawRoundedRect(frame, 7, 7);
    const QColor border = borderColor();
    if (border.alpha() > 0) {
        // A 1-pixel line inside the edge.
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the path in by half a pixel puts the whole line
        // inside the edge. The radius shrinks by the same half, from 7 to 6.5, to keep the corners
        // concentric with the fill.
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);
    }
    drawLabel(painter, frame, foregroundColor());
}

bool FullHitActionButtonBody::hitButton(const QPoint& pos) const {
    // Tests the centre of the pixel. The corner pixel (0, 0) becomes (0.5, 0.5), about 9.2 from
    // the corner arc's centre at (7, 7), beyond the radius of 7 and so not a hit.
    return roundedPath(QRectF(rect()), 7).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

// ---- Capsule tool button ------------------------------------------------------

CapsuleToolButtonBody::CapsuleToolButtonBody(CapsuleToolButtonStyle style, QWidget* parent)
    : HoverButtonBody(parent),
      hoverAnimation_(new QVariantAnimation(this)),
      pressAnimation_(new QVariantAnimation(this)) {
    for (auto* animation : {hoverAnimation_, pressAnimation_}) animation->setEasingCurve(easeOut());
    connect(hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        hoverProgress_ = value.toDouble();
        update();
    });
    connect(pressAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pressProgress_ = value.toDouble();
        update();
    });
    // QAbstractButton also emits released() when a held pointer is dragged off the hit shape and
    // pressed() when it comes back, so the press effect follows the drag.
    connect(this, &QAbstractButton::pressed, this, [this] { animateTo(pressAnimation_, 1, 80); });
    connect(this, &QAbstractButton::released, this, [this] { animateTo(pressAnimation_, 0, 80); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusRingShape(this, FocusRingShape::capsule());
    setButtonStyle(style);
}

// Neither style flag affects sizeHint(), so a repaint is enough and no layout update is requested.
// The change of active state shows at once, without a transition.
void CapsuleToolButtonBody::setButtonStyle(CapsuleToolButtonStyle style) {
    style_ = style;
    update();
}

// Starts from the progress reached so far, not from the opposite end, so a reversal does not jump:
// leaving at hover 0.5 runs from 0.5 to 0, over the full duration. `target` is a double because
// QVariantAnimation interpolates only between values of the same type.
void CapsuleToolButtonBody::animateTo(QVariantAnimation* animation, double target, int milliseconds) {
    const double from = animation == hoverAnimation_ ? hoverProgress_ : pressProgress_;
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(target);
    animation->setDuration(milliseconds);
    animation->start();
}

void CapsuleToolButtonBody::hoverChanged() {
    animateTo(hoverAnimation_, isHovered() ? 1 : 0, 120);
}

QColor CapsuleToolButtonBody::foregroundColor() const {
    return style_.isActive ? semantic(SemanticColor::White) : semantic(SemanticColor::Primary);
}

QColor CapsuleToolButtonBody::fillFor(bool pressed, bool hovered) const {
    const QColor accent = semantic(SemanticColor::Accent);
    if (!isEnabled())
        return style_.isActive && style_.drawsActiveFill ? withOpacity(accent, 0.6) : QColor(Qt::transparent);
    // An active button ignores `hovered`, so the hover progress has no visible effect on it.
    if (style_.isActive) {
        if (!style_.drawsActiveFill) return Qt::transparent;
        return pressed ? withOpacity(accent, 0.85) : accent;
    }
    const QColor primary = semantic(SemanticColor::Primary);
    if (pressed) return withOpacity(primary, 0.14);
    if (hovered) return withOpacity(primary, 0.08);
    return Qt::transparent;
}

// Blends the four state fills in two steps, first by hover and then by press, so both transitions
// can overlap. Inactive, fully hovered and half pressed, the result lies midway between 0.08 and
// 0.14, at 0.11. A disabled button skips the blend, whatever progress is left over.
QColor CapsuleToolButtonBody::fillColor() const {
    if (!isEnabled()) return fillFor(false, false);
    const QColor rest = mix(fillFor(false, false), fillFor(false, true), hoverProgress_);
    const QColor down = mix(fillFor(true, false), fillFor(true, true), hoverProgress_);
    return mix(rest, down, pressProgress_);
}

double CapsuleToolButtonBody::contentOpacity() const {
    return isEnabled() ? 1.0 : 0.4;
}

double CapsuleToolButtonBody::currentScale() const {
    if (!isEnabled()) return 1.0;
    return 1.0 - 0.03 * pressProgress_;
}

QSize CapsuleToolButtonBody::sizeHint() const {
    const QSize label = labelSize();
    return QSize(label.width() + 18, label.height() + 12);
}

void CapsuleToolButtonBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    const QRectF frame = QRectF(rect());
    const double scale = currentScale();
    // Moving the centre to the origin, scaling and moving back shrinks the button about its
    // middle. Fully pressed, a capsule 100 wide is drawn 97 wide, 1.5 pixels in from each side.
    painter.translate(frame.center());
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    const QColor fill = fillColor();
    if (fill.alpha() > 0) {
        const double radius = frame.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(frame, radius, radius);
    }
    drawLabel(painter, frame, foregroundColor());
}

bool CapsuleToolButtonBody::hitButton(const QPoint& pos) const {
    // Uses the unscaled rectangle, so a press near the edge stays inside the hit shape while the
    // drawing shrinks away from it.
    const QRectF frame = QRectF(rect());
    return roundedPath(frame, frame.height() / 2).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

}  // namespace veltrana
