/*
 * Chooses what the social-feed export writes and how it looks. An export checks its assets,
 * prepares the folder and then hands over to the card or the long-image path, passing on only the
 * watermark and theme options. The palette and font face are plain lookups without state, so they
 * can be called from any thread.
 */
#include "ExportEngine/SocialCardExporter.h"

#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportOutputFile.h"

namespace veltrana {

ExportResult SocialCardExporter::exportTutorial(const TutorialDocument& document,
                                                const std::vector<RenderedStepAsset>& assets,
                                                const QString& destinationFolder,
                                                const ExportOptions& options) const {
    if (assets.empty()) throw ExportError::emptyDocument();
    prepareDestinationFolder(destinationFolder);
    if (format_ == ExportFormat::xiaohongshuCards3x4) {
        return exportCards(document, assets, destinationFolder, options.includeWatermark,
                           options.socialTheme);
    }
    return exportLongImage(document, assets, destinationFolder, options.includeWatermark,
                           options.socialTheme);
}

SocialCardExporter::Palette SocialCardExporter::palette(SocialTheme theme) {
    switch (theme) {
        case SocialTheme::warmEditorial:
            // The colours are matched to Palette's fields by position alone. All the fields have
            // the same type, so reordering them there would swap colours here without a compile
            // error.
            return {{0.99, 0.95, 0.91}, {0.97, 0.90, 0.87}, {1, 1, 1},
                    {0.94, 0.88, 0.84}, {0.13, 0.11, 0.10}, {0.44, 0.39, 0.36},
                    {0.95, 0.27, 0.24}, {0.98, 0.92, 0.90}, {0.88, 0.22, 0.19}};
        case SocialTheme::crispMinimal:
            return {{0.95, 0.96, 0.98}, {0.91, 0.93, 0.96}, {1, 1, 1},
                    {0.87, 0.89, 0.93}, {0.08, 0.10, 0.14}, {0.38, 0.43, 0.51},
                    {0.94, 0.24, 0.20}, {0.94, 0.95, 0.97}, {0.20, 0.24, 0.32}};
        case SocialTheme::midnightTech:
            // Leaves the switch for the shared return below, which also catches values outside the
            // enum, so there is a palette for whatever is passed in.
            break;
    }
    return {{0.08, 0.10, 0.15}, {0.13, 0.14, 0.22}, {0.13, 0.15, 0.21},
            {0.23, 0.26, 0.35}, {0.96, 0.97, 0.99}, {0.68, 0.72, 0.81},
            {0.98, 0.32, 0.27}, {0.20, 0.23, 0.32}, {0.95, 0.96, 0.98}};
}

FontFace SocialCardExporter::fontFace(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::zhHans:
            return FontFace::simplifiedChinese;
        case CopyLanguage::zhHant:
            return FontFace::traditionalChinese;
        case CopyLanguage::ko:
            return FontFace::korean;
        case CopyLanguage::ja:
            return FontFace::japanese;
        // Because of this default, the compiler does not warn about a language missing from the
        // switch; a new one that needs regional character forms must get its own case.
        default:
            // The European languages: Latin type, with Chinese, Japanese and
            // Korean characters by fallback (the Chinese faces would draw
            // quotes, "·" and "…" full-width).
            return FontFace::latin;
    }
}

}  // namespace veltrana
