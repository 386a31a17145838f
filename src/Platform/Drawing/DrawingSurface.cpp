#include "Platform/Drawing/DrawingSurface.h"

#include "Platform/Drawing/ShadowLayer.h"
#include "Platform/Drawing/TextLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace veltrana {

QColor DrawColor::toQColor() const {
    auto c = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(c(red)), static_cast<float>(c(green)),
                            static_cast<float>(c(blue)), static_cast<float>(c(alpha)));
}

struct DrawingSurface::State {
    DrawColor fill = DrawColor::black();
    DrawColor stroke = DrawColor::black();
    double lineWidth = 1;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    double dashPhase = 0;
    std::vector<double> dashes;
    std::optional<DrawShadow> shadow;
    InterpolationQuality interpolation = InterpolationQuality::medium;
    bool antialiasing = true;
};

namespace {

Qt::PenCapStyle qtCap(LineCap cap) {
    switch (cap) {
        case LineCap::round:
            return Qt::RoundCap;
        case LineCap::square:
            return Qt::SquareCap;
        case LineCap::butt:
            break;
    }
    return Qt::FlatCap;
}

Qt::PenJoinStyle qtJoin(LineJoin join) {
    switch (join) {
        case LineJoin::round:
            return Qt::RoundJoin;
        case LineJoin::bevel:
            return Qt::BevelJoin;
        case LineJoin::miter:
            break;
    }
    return Qt::MiterJoin;
}

}  // namespace

DrawingSurface::DrawingSurface(QImage image) : image_(std::move(image)), state_(std::make_unique<State>()) {
    image_.setDotsPerMeterX(TextLayout::kDotsPerMeter);
    image_.setDotsPerMeterY(TextLayout::kDotsPerMeter);
    pixels_ = image_.bits();
    painter_ = std::make_unique<QPainter>(&image_);
    applyHints(*painter_);
}

DrawingSurface::~DrawingSurface() {
    if (painter_) painter_->end();
}

std::unique_ptr<DrawingSurface> DrawingSurface::create(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return nullptr;
    image.fill(Qt::transparent);
    return std::unique_ptr<DrawingSurface>(new DrawingSurface(std::move(image)));
}

std::unique_ptr<DrawingSurface> DrawingSurface::wrap(void* memory, int width, int height,
                                                     std::size_t bytesPerRow) {
    if (memory == nullptr || width < 1 || height < 1) return nullptr;
    if (bytesPerRow < static_cast<std::size_t>(width) * 4 || bytesPerRow % 4 != 0) return nullptr;
    if (bytesPerRow > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max())) return nullptr;
    QImage image(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(bytesPerRow),
                 QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return nullptr;
    return std::unique_ptr<DrawingSurface>(new DrawingSurface(std::move(image)));
}

int DrawingSurface::width() const {
    return image_.width();
}
int DrawingSurface::height() const {
    return image_.height();
}
std::size_t DrawingSurface::bytesPerRow() const {
    return static_cast<std::size_t>(image_.bytesPerLine());
}
const unsigned char* DrawingSurface::bits() const {
    return image_.constBits();
}

std::optional<QImage> DrawingSurface::makeImage() const {
    QImage copy = image_.copy();
    if (copy.isNull()) return std::nullopt;
    return copy;
}

QPointF DrawingSurface::toDevice(QPointF p) const {
    return {p.x(), image_.height() - p.y()};
}

QRectF DrawingSurface::toDevice(const QRectF& r) const {
    const QRectF n = r.normalized();
    return QRectF(n.left(), image_.height() - (n.top() + n.height()), n.width(), n.height());
}

namespace {
QPainterPath toDevicePath(const QPainterPath& path, double surfaceHeight) {
    QPainterPath mapped = QTransform(1, 0, 0, -1, 0, surfaceHeight).map(path);
    mapped.setFillRule(Qt::WindingFill);
    return mapped;
}
}  // namespace

void DrawingSurface::save() {
    saved_.push_back(*state_);
    painter_->save();
}

void DrawingSurface::restore() {
    if (saved_.empty()) return;
    *state_ = std::move(saved_.back());
    saved_.pop_back();
    painter_->restore();
    applyHints(*painter_);
}

