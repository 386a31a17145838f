// The long image: a header card and one card per step on one tall canvas,
// measured first so that everything fits exactly.

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"
#include "ExportEngine/SocialCardDrawing.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Models/FileSystemError.h"

#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace veltrana {

namespace {

using Palette = SocialCardExporter::Palette;
using MeasuredCard = SocialCardExporter::MeasuredCard;

// Margins 44 (left, right, top), card 992 wide, inner inset 34, gap 28.
constexpr double kMargin = 44;
constexpr double kCardLeft = 44;
constexpr double kCardWidth = 992;
constexpr double kInset = 34;
// The card width less the inset on both sides, 992 - 2 × 34. Literals further down follow from
// these values: 78 = 44 + 34 is the left text edge, and a step title starting at 148 has 78 + 924
// - 148 = 854 left.
constexpr double kTextWidth = 924;
constexpr double kGap = 28;

QString outputBaseName(const TutorialDocument& document) {
    const QString base = safeBaseName(document.title);
    switch (document.language) {
        case CopyLanguage::zhHans:
            return base + QStringLiteral("-长图");
        case CopyLanguage::zhHant:
            return base + QStringLiteral("-長圖");
        default:
            return base + QStringLiteral("-long-image");
    }
}

// Measuring and drawing both ask here, so a tagline that stands in for an empty subtitle is
// counted in the header's height too.
QString headerSubtitle(const TutorialDocument& document) {
    const QString subtitle = sanitizedExportText(document.subtitle);
    return subtitle.isEmpty() ? longImageTagline(document.language) : subtitle;
}

// This style and the three below serve measuring and drawing alike. If the two used different
// sizes or weights, the texts would no longer fit the boxes reserved for them.
TextStyle headerTitleFont(const Palette& palette, FontFace face) {
    return {42, FontWeight::heavy, palette.titleColor, face};
}
TextStyle headerSubtitleFont(const Palette& palette, FontFace face) {
    return {22, FontWeight::medium, palette.bodyColor, face};
}
TextStyle stepTitleFont(const Palette& palette, FontFace face) {
    return {30, FontWeight::bold, palette.titleColor, face};
}
TextStyle stepDetailFont(const Palette& palette, FontFace face) {
    return {22, FontWeight::regular, palette.bodyColor, face};
}

// A text taller than this in the picture is cut and ends in "…" (the
// picture's height follows its texts, but not without bound).
constexpr double kTextLimit = 6000;

QString shownText(const QString& text, double width, const TextStyle& font, double lineSpacing) {
    return SocialCardExporter::fitText(text, width, font, lineSpacing, kTextLimit);
}

// Measures the text as shownText cuts it. Width, font and spacing must be the same as in the
// matching drawing call.
double shownHeight(const QString& text, double width, const TextStyle& font, double lineSpacing) {
    return SocialCardExporter::measureTextHeight(shownText(text, width, font, lineSpacing), width, font,
                                                 lineSpacing, kTextLimit);
}

struct HeaderMeasure {
    double titleHeight = 0;
    double subtitleHeight = 0;
    // The 94 holds the inset of 34, the pill of 38, a gap of 18 and 4 to spare. A title of 50 and
    // a subtitle of 30 give 94 + 50 + 12 + 30 + 34 = 220.
    double cardHeight() const { return 94 + titleHeight + 12 + subtitleHeight + 34; }
};

HeaderMeasure measureHeader(const TutorialDocument& document, FontFace face) {
    // The palette supplies just the text colour, which has no part in a height, so one fixed theme
    // serves for measuring whatever theme is drawn.
    const Palette any = SocialCardExporter::palette(SocialTheme::warmEditorial);
    return {shownHeight(sanitizedExportText(document.title), kTextWidth, headerTitleFont(any, face), 6),
            shownHeight(headerSubtitle(document), kTextWidth, headerSubtitleFont(any, face), 4)};
}

double imageDrawHeight(double width, double height) {
    // Scales to the full text width within bounds: 1600 × 900 gives 519.75, 1000 × 3000 would need
    // 2772 and is held at 760, and 1000 × 100 is raised from 92.4 to 260. The width must be above
    // zero.
    return std::clamp(height / width * kTextWidth, 260.0, 760.0);
}

// A step image as a worker prepares it: reduced to the size it is drawn at.
struct PreparedImage {
    // Empty when there is nothing to draw; drawn has a meaning only together with an image.
    std::optional<QImage> image;
    QRectF drawn;
};

}  // namespace

