#pragma once

#include "ExportEngine/TutorialExporter.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/DrawingTypes.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// The exporter of the two social-feed image formats: a set of 3:4 cards
// (xiaohongshuCards3x4) or one long image (any other format). Both are drawn
// 1080 pixels wide on the theme's background from the shared primitives
// below, in drawing coordinates with the origin at the bottom-left corner and
// y growing upwards (the canvas height is the picture's top edge).
class SocialCardExporter : public TutorialExporter {
public:
    // The colours of one theme (sRGB components, all opaque). pillBG and
    // pillText belong to every theme; the drawings fill their pills with
    // accent and letter them in white.
    struct Palette {
        DrawColor bgTop;
        DrawColor bgBottom;
        DrawColor cardBG;
        DrawColor cardBorder;
        DrawColor titleColor;
        DrawColor bodyColor;
        DrawColor accent;
        DrawColor pillBG;
        DrawColor pillText;

        friend bool operator==(const Palette&, const Palette&) = default;
    };

    // The measured heights of one step card of the long image.
    struct MeasuredCard {
        double titleHeight = 0;
        double detailHeight = 0;
        double imageDrawHeight = 0;  // 0 when the card shows no image
        double totalHeight = 0;
    };

    // A bitmap 1080 pixels wide that owns its memory, and the surface that
    // draws into it. Drop the surface before reading the image.
    struct Canvas {
        QImage image;
        std::unique_ptr<DrawingSurface> surface;
    };

    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCardHeight = 1440;
    // The tallest long image made: 200,000 rows (about 0.86 GB of pixels).
    // Taller pictures fail before any canvas is allocated.
    static constexpr double kMaxLongImageHeight = 200000;

    explicit SocialCardExporter(ExportFormat format) : format_(format) {}

    ExportFormat format() const override { return format_; }

    // Refuses an empty asset list (emptyDocument, before anything is
    // created), creates the destination folder, then writes the cards for
    // xiaohongshuCards3x4 and the long image for every other format.
    // includeMetadataHeader plays no part.
    ExportResult exportTutorial(const TutorialDocument& document,
                                const std::vector<RenderedStepAsset>& assets,
                                const QString& destinationFolder,
                                const ExportOptions& options) const override;

    // warmEditorial and crispMinimal give their own colours, midnightTech and
    // any other value the dark theme's.
    static Palette palette(SocialTheme theme);

    // The face that draws a document's language in every export (the PDF
    // too): the regional CJK forms for the two Chinese scripts, Japanese and
    // Korean; Latin type for the European languages, with CJK characters by
    // fallback.
    static FontFace fontFace(CopyLanguage language);

    // A folder "<title>-小红书卡片" (-分步卡片, -cards) inside the destination
    // with "00-封面.png" (00-cover.png) and "NN-step.png" per step. Cards are
    // drawn and encoded on workers and written in order, cover first. A card
    // that cannot be drawn or turned into an image is left out and named in
    // skippedOutputs; a step with an image that did not come is listed in
    // stepsWithoutImage.
    static ExportResult exportCards(const TutorialDocument& document,
                                    const std::vector<RenderedStepAsset>& assets,
                                    const QString& destinationFolder, bool includeWatermark,
                                    SocialTheme theme);

    // One PNG "<title>-长图.png" (-長圖, -long-image) in the destination,
    // measured first so everything fits. A picture taller than
    // kMaxLongImageHeight, or whose canvas cannot be made, fails with
    // failedToWriteOutput "无法创建长图画布" and writes nothing.
    static ExportResult exportLongImage(const TutorialDocument& document,
                                        const std::vector<RenderedStepAsset>& assets,
                                        const QString& destinationFolder, bool includeWatermark,
                                        SocialTheme theme);

    // The measured card of one long-image step; calls the asset's provider
    // only when it has an image but no pixel size.
    static MeasuredCard measureLongImageCard(const RenderedStepAsset& asset, FontFace face);
    // The long image's height for these assets, rounded up to a whole pixel.
    static double longImageHeight(const TutorialDocument& document, const std::vector<MeasuredCard>& cards,
                                  bool includeWatermark);

    // ---- Drawing primitives ----

    // A canvas 1080 × height, cleared to transparent. Absent when the height
    // is not a whole number of at least 1 or the memory cannot be allocated.
    static std::optional<Canvas> makeCanvas(int height);
    // The gradient from bgTop at the top-left corner to bgBottom at the
    // bottom-right corner of the whole canvas.
    static void fillBackground(DrawingSurface& surface, const Palette& palette);
    // A card: the rounded rectangle filled with cardBG over a soft shadow
    // (offset (0, −10), blur 32, black at 0.08), then stroked 2 wide with
    // cardBorder, without shadow.
    static void drawCardChrome(DrawingSurface& surface, const QRectF& rect, double cornerRadius,
                               const Palette& palette);
    // The height of a text wrapped at `width` in `font` with `lineSpacing`
    // between lines, within a height limit (1000 unless given), rounded up.
    static double measureTextHeight(const QString& text, double width, const TextStyle& font,
                                    double lineSpacing, double heightLimit = 1000);
    // The text as it fits wrapped at `width` within `heightLimit` (the first
    // line always counts): unchanged when it fits whole, otherwise the lines
    // that fit, joined with line feeds, the last ending in "…".
    static QString fitText(const QString& text, double width, const TextStyle& font, double lineSpacing,
                           double heightLimit);
    // The text wrapped into rect, first line at the top, lines that do not
    // fit left out (the first always drawn), no ellipsis.
    static void drawText(DrawingSurface& surface, const QString& text, const QRectF& rect,
                         const TextStyle& font, TextAlignment alignment, double lineSpacing);
    // The accent disc with the number in white, 26 bold, centred.
    static void drawStepBadge(DrawingSurface& surface, const QRectF& disc, int number, const Palette& palette,
                              FontFace face);
    // The pill's width: the text's single-line width in bold of `size`
    // rounded up, plus 2.2 × size, then at least minWidth and at most maxWidth.
    static double pillWidth(const QString& text, double size, double minWidth, double maxWidth,
                            FontFace face);
    // An accent pill of that width and `height` at (left, bottom) with the
    // text in white, bold, centred. Returns the pill's rectangle.
    static QRectF drawPill(DrawingSurface& surface, const QString& text, double size, double height,
                           double minWidth, double maxWidth, double left, double bottom,
                           const Palette& palette, FontFace face);
    // Where an image of `pixelSize` is drawn in `box`: scaled to fit (up or
    // down) and centred both ways. Absent when a side of the image is 0.
    static std::optional<QRectF> fittedImageRect(QSize pixelSize, const QRectF& box);
    // The image fitted into box, clipped to rounded corners and framed with
    // a 2-wide cardBorder stroke. Nothing at all for an image with a zero side.
    static void drawFittedImage(DrawingSurface& surface, const QImage& image, const QRectF& box,
                                double cornerRadius, const Palette& palette);

private:
    ExportFormat format_;
};

}  // namespace veltrana
