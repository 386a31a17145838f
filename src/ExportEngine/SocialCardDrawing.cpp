// The drawing primitives shared by the 3:4 cards and the long image.

#include "ExportEngine/SocialCardDrawing.h"
#include "ExportEngine/SocialCardExporter.h"

#include "ExportEngine/ExportImageEncoder.h"
#include "Platform/Drawing/DrawPath.h"
#include "Platform/Drawing/TextLayout.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrana {

std::optional<SocialCardExporter::Canvas> SocialCardExporter::makeCanvas(int height) {
    if (height < 1) return std::nullopt;
    // The bitmap is ours, so the finished picture needs no copy: once the
    // surface is gone, the image is the picture.
    QImage image(kCanvasWidth, height, QImage::Format_RGBA8888_Premultiplied);
    // QImage reports a failed allocation by being null, so this has to be checked before bits() is
    // handed to the surface.
    if (image.isNull()) return std::nullopt;
    // A new QImage holds uninitialised memory; without this, leftover bytes would show wherever
    // the drawing does not cover the canvas.
    image.fill(Qt::transparent);
    // The surface writes straight into the image's buffer. Moving the QImage into the Canvas below
    // keeps that buffer where it is, so the pointer stays valid. Canvas declares the image before
    // the surface, so on destruction the surface goes first. Copying the image and then writing
    // through bits() would detach it to another buffer.
    std::unique_ptr<DrawingSurface> surface = DrawingSurface::wrap(
        image.bits(), image.width(), image.height(), static_cast<std::size_t>(image.bytesPerLine()));
    if (!surface) return std::nullopt;
    return Canvas{std::move(image), std::move(surface)};
}

void SocialCardExporter::fillBackground(DrawingSurface& surface, const Palette& palette) {
    surface.fillLinearGradient(QPointF(0, surface.height()), QPointF(surface.width(), 0), palette.bgTop,
                               palette.bgBottom);
}

void SocialCardExporter::drawCardChrome(DrawingSurface& surface, const QRectF& rect, double cornerRadius,
                                        const Palette& palette) {
    const DrawPath path = DrawPath::roundedRect(rect, cornerRadius);
    // This save and restore pair confines the shadow to the fill. The border is stroked in a
    // second pair with the shadow cleared, otherwise the outline would cast one of its own.
    surface.save();
    surface.setShadow(DrawShadow{QPointF(0, -10), 32, DrawColor::black(0.08)});
    surface.setFillColor(palette.cardBG);
    surface.fillPath(path);
    surface.restore();
    surface.save();
    surface.clearShadow();
    surface.setStrokeColor(palette.cardBorder);
    surface.setLineWidth(2);
    surface.strokePath(path);
    surface.restore();
}

double SocialCardExporter::measureTextHeight(const QString& text, double width, const TextStyle& font,
                                             double lineSpacing, double heightLimit) {
    const QSizeF size = TextLayout::measureWrapped(text, font, QSizeF(width, heightLimit),
                                                   ParagraphStyle{TextAlignment::left, lineSpacing});
    return std::ceil(size.height());
}

QString SocialCardExporter::fitText(const QString& text, double width, const TextStyle& font,
                                    double lineSpacing, double heightLimit) {
    const ParagraphStyle paragraph{TextAlignment::left, lineSpacing};
    // A zero or negative limit is raised to 1. The code below takes fitting.back(), so it relies
    // on wrapLines returning the first line even when that line is taller than the limit.
    const std::vector<TextLayout::Line> fitting =
        TextLayout::wrapLines(text, font, QSizeF(width, std::max(heightLimit, 1.0)), paragraph);
    const std::vector<TextLayout::Line> all =
        TextLayout::wrapLines(text, font, QSizeF(width, std::numeric_limits<double>::max()), paragraph);
    if (fitting.size() >= all.size()) return text;
    QStringList lines;
    for (std::size_t i = 0; i + 1 < fitting.size(); ++i) lines.append(fitting[i].text);
    // The last line that fits gives up whole characters from its end until
    // the ellipsis fits beside it.
    const QString ellipsis(QChar(0x2026));
    QString last = fitting.back().text;
    // The finder works on the text as it was before trimming. Only the end of `last` is cut, so
    // the boundaries it reports further left remain valid positions. Grapheme boundaries keep
    // surrogate pairs and combining marks from being split.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, last);
    finder.toEnd();
    // The ellipsis is measured together with the text on each round. If even one character does
    // not fit beside it, the line ends up as the ellipsis alone.
    while (!last.isEmpty() && TextLayout::measureLine(last + ellipsis, font).width() > width) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous < 0) break;
        last.truncate(previous);
    }
    while (!last.isEmpty() && last.back().isSpace()) last.chop(1);
    lines.append(last + ellipsis);
    return lines.join(u'\n');
}

void SocialCardExporter::drawText(DrawingSurface& surface, const QString& text, const QRectF& rect,
                                  const TextStyle& font, TextAlignment alignment, double lineSpacing) {
    surface.save();
    surface.clearShadow();
    surface.drawWrappedText(text, font, rect, ParagraphStyle{alignment, lineSpacing});
    surface.restore();
}