// Supplies the heights that longImageHeight adds up and exportLongImage places. A detail or image
// height of 0 means that the card lacks that part, and the gap above it is left out as well.
SocialCardExporter::MeasuredCard SocialCardExporter::measureLongImageCard(const RenderedStepAsset& asset,
                                                                          FontFace face) {
    const Palette any = palette(SocialTheme::warmEditorial);
    MeasuredCard card;
    // The floor of 52 is the height of the step badge beside the title, so a short title still
    // leaves room for it.
    card.titleHeight =
        std::max(shownHeight(sanitizedExportText(asset.step.title), 854, stepTitleFont(any, face), 5), 52.0);
    const QString detail = sanitizedExportText(asset.step.detail);
    card.detailHeight = detail.isEmpty() ? 0 : shownHeight(detail, kTextWidth, stepDetailFont(any, face), 5);
    if (asset.hasImage) {
        if (asset.imagePixelSize && asset.imagePixelSize->width() > 0 && asset.imagePixelSize->height() > 0) {
            card.imageDrawHeight =
                imageDrawHeight(asset.imagePixelSize->width(), asset.imagePixelSize->height());
        } else if (const std::optional<QImage> image = asset.loadImage(); image && image->width() > 0) {
            // The image is loaded just when no usable pixel size was recorded. If loading fails,
            // the height stays 0, the card reserves no room, and exportLongImage reports the step.
            card.imageDrawHeight = imageDrawHeight(image->width(), image->height());
        }
    }
    // The 68 are the insets above and below. A title of 52, a detail of 60 and an image of 520
    // bring the total to 120, then 192, then 734.
    card.totalHeight = card.titleHeight + 68;
    if (card.detailHeight > 0) card.totalHeight += 12 + card.detailHeight;
    if (card.imageDrawHeight > 0) card.totalHeight += 22 + card.imageDrawHeight;
    return card;
}

double SocialCardExporter::longImageHeight(const TutorialDocument& document,
                                           const std::vector<MeasuredCard>& cards, bool includeWatermark) {
    // A header of 220 and cards of 734 and 400, without the watermark, give 44 + 220 + 28 + 1134 +
    // 28 + 44 + 36 = 1534.
    double height = kMargin + measureHeader(document, fontFace(document.language)).cardHeight() + kGap;
    for (const MeasuredCard& card : cards) height += card.totalHeight;
    // Without the check, size() - 1 would wrap round to a huge unsigned number for an empty list.
    if (!cards.empty()) height += kGap * static_cast<double>(cards.size() - 1);
    height += kMargin + (includeWatermark ? 84 : 36);
    return std::ceil(height);
}