void DrawingSurface::setFillColor(DrawColor color) {
    state_->fill = color;
}
void DrawingSurface::setStrokeColor(DrawColor color) {
    state_->stroke = color;
}
void DrawingSurface::setLineWidth(double width) {
    state_->lineWidth = std::isfinite(width) ? width : 1;
}
void DrawingSurface::setLineCap(LineCap cap) {
    state_->cap = cap;
}
void DrawingSurface::setLineJoin(LineJoin join) {
    state_->join = join;
}

void DrawingSurface::setLineDash(double phase, const std::vector<double>& lengths) {
    state_->dashPhase = std::isfinite(phase) ? phase : 0;
    state_->dashes.clear();
    for (double v : lengths) state_->dashes.push_back(std::isfinite(v) && v > 0 ? v : 0);
    if (std::all_of(state_->dashes.begin(), state_->dashes.end(), [](double v) { return v == 0; })) {
        state_->dashes.clear();
    }
}

void DrawingSurface::setShadow(const DrawShadow& shadow) {
    state_->shadow = shadow;
}
void DrawingSurface::clearShadow() {
    state_->shadow.reset();
}

void DrawingSurface::setInterpolationQuality(InterpolationQuality quality) {
    state_->interpolation = quality;
    applyHints(*painter_);
}

void DrawingSurface::setAntialiasing(bool enabled) {
    state_->antialiasing = enabled;
    applyHints(*painter_);
}

void DrawingSurface::applyHints(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, state_->antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing, state_->antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          state_->interpolation != InterpolationQuality::none);
}

void DrawingSurface::clipToEllipse(const QRectF& rect) {
    clipToPath(DrawPath::ellipse(rect));
}

void DrawingSurface::clipToPath(const DrawPath& path) {
    painter_->setClipPath(toDevicePath(path.painterPath(), image_.height()), Qt::IntersectClip);
}

template <typename Paint>
void DrawingSurface::drawPrimitive(const QRectF& deviceBounds, Paint&& paint) {
    const auto& shadow = state_->shadow;
    if (shadow && shadow->color.alpha > 0 && deviceBounds.isValid()) {
        const double sigma = std::isfinite(shadow->blur) && shadow->blur > 0 ? shadow->blur / 2 : 0;
        const double dx = std::isfinite(shadow->offset.x()) ? shadow->offset.x() : 0;
        const double dy = std::isfinite(shadow->offset.y()) ? -shadow->offset.y() : 0;  // y up → y down
        if (auto layer = ShadowLayer::create(deviceBounds, QPointF(dx, dy), sigma, image_.size())) {
            {
                QPainter lp(&layer->mask());
                applyHints(lp);
                lp.setTransform(layer->transform());
                paint(lp);
            }
            layer->blur();
            const QColor tint = shadow->color.toQColor();
            if (painter_->hasClipping()) {
                painter_->drawImage(layer->imageOrigin(), layer->toImage(tint));
            } else {
                // The painter draws straight into the memory, with nothing pending.
                layer->composite(pixels_, bytesPerRow(), tint);
            }
        }
    }
    paint(*painter_);
}

void DrawingSurface::drawImage(const QImage& image, const QRectF& rect) {
    if (image.isNull()) return;
    const QRectF target = toDevice(rect);
    if (target.isEmpty()) return;
    QImage source = image;
    const int tw = static_cast<int>(std::lround(target.width()));
    const int th = static_cast<int>(std::lround(target.height()));
    if (state_->interpolation == InterpolationQuality::high && tw > 0 && th > 0 &&
        (tw < image.width() || th < image.height())) {
        // Area-averaging reduction; QPainter alone would sample bilinearly.
        source = image.scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    drawPrimitive(target, [&](QPainter& p) { p.drawImage(target, source); });
}

void DrawingSurface::fillRect(const QRectF& rect) {
    const QRectF target = toDevice(rect);
    if (target.isEmpty()) return;
    const QColor color = state_->fill.toQColor();
    drawPrimitive(target, [&](QPainter& p) { p.fillRect(target, color); });
}

void DrawingSurface::fillPath(const DrawPath& path) {
    if (path.isEmpty()) return;
    const QPainterPath device = toDevicePath(path.painterPath(), image_.height());
    const QColor color = state_->fill.toQColor();
    drawPrimitive(device.boundingRect(), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(device);
    });
}

