#pragma once

#include "ExportEngine/TutorialExporter.h"

#include <QImage>
#include <QRectF>

#include <optional>

class QPainter;

namespace veltrana {

// Writes a tutorial as a paginated A4 PDF (595 × 842 points): a header on the
// first page, two steps per page, a footer with the page number on every
// page. The PDF is written to a hidden temporary file and published under a
// free name only when complete and written without error.
//
// Geometry is given as in PDF, origin bottom-left and y up, and converted to
// the painter's top-left origin by one function (pageRect).
class PDFExporter : public TutorialExporter {
public:
    static constexpr qreal kPageWidth = 595;
    static constexpr qreal kPageHeight = 842;

    explicit PDFExporter(ExportFormat format = ExportFormat::pdf) : format_(format) {}

    ExportFormat format() const override { return format_; }

    // Outputs: the PDF alone.
    ExportResult exportTutorial(const TutorialDocument& document,
                                const std::vector<RenderedStepAsset>& assets,
                                const QString& destinationFolder,
                                const ExportOptions& options) const override;

    // A rectangle given bottom-left with y up, in the painter's coordinates.
    static QRectF pageRect(qreal x, qreal y, qreal width, qreal height);

    // Draws one step block into `block` (y up): badge, title, detail and the
    // step's image (already loaded; none draws an empty image area). `number`
    // counts from 1; `language` picks the font face.
    static void drawStepPage(QPainter& painter, const RenderedStepAsset& asset,
                             const std::optional<QImage>& image, int number, const QRectF& block,
                             CopyLanguage language);

private:
    ExportFormat format_;
};

}  // namespace veltrana
