// The 3:4 cards: a cover and one card per step, 1080 × 1440 each.

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"
#include "ExportEngine/SocialCardDrawing.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Platform/Drawing/TextLayout.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace veltrana {

namespace {

using Palette = SocialCardExporter::Palette;

// Cover frame (54, 54, 972, 1332) and step frame (54, 86, 972, 1300): the
// same top edge, 1386; the step frame leaves room for the page label.
const QRectF kCoverFrame(54, 54, 972, 1332);
// Boxes here count y upwards from the card's lower edge, so QRectF::top() gives the edge that is
// lowest in the picture. This frame runs from 86 up to 86 + 1300 = 1386.
const QRectF kStepFrame(54, 86, 972, 1300);

constexpr double kCoverTitleLimit = 220;
// Used twice in drawCover, to limit the subtitle and to size the image box. Both need the same
// value, or a long subtitle would run into the image.
constexpr double kCoverImageMinimum = 220;
// A step's image box starts 44 above the frame's bottom edge and is at least 160 tall.
constexpr double kStepImageBottom = 130;
// The smallest image box reaches from 130 to 290; drawStepCard ends its texts at 310, 20 above it.
constexpr double kStepImageMinimum = 160;

bool isChinese(CopyLanguage language) {
    return language == CopyLanguage::zhHans || language == CopyLanguage::zhHant;
}

QString folderSuffix(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::zhHans:
            return QStringLiteral("-小红书卡片");
        case CopyLanguage::zhHant:
            return QStringLiteral("-分步卡片");
        default:
            return QStringLiteral("-cards");
    }
}

QString coverFileName(CopyLanguage language) {
    return isChinese(language) ? QStringLiteral("00-封面.png") : QStringLiteral("00-cover.png");
}

// Pads to two digits so that the names sort in step order behind the cover's 00: step 7 gives
// 07-step.png. Numbers above 99 keep their full length.
QString stepFileName(int number) {
    return QString::asprintf("%02d-step.png", number);
}

// One card as a worker leaves it: its PNG, or nothing when it could not be drawn.
struct CardOutput {
    // Set even when png stays empty, because exportCards lists a skipped card by this name.
    QString fileName;
    std::optional<QByteArray> png;
    bool imageMissing = false;  // the step has an image, but none came that can be drawn
};

// Everything a card drawing needs, shared read-only by the workers.
struct CardJob {
    // The two references borrow the arguments of exportCards, so a job must not outlive that call.
    const TutorialDocument& document;
    const std::vector<RenderedStepAsset>& assets;
    Palette palette;
    FontFace face;
    bool includeWatermark;
};

// A failed encoding throws and so ends the export, unlike a canvas that cannot be made, which
// leaves png empty and costs just that one card.
std::optional<QByteArray> finish(SocialCardExporter::Canvas& canvas, const QString& fileName) {
    // Released before the image is read, so that no drawing is still open on it. The canvas cannot
    // be drawn on after this.
    canvas.surface.reset();
    std::optional<QByteArray> png = social::encodeOpaque(canvas.image);
    if (!png) {
        throw ExportError::failedToWriteOutput(
            ExportEngineLocalization::text("PNG 编码失败：%1", {fileName}));
    }
    return png;
}