void DrawingSurface::strokePath(const DrawPath& path) {
    if (path.isEmpty() || !(state_->lineWidth > 0)) return;
    const QPainterPath device = toDevicePath(path.painterPath(), image_.height());
    const double w = state_->lineWidth;
    QPen pen(state_->stroke.toQColor(), w, Qt::SolidLine, qtCap(state_->cap), qtJoin(state_->join));
    if (!state_->dashes.empty()) {
        // Qt measures dashes in line widths; ours are pixels.
        QList<qreal> pattern;
        for (double v : state_->dashes) pattern.push_back(v / w);
        if (pattern.size() % 2 == 1) pattern.append(pattern);  // an odd list repeats, as drawn-gap pairs
        pen.setDashPattern(pattern);
        pen.setDashOffset(state_->dashPhase / w);
    }
    const double grow = w * 2 + 1;
    drawPrimitive(device.boundingRect().adjusted(-grow, -grow, grow, grow), [&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(device);
    });
}

void DrawingSurface::fillEllipse(const QRectF& rect) {
    fillPath(DrawPath::ellipse(rect));
}
void DrawingSurface::strokeEllipse(const QRectF& rect) {
    strokePath(DrawPath::ellipse(rect));
}

void DrawingSurface::drawText(const QString& text, const TextStyle& style, QPointF lowerLeft) {
    if (text.isEmpty()) return;
    const QSizeF size = TextLayout::measureLine(text, style);
    const TextLayout::LineMetrics metrics = TextLayout::lineMetrics(style);
    const QPointF bottomLeft = toDevice(lowerLeft);
    const QPointF baseline(bottomLeft.x(), bottomLeft.y() - size.height() + metrics.ascent);
    const QFont font = TextLayout::font(style);
    const QColor color = style.color.toQColor();
    const double slack = style.size;
    const QRectF bounds(bottomLeft.x() - slack, bottomLeft.y() - size.height() - slack,
                        size.width() + 2 * slack, size.height() + 2 * slack);
    drawPrimitive(bounds, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(baseline, text);
    });
}

void DrawingSurface::drawWrappedText(const QString& text, const TextStyle& style, const QRectF& rect,
                                     const ParagraphStyle& paragraph) {
    const std::vector<TextLayout::Line> lines =
        TextLayout::wrapLines(text, style, rect.normalized().size(), paragraph);
    if (lines.empty()) return;
    const QRectF box = toDevice(rect);
    const QFont font = TextLayout::font(style);
    const QColor color = style.color.toQColor();
    const double slack = style.size;
    drawPrimitive(box.adjusted(-slack, -slack, slack, slack), [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        for (const TextLayout::Line& line : lines) {
            double x = box.left();
            if (paragraph.alignment == TextAlignment::center) {
                x += (box.width() - line.width) / 2;
            } else if (paragraph.alignment == TextAlignment::right) {
                x += box.width() - line.width;
            }
            p.drawText(QPointF(x, box.top() + line.top + line.ascent), line.text);
        }
    });
}

void DrawingSurface::fillLinearGradient(QPointF start, QPointF end, DrawColor startColor,
                                        DrawColor endColor) {
    if (!std::isfinite(start.x()) || !std::isfinite(start.y()) || !std::isfinite(end.x()) ||
        !std::isfinite(end.y()) || start == end) {
        return;
    }
    const QPointF a = toDevice(start);
    const QPointF b = toDevice(end);
    // The band between the two lines through the ends, square to the axis,
    // wide enough to cover the surface, cut to the surface.
    const QPointF axis = b - a;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF across = QPointF(-axis.y(), axis.x()) / length *
                           (std::hypot(double(image_.width()), double(image_.height())) +
                            std::hypot(a.x(), a.y()) + std::hypot(b.x(), b.y()) + 1);
    QPainterPath band;
    band.addPolygon(QPolygonF({a - across, b - across, b + across, a + across}));
    band.closeSubpath();
    QPainterPath surfaceRect;
    surfaceRect.addRect(QRectF(0, 0, image_.width(), image_.height()));
    const QPainterPath area = band.intersected(surfaceRect);
    if (area.isEmpty()) return;
    QLinearGradient gradient(a, b);
    gradient.setColorAt(0, startColor.toQColor());
    gradient.setColorAt(1, endColor.toQColor());
    gradient.setSpread(QGradient::PadSpread);
    drawPrimitive(area.boundingRect(), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawPath(area);
    });
}

}  // namespace veltrana