ExportResult SocialCardExporter::exportLongImage(const TutorialDocument& document,
                                                 const std::vector<RenderedStepAsset>& assets,
                                                 const QString& destinationFolder, bool includeWatermark,
                                                 SocialTheme theme) {
    const Palette colours = palette(theme);
    const FontFace face = fontFace(document.language);

    // Measuring. Assets without a pixel size have their image loaded (on
    // workers, one per core) just to learn its proportions.
    std::vector<MeasuredCard> cards;
    cards.reserve(assets.size());
    {
        // The block ends the measuring workers' lookahead before the heights are used. Results are
        // taken by index, so cards[i] belongs to assets[i].
        OrderedLookahead<MeasuredCard> measures(
            assets.size(), [&](std::size_t i) { return measureLongImageCard(assets[i], face); });
        for (std::size_t i = 0; i < assets.size(); ++i) cards.push_back(measures.take(i));
    }
    const HeaderMeasure header = measureHeader(document, face);
    const double height = longImageHeight(document, cards, includeWatermark);

    const QString canvasFailure = ExportEngineLocalization::text("无法创建长图画布");
    // Has to come before the cast to int below, since converting a value that is not finite or
    // does not fit is undefined.
    if (!std::isfinite(height) || height > kMaxLongImageHeight) {
        throw ExportError::failedToWriteOutput(canvasFailure);
    }
    std::optional<Canvas> canvas = makeCanvas(static_cast<int>(height));
    if (!canvas) throw ExportError::failedToWriteOutput(canvasFailure);
    DrawingSurface& surface = *canvas->surface;

    // Card tops, known before drawing, so the workers know each image box.
    const double headerBottom = height - kMargin - header.cardHeight();
    std::vector<double> cardTops(cards.size());
    double cursor = headerBottom;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cursor -= kGap;
        cardTops[i] = cursor;
        cursor -= cards[i].totalHeight;
    }
    // Repeats the sums of measureLongImageCard from the card's top; change both together. For the
    // card of 734 starting at 1242, the texts end at 1242 - 34 - 52 - 72 = 1084 and the box starts
    // at 508 + 34 = 542, so it is 1084 - 20 - 542 = 522 high, 2 more than the measured 520.
    auto imageBox = [&](std::size_t i) {
        const MeasuredCard& card = cards[i];
        const double cardBottom = cardTops[i] - card.totalHeight;
        double y = cardTops[i] - kInset - card.titleHeight;
        if (card.detailHeight > 0) y -= 12 + card.detailHeight;
        const double bottom = cardBottom + kInset;
        return QRectF(kCardLeft + kInset, bottom, kTextWidth, std::max(y - 20 - bottom, 160.0));
    };

    fillBackground(surface, colours);

    // Header card: pill, title, subtitle.
    drawCardChrome(surface, QRectF(kCardLeft, headerBottom, kCardWidth, header.cardHeight()), 28, colours);
    // Margin 44, inset 34 and pill height 38 make the 116.
    const double pillBottom = height - 116;
    drawPill(surface, socialSubtitle(static_cast<qint64>(assets.size()), document.language), 18, 38, 210,
             kTextWidth, kCardLeft + kInset, pillBottom, colours, face);
    const QRectF titleBox(78, pillBottom - 18 - header.titleHeight, kTextWidth, header.titleHeight + 4);
    drawText(surface,
             shownText(sanitizedExportText(document.title), kTextWidth, headerTitleFont(colours, face), 6),
             titleBox, headerTitleFont(colours, face), TextAlignment::left, 6);
    // titleBox.top() is the title's lower edge, as y counts upwards, so the subtitle sits 12 below
    // the title.
    drawText(surface, shownText(headerSubtitle(document), kTextWidth, headerSubtitleFont(colours, face), 4),
             QRectF(78, titleBox.top() - 12 - header.subtitleHeight, kTextWidth, header.subtitleHeight + 4),
             headerSubtitleFont(colours, face), TextAlignment::left, 4);

    // Step cards, drawn in order on this thread; their images are loaded and
    // reduced to their drawn size on workers ahead of the drawing.
    ExportResult result;
    result.format = ExportFormat::xiaohongshuLongImage;
    // The workers read cards, cardTops and assets by reference, so these must be complete here and
    // stay unchanged until the last image is taken.
    OrderedLookahead<PreparedImage> images(assets.size(), [&](std::size_t i) {
        PreparedImage prepared;
        // A card measured without an image has no room for one, even if it could be loaded now.
        if (cards[i].imageDrawHeight <= 0 || !assets[i].hasImage) return prepared;
        const std::optional<QImage> image = assets[i].loadImage();
        if (!image) return prepared;
        const std::optional<QRectF> drawn = fittedImageRect(image->size(), imageBox(i));
        if (!drawn) return prepared;
        prepared.drawn = *drawn;
        prepared.image = social::prepareImage(*image, *drawn);
        return prepared;
    });
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const MeasuredCard& card = cards[i];
        const RenderedStepAsset& asset = assets[i];
        const double top = cardTops[i];
        drawCardChrome(surface, QRectF(kCardLeft, top - card.totalHeight, kCardWidth, card.totalHeight), 26,
                       colours);
        const PreparedImage prepared = images.take(i);
        drawStepBadge(surface, QRectF(78, top - 86, 52, 52), static_cast<int>(i) + 1, colours, face);
        // Follows the same steps as imageBox, so the texts end 20 above the image's box.
        double y = top - kInset - card.titleHeight;
        drawText(
            surface, shownText(sanitizedExportText(asset.step.title), 854, stepTitleFont(colours, face), 5),
            QRectF(148, y, 854, card.titleHeight + 4), stepTitleFont(colours, face), TextAlignment::left, 5);
        const QString detail = sanitizedExportText(asset.step.detail);
        if (!detail.isEmpty()) {
            y -= 12 + card.detailHeight;
            drawText(surface, shownText(detail, kTextWidth, stepDetailFont(colours, face), 5),
                     QRectF(78, y, kTextWidth, card.detailHeight + 4), stepDetailFont(colours, face),
                     TextAlignment::left, 5);
        }
        if (prepared.image) {
            social::drawImageInFrame(surface, *prepared.image, prepared.drawn, 18, colours);
        } else if (asset.hasImage) {
            // Covers an image that failed to load while measuring as well as one that failed here.
            // Step numbers count from 1.
            result.stepsWithoutImage.push_back(static_cast<int>(i) + 1);
        }
    }

    if (includeWatermark) {
        // The line fills 54 to 86, within the 44 + 84 = 128 that longImageHeight keeps free below
        // the last card.
        drawText(surface, QStringLiteral("Made offline with Veltrana"), QRectF(kCardLeft, 54, kCardWidth, 32),
                 TextStyle{20, FontWeight::semibold, colours.bodyColor, face}, TextAlignment::center, 4);
    }

    // Drawing has to end before the image is checked and encoded.
    canvas->surface.reset();
    if (canvas->image.isNull()) {
        throw ExportError::failedToWriteOutput(ExportEngineLocalization::text("生成长图失败"));
    }

    // Encoded straight into the new file, so the picture is never held twice.
    const QString baseName = outputBaseName(document);
    ExportTemporaryFile file(destinationFolder, baseName, QStringLiteral("png"));
    {
        // The inner block ends the writer before the file is published.
        QImageWriter writer(file.device(), "png");
        writer.setQuality(50);  // zlib level 4, as every exported PNG
        if (!writer.write(social::opaqueView(canvas->image))) {
            // An error of the device itself names the real cause, such as a full disk, so it goes
            // before the general message about encoding.
            if (const int error = file.device()->failure(); error != 0) {
                throw FileSystemError(file.path(), QString::fromLocal8Bit(std::strerror(error)));
            }
            throw ExportError::failedToWriteOutput(
                ExportEngineLocalization::text("PNG 编码失败：%1", {baseName + QStringLiteral(".png")}));
        }
    }
    // The pixels are no longer needed once encoded, so their memory is given back before
    // publishing.
    canvas.reset();
    // The picture goes straight into the destination folder, where the name may be taken, so a
    // free one is chosen; the cards have a folder of their own instead.
    result.outputURLs.append(file.publishUnique(baseName, QStringLiteral("png")));
    return result;
}

}  // namespace veltrana
