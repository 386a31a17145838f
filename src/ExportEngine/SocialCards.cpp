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

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace veltrana {

namespace {

using Palette = SocialCardExporter::Palette;

// Cover frame (54, 54, 972, 1332) and step frame (54, 86, 972, 1300): the
// same top edge, 1386; the step frame leaves room for the page label.
const QRectF kCoverFrame(54, 54, 972, 1332);
const QRectF kStepFrame(54, 86, 972, 1300);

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

QString stepFileName(int number) {
    return QString::asprintf("%02d-step.png", number);
}

// One card as a worker leaves it: its PNG, or nothing when it could not be drawn.
struct CardOutput {
    QString fileName;
    std::optional<QByteArray> png;
    bool imageMissing = false;  // the step has an image, but none came that can be drawn
};

// Everything a card drawing needs, shared read-only by the workers.
struct CardJob {
    const TutorialDocument& document;
    const std::vector<RenderedStepAsset>& assets;
    Palette palette;
    FontFace face;
    bool includeWatermark;
};

std::optional<QByteArray> finish(SocialCardExporter::Canvas& canvas, const QString& fileName) {
    canvas.surface.reset();
    std::optional<QByteArray> png = social::encodeOpaque(canvas.image);
    if (!png) {
        throw ExportError::failedToWriteOutput(
            ExportEngineLocalization::text("PNG 编码失败：%1", {fileName}));
    }
    return png;
}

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

    const QString title = sanitizedExportText(job.document.title);
    const TextStyle titleFont{60, FontWeight::heavy, palette.titleColor, job.face};
    const double titleHeight =
        std::min(SocialCardExporter::measureTextHeight(title, 868, titleFont, 8), 220.0);
    SocialCardExporter::drawText(surface, title, QRectF(106, 1236 - titleHeight, 868, titleHeight + 8),
                                 titleFont, TextAlignment::left, 8);

    const QString documentSubtitle = sanitizedExportText(job.document.subtitle);
    const QString subtitle = documentSubtitle.isEmpty() ? swipeHint(language) : documentSubtitle;
    const QRectF subtitleBox(106, 1148 - titleHeight, 868, 68);
    SocialCardExporter::drawText(surface, subtitle, subtitleBox,
                                 TextStyle{28, FontWeight::medium, palette.bodyColor, job.face},
                                 TextAlignment::left, 4);

    for (const RenderedStepAsset& asset : job.assets) {
        if (!asset.hasImage) continue;
        if (std::optional<QImage> image = asset.loadImage()) {
            const double height = std::max(subtitleBox.top() - 26 - 140, 220.0);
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

    const QString title = sanitizedExportText(asset.step.title);
    const QString detail = sanitizedExportText(asset.step.detail);
    // Measured a little larger than drawn, so the boxes keep some air.
    const double titleHeight = std::max(
        SocialCardExporter::measureTextHeight(title, 814, TextStyle{32, FontWeight::bold, {}, job.face}, 5),
        54.0);
    const double detailHeight = detail.isEmpty()
                                    ? 0
                                    : SocialCardExporter::measureTextHeight(
                                          detail, 884, TextStyle{23, FontWeight::regular, {}, job.face}, 5);

    const std::optional<QImage> image = asset.loadImage();

    SocialCardExporter::drawStepBadge(surface, QRectF(98, 1290, 52, 52), number, palette, job.face);

    double cursor = 1342 - titleHeight;
    SocialCardExporter::drawText(surface, title, QRectF(168, cursor, 814, titleHeight + 4),
                                 TextStyle{30, FontWeight::bold, palette.titleColor, job.face},
                                 TextAlignment::left, 5);
    if (!detail.isEmpty()) {
        cursor = cursor - 12 - detailHeight;
        SocialCardExporter::drawText(surface, detail, QRectF(98, cursor, 884, detailHeight + 4),
                                     TextStyle{22, FontWeight::regular, palette.bodyColor, job.face},
                                     TextAlignment::left, 5);
    }
    if (image && image->width() > 0 && image->height() > 0) {
        const double height = std::max(cursor - 20 - 130, 160.0);
        SocialCardExporter::drawFittedImage(surface, *image, QRectF(98, 130, 884, height), 18, palette);
    } else if (asset.hasImage) {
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
    const CardJob job{document, assets, palette(theme), fontFace(document.language), includeWatermark};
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
        if (card.imageMissing) result.stepsWithoutImage.push_back(static_cast<int>(index));
        if (!card.png) {
            result.skippedOutputs.append(card.fileName);
            continue;
        }
        ExportTemporaryFile file(folder, card.fileName, QStringLiteral("png"));
        file.write(QByteArrayView(*card.png));
        result.outputURLs.append(file.publishExactly(card.fileName));
    }
    return result;
}

}  // namespace veltrana