// Lays the cover out from the top down: the title hangs from 1236, the subtitle follows below it,
// and the image gets the height that is left.
CardOutput drawCover(const CardJob& job) {
    CardOutput output{coverFileName(job.document.language), std::nullopt, false};
    std::optional<SocialCardExporter::Canvas> canvas =
        SocialCardExporter::makeCanvas(SocialCardExporter::kCardHeight);
    if (!canvas) return output;
    DrawingSurface& surface = *canvas->surface;
    const Palette& palette = job.palette;
    const CopyLanguage language = job.document.language;
    SocialCardExporter::fillBackground(surface, palette);
    SocialCardExporter::drawCardChrome(surface, kCoverFrame, 36, palette);

    SocialCardExporter::drawPill(surface, socialSubtitle(static_cast<qint64>(job.assets.size()), language),
                                 22, 48, 280, 868, 106, 1266, palette, job.face);

    // The title takes at most 220 points; a longer one ends in "…".
    const TextStyle titleFont{60, FontWeight::heavy, palette.titleColor, job.face};
    const QString title = SocialCardExporter::fitText(sanitizedExportText(job.document.title), 868, titleFont,
                                                      8, kCoverTitleLimit);
    // Measures the text as fitText cut it, so the box matches what is drawn and not the full
    // title.
    const double titleHeight =
        SocialCardExporter::measureTextHeight(title, 868, titleFont, 8, kCoverTitleLimit);
    SocialCardExporter::drawText(surface, title, QRectF(106, 1236 - titleHeight, 868, titleHeight + 8),
                                 titleFont, TextAlignment::left, 8);

    // The subtitle box, its top 20 below the title's, grows with its text
    // as far as the cover image's smallest box allows; beyond that, "…".
    const QString documentSubtitle = sanitizedExportText(job.document.subtitle);
    const TextStyle subtitleFont{28, FontWeight::medium, palette.bodyColor, job.face};
    const double subtitleTop = 1216 - titleHeight;
    // With a title 220 tall the subtitle starts at 996 and may take 996 - 386 = 610. The 386 are
    // the image's lower edge at 140, its smallest height 220 and a gap of 26.
    const double subtitleLimit = subtitleTop - (140 + kCoverImageMinimum + 26);
    const QString subtitle =
        SocialCardExporter::fitText(documentSubtitle.isEmpty() ? swipeHint(language) : documentSubtitle, 868,
                                    subtitleFont, 4, subtitleLimit);
    const double subtitleHeight = std::max(
        SocialCardExporter::measureTextHeight(subtitle, 868, subtitleFont, 4, subtitleLimit) + 4, 68.0);
    const QRectF subtitleBox(106, subtitleTop - subtitleHeight, 868, subtitleHeight);
    SocialCardExporter::drawText(surface, subtitle, subtitleBox, subtitleFont, TextAlignment::left, 4);

    // Takes the first image that loads and passes over steps whose image does not. If none loads,
    // the cover is drawn without one and nothing is reported; imageMissing is set for step cards
    // alone.
    for (const RenderedStepAsset& asset : job.assets) {
        if (!asset.hasImage) continue;
        if (std::optional<QImage> image = asset.loadImage()) {
            // Continuing with a title of 220: a subtitle measured at 610 gets a box of 614 that
            // ends at 382. The remaining 382 - 26 - 140 = 216 is raised to 220, so the image ends
            // at 360, still below the text.
            const double height = std::max(subtitleBox.top() - 26 - 140, kCoverImageMinimum);
            SocialCardExporter::drawFittedImage(surface, *image, QRectF(106, 140, 868, height), 22, palette);
            break;
        }
    }

    if (job.includeWatermark) {
        SocialCardExporter::drawText(surface, cardBrandLine(language), QRectF(54, 82, 972, 34),
                                     TextStyle{22, FontWeight::semibold, palette.bodyColor, job.face},
                                     TextAlignment::center, 4);
    }
    output.png = finish(*canvas, output.fileName);
    return output;
}

