#pragma once

#include "ExportEngine/TutorialExporter.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>

namespace veltrana {

// Writes a tutorial as a paginated A4 PDF (595 × 842 points): a header on the
// first page, two steps per page, a footer with the page number on every
// page. The PDF is written to a hidden temporary file and published under a
// free name only when complete and written without error.
//
// Text is shaped by Pango (every script joined and ordered as it should be)
// and written by cairo, whose text map comes from the shaped clusters, so a
// reader's search and copy get back exactly the document's characters, even
// where a font shares one glyph between two characters. Emoji are drawn as
// their colour images, with their characters laid under them for copying.
//
// Step images are embedded losslessly at their own pixel size. They are
// compressed on workers a few steps ahead and written into cairo's output in
// place of the stand-ins it draws (PdfImageSplicer), so the drawing thread
// never compresses pixels. Where the splicer does not know the file layout
// this cairo writes (checked once per process, on a tiny document, and again
// on every export's own file) the images' pixels are handed to cairo to
// compress itself instead; an export is never lost to the layout.
//
// Geometry is given as in PDF, origin bottom-left and y up, and converted to
// the drawing's top-left origin by one function (pageRect).
class PDFExporter : public TutorialExporter {
public:
    static constexpr qreal kPageWidth = 595;
    static constexpr qreal kPageHeight = 842;

    // Where the images are compressed: `fastest` splices them in when this
    // cairo allows it; tests force cairo's own path with `byCairo`.
    enum class ImageCompression { fastest, byCairo };

    explicit PDFExporter(ExportFormat format = ExportFormat::pdf,
                         ImageCompression compression = ImageCompression::fastest)
        : format_(format), compression_(compression) {}

    ExportFormat format() const override { return format_; }

    // Outputs: the PDF alone.
    ExportResult exportTutorial(const TutorialDocument& document,
                                const std::vector<RenderedStepAsset>& assets,
                                const QString& destinationFolder,
                                const ExportOptions& options) const override;

    // A rectangle given bottom-left with y up, in the painter's coordinates.
    static QRectF pageRect(qreal x, qreal y, qreal width, qreal height);

    // Whether this process's cairo writes a file layout the splicer knows
    // (checked once, on a tiny document), so that exports splice images in.
    static bool splicesImages();

    // Changes the bytes cairo writes before the splicer reads them: tests
    // give the splicer a layout it does not know.
    using CairoOutputFilter = std::function<void(QByteArray& bytes)>;
    void setCairoOutputFilterForTesting(CairoOutputFilter filter) { filter_ = std::move(filter); }

private:
    ExportFormat format_;
    ImageCompression compression_;
    CairoOutputFilter filter_;
};

}  // namespace veltrana