void SocialCardExporter::drawStepBadge(DrawingSurface& surface, const QRectF& disc, int number,
                                       const Palette& palette, FontFace face) {
    surface.save();
    surface.setFillColor(palette.accent);
    surface.fillEllipse(disc);
    surface.restore();
    // A number wider than the disc leaves room for (three digits and more)
    // is set smaller, about the same middle, so that it is whole.
    const QString text = QString::number(number);
    TextStyle style{26, FontWeight::bold, DrawColor::white(), face};
    constexpr double kWidest = 42;
    const double width = TextLayout::measureLine(text, style).width();
    // The size is rounded down to a tenth, so that rounding does not push the number past the
    // limit again. A number measuring 63 at size 26 gives 26 × 42 / 63 = 17.33, hence 17.3.
    if (width > kWidest) style.size = std::floor(style.size * kWidest / width * 10) / 10;
    // The text box shrinks in step with the type: 32 high at size 26, about 21.3 at 17.3. Placing
    // it half its height below the disc's centre keeps the number in the middle. Horizontally, the
    // box is 52 wide from the disc's left edge, which centres the number on a disc of that width.
    const double height = 32 * style.size / 26;
    drawText(surface, text, QRectF(disc.left(), disc.center().y() - height / 2, 52, height), style,
             TextAlignment::center, 4);
}

double SocialCardExporter::pillWidth(const QString& text, double size, double minWidth, double maxWidth,
                                     FontFace face) {
    const double textWidth =
        TextLayout::measureLine(text, TextStyle{size, FontWeight::bold, {}, face}).width();
    // Text 100.3 wide at size 20 gives 101 + 44 = 145. The maximum is applied last, so it wins if
    // the two limits ever conflict.
    const double width = std::ceil(textWidth) + size * 2.2;
    return std::min(std::max(width, minWidth), maxWidth);
}

QRectF SocialCardExporter::drawPill(DrawingSurface& surface, const QString& text, double size, double height,
                                    double minWidth, double maxWidth, double left, double bottom,
                                    const Palette& palette, FontFace face) {
    const double width = pillWidth(text, size, minWidth, maxWidth, face);
    const QRectF pill(left, bottom, width, height);
    surface.save();
    surface.setFillColor(palette.accent);
    surface.fillPath(DrawPath::roundedRect(pill, height / 2));
    surface.restore();
    // The text box is size + 6 high and centred in the pill: for height 44 and size 22 it is 28
    // high and starts 8 above the pill's bottom.
    drawText(surface, text, QRectF(left, bottom + (height - size - 6) / 2, width, size + 6),
             TextStyle{size, FontWeight::bold, DrawColor::white(), face}, TextAlignment::center, 4);
    return pill;
}

std::optional<QRectF> SocialCardExporter::fittedImageRect(QSize pixelSize, const QRectF& box) {
    if (pixelSize.width() <= 0 || pixelSize.height() <= 0) return std::nullopt;
    // The smaller ratio decides, so neither side leaves the box. An image of 1600 × 900 in a box
    // of 800 × 600 has ratios 0.5 and 0.67; it is drawn 800 × 450, with 75 left free above and
    // below.
    const double scale = std::min(box.width() / pixelSize.width(), box.height() / pixelSize.height());
    const double width = pixelSize.width() * scale;
    const double height = pixelSize.height() * scale;
    return QRectF(box.left() + (box.width() - width) / 2, box.top() + (box.height() - height) / 2, width,
                  height);
}

void SocialCardExporter::drawFittedImage(DrawingSurface& surface, const QImage& image, const QRectF& box,
                                         double cornerRadius, const Palette& palette) {
    if (image.isNull()) return;
    const std::optional<QRectF> drawn = fittedImageRect(image.size(), box);
    if (!drawn) return;
    social::drawImageInFrame(surface, image, *drawn, cornerRadius, palette);
}

namespace social {

void drawImageInFrame(DrawingSurface& surface, const QImage& image, const QRectF& drawn, double cornerRadius,
                      const SocialCardExporter::Palette& palette) {
    const DrawPath frame = DrawPath::roundedRect(drawn, cornerRadius);
    surface.save();
    surface.clearShadow();
    surface.clipToPath(frame);
    // Screenshots are reduced a lot: average, do not sample.
    surface.setInterpolationQuality(InterpolationQuality::high);
    surface.drawImage(image, drawn);
    surface.restore();
    // The border is stroked after the clip has been restored; inside the clip, the half of the
    // line that lies outside the path would be cut away.
    surface.save();
    surface.clearShadow();
    surface.setStrokeColor(palette.cardBorder);
    surface.setLineWidth(2);
    surface.strokePath(frame);
    surface.restore();
}

QImage prepareImage(const QImage& image, const QRectF& drawn) {
    // At least one pixel each way, since a very flat image can round to 0 (900 × 0.3) and scaling
    // to a zero side gives a null image.
    const int width = std::max(1, static_cast<int>(std::lround(drawn.width())));
    const int height = std::max(1, static_cast<int>(std::lround(drawn.height())));
    // One side larger than its target is enough to scale. The ratio is ignored below because
    // `drawn` already carries it, and the result should have exactly the rounded size.
    if (image.width() <= width && image.height() <= height) return image;
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage opaqueView(const QImage& picture) {
    // constBits() does not detach, so the view reads the picture's own buffer, with its row stride
    // passed along. The view does not keep that buffer alive.
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGBX8888);
}

std::optional<QByteArray> encodeOpaque(const QImage& picture) {
    return ExportImageEncoder::pngData(opaqueView(picture));
}

}  // namespace social

}  // namespace veltrana