// Settles first whether an image will be drawn, because that decides how far down the texts may
// reach. Title and detail are then cut and measured, and the image gets the height they leave.
// position counts from 0, the printed number from 1.
CardOutput drawStepCard(const CardJob& job, std::size_t position) {
    const int number = static_cast<int>(position) + 1;
    const int count = static_cast<int>(job.assets.size());
    const RenderedStepAsset& asset = job.assets[position];
    CardOutput output{stepFileName(number), std::nullopt, false};
    std::optional<SocialCardExporter::Canvas> canvas =
        SocialCardExporter::makeCanvas(SocialCardExporter::kCardHeight);
    if (!canvas) return output;
    DrawingSurface& surface = *canvas->surface;
    const Palette& palette = job.palette;
    SocialCardExporter::fillBackground(surface, palette);
    SocialCardExporter::drawCardChrome(surface, kStepFrame, 26, palette);

    const std::optional<QImage> image = asset.loadImage();
    // An image without width or height is treated like one that did not load: the texts may use
    // its room.
    const bool drawsImage = image && image->width() > 0 && image->height() > 0;

    // The texts end above the image's smallest box (or the frame's inset):
    // what does not fit there is cut and ends in "…", and the image never
    // reaches behind a text. Measured a little larger than drawn, so the
    // boxes keep some air.
    const TextStyle titleFont{30, FontWeight::bold, palette.titleColor, job.face};
    const TextStyle detailFont{22, FontWeight::regular, palette.bodyColor, job.face};
    const TextStyle titleMeasure{32, FontWeight::bold, {}, job.face};
    const TextStyle detailMeasure{23, FontWeight::regular, {}, job.face};
    const double textBottom = drawsImage ? kStepImageBottom + kStepImageMinimum + 20 : kStepImageBottom;
    const QString fullDetail = sanitizedExportText(asset.step.detail);
    // The title leaves room for one line of a detail.
    const double titleLimit =
        1342 - textBottom -
        (fullDetail.isEmpty() ? 0 : 12 + TextLayout::lineMetrics(detailMeasure).lineHeight());
    const QString title =
        SocialCardExporter::fitText(sanitizedExportText(asset.step.title), 814, titleFont, 5, titleLimit);
    // The title was cut at size 30 but is measured at 32, so it can come out taller than its
    // limit; min caps it. The floor of 54 keeps the detail below the badge, which is 52 tall.
    const double titleHeight = std::max(
        std::min(SocialCardExporter::measureTextHeight(title, 814, titleMeasure, 5, titleLimit), titleLimit),
        54.0);
    // A title at the 990 of the example above leaves 1342 - 990 - 12 - 310 = 30, just the one
    // detail line kept free for it.
    const double detailLimit = 1342 - titleHeight - 12 - textBottom;
    const QString detail = fullDetail.isEmpty()
                               ? QString()
                               : SocialCardExporter::fitText(fullDetail, 884, detailFont, 5, detailLimit);
    // Measured with a limit too large to matter and capped afterwards, so the larger measuring
    // size cannot push the detail below textBottom.
    const double detailHeight =
        detail.isEmpty() ? 0
                         : std::min(SocialCardExporter::measureTextHeight(detail, 884, detailMeasure, 5, 1e9),
                                    detailLimit);

    SocialCardExporter::drawStepBadge(surface, QRectF(98, 1290, 52, 52), number, palette, job.face);

    // The lower edge of the last text placed. With a title of 54 and a detail of 100 it goes to
    // 1288 and then 1176, which leaves the image 1176 - 20 - 130 = 1026.
    double cursor = 1342 - titleHeight;
    SocialCardExporter::drawText(surface, title, QRectF(168, cursor, 814, titleHeight + 4), titleFont,
                                 TextAlignment::left, 5);
    if (!detail.isEmpty()) {
        cursor = cursor - 12 - detailHeight;
        SocialCardExporter::drawText(surface, detail, QRectF(98, cursor, 884, detailHeight + 4), detailFont,
                                     TextAlignment::left, 5);
    }
    if (drawsImage) {
        // A detail that uses its whole limit brings cursor down to 310, and 310 - 20 - 130 is
        // exactly the minimum of 160.
        const double height = std::max(cursor - 20 - kStepImageBottom, kStepImageMinimum);
        SocialCardExporter::drawFittedImage(surface, *image, QRectF(98, kStepImageBottom, 884, height), 18,
                                            palette);
    } else if (asset.hasImage) {
        // Reached when the step's image did not load or is empty. A step that has no image in the
        // first place is not reported.
        output.imageMissing = true;
    }

    SocialCardExporter::drawText(
        surface, QStringLiteral("%1 / %2").arg(number).arg(count), QRectF(54, 24, 972, 32),
        TextStyle{22, FontWeight::semibold, palette.bodyColor, job.face, true}, TextAlignment::center, 4);
    output.png = finish(*canvas, output.fileName);
    return output;
}

}  // namespace

ExportResult SocialCardExporter::exportCards(const TutorialDocument& document,
                                             const std::vector<RenderedStepAsset>& assets,
                                             const QString& destinationFolder, bool includeWatermark,
                                             SocialTheme theme) {
    // Must be declared before the lookahead, whose workers reach it by reference.
    const CardJob job{document, assets, palette(theme), fontFace(document.language), includeWatermark};
    // The cards get a folder with a name of its own, so the fixed file names inside can be taken
    // exactly as they are.
    const QString folder =
        createUniqueFolder(destinationFolder, safeBaseName(document.title) + folderSuffix(document.language));

    ExportResult result;
    result.format = ExportFormat::xiaohongshuCards3x4;
    // Item 0 is the cover, item n the card of step n. Workers draw and encode
    // ahead; the files are written here, in order.
    OrderedLookahead<CardOutput> cards(assets.size() + 1, [&job](std::size_t index) {
        return index == 0 ? drawCover(job) : drawStepCard(job, index - 1);
    });
    for (std::size_t index = 0; index < cards.size(); ++index) {
        CardOutput card = cards.take(index);
        // The index is already the step number counted from 1, since the cover holds place 0 and
        // does not set imageMissing.
        if (card.imageMissing) result.stepsWithoutImage.push_back(static_cast<int>(index));
        if (!card.png) {
            result.skippedOutputs.append(card.fileName);
            continue;
        }
        // The final name is taken after the bytes are written, so a failed write leaves no partial
        // card under it.
        ExportTemporaryFile file(folder, card.fileName, QStringLiteral("png"));
        file.write(QByteArrayView(*card.png));
        result.outputURLs.append(file.publishExactly(card.fileName));
    }
    return result;
}

}  // namespace veltrana
