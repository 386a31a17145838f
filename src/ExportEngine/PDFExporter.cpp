// Pango and cairo first: their GLib headers must not meet Qt's keyword macros.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "ExportEngine/PDFExporter.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"
#include "ExportEngine/PdfImageSplicer.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Platform/Drawing/TextLayout.h"

#include <QBuffer>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace veltrana {

namespace {

constexpr qreal kMargin = 42;
constexpr qreal kContentWidth = PDFExporter::kPageWidth - 2 * kMargin;  // 511
constexpr qreal kContentTop = PDFExporter::kPageHeight - kMargin;       // 800
constexpr qreal kFooterZone = 34;
constexpr qreal kBlockGap = 18;

struct Colour {
    double r, g, b;
};
// The calibrated colours are drawn with the same components in sRGB.
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kHeaderTitle{0.08, 0.10, 0.14};
constexpr Colour kHeaderSubtitle{0.40, 0.44, 0.52};
constexpr Colour kSeparator{0.89, 0.91, 0.94};
constexpr Colour kBadge{0.94, 0.24, 0.20};
constexpr Colour kStepTitle{0.09, 0.11, 0.15};
constexpr Colour kStepDetail{0.40, 0.44, 0.52};
constexpr Colour kImageBorder{0.85, 0.87, 0.91};
constexpr Colour kFooter{0.50, 0.54, 0.62};

enum class Weight { regular, medium, semibold, bold };
enum class Align { left, centre, right };

const QString kEllipsis(QChar(0x2026));

struct FontDescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, GObjectUnref>;

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// A font of the document's face (the rule every export shares), at a size
// in points; bold and semibold draw the bold faces, medium the regular.
struct Font {
    FontDescription description;
    qreal size = 0;
};

Font pdfFont(FontFace face, qreal size, Weight weight, bool monospacedDigits = false) {
    Font font;
    font.size = size;
    font.description.reset(pango_font_description_new());
    const QByteArray families = TextLayout::familyNames(face, monospacedDigits).join(u',').toUtf8();
    pango_font_description_set_family(font.description.get(), families.constData());
    pango_font_description_set_absolute_size(font.description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(
        font.description.get(),
        weight == Weight::bold || weight == Weight::semibold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}

bool isColourEmojiFont(PangoFont* font) {
    if (!font) return false;
    FontDescription description(pango_font_describe(font));
    const char* family = pango_font_description_get_family(description.get());
    return family && std::strcmp(family, "Noto Color Emoji") == 0;
}

// One PDF being drawn: the cairo context on the PDF surface and the Pango
// context that lays text out for it, at 72 units per inch (1 unit = 1 pt).
class PdfCanvas {
public:
    explicit PdfCanvas(cairo_surface_t* surface) : cr_(cairo_create(surface)) {
        pango_ = pango_cairo_create_context(cr_.get());
        pango_cairo_context_set_resolution(pango_, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(pango_, options);
        cairo_font_options_destroy(options);
    }
    ~PdfCanvas() { g_object_unref(pango_); }
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    cairo_t* cr() const { return cr_.get(); }

    void setColour(const Colour& c) { cairo_set_source_rgb(cr(), c.r, c.g, c.b); }

    Layout layout(const QString& text, const Font& font, qreal wrapWidth = -1) const {
        Layout layout(pango_layout_new(pango_));
        pango_layout_set_font_description(layout.get(), font.description.get());
        const QByteArray utf8 = text.toUtf8();
        pango_layout_set_text(layout.get(), utf8.constData(), static_cast<int>(utf8.size()));
        if (wrapWidth > 0) {
            pango_layout_set_width(layout.get(), static_cast<int>(std::floor(wrapWidth * PANGO_SCALE)));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        return layout;
    }

    static QSizeF size(PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return {logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
    }

    // Ascent + descent + leading of one line of the font, as laid out.
    qreal linePitch(const Font& font) const {
        return size(layout(QStringLiteral("Ag"), font).get()).height();
    }

    // Draws a laid-out text with its top-left corner at (x, top), page
    // coordinates with y down. Each run of colour emoji first gets its
    // characters laid under it in white on one glyph of a Latin face as wide
    // as the run, so text extraction reads the emoji where they stand.
    void show(PangoLayout* layout, qreal x, qreal top, const Colour& colour, qreal fontSize) {
        const char* text = pango_layout_get_text(layout);
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            PangoRectangle lineRect;
            pango_layout_iter_get_line_extents(iter, nullptr, &lineRect);
            const qreal baseline = top + pango_layout_iter_get_baseline(iter) / double(PANGO_SCALE);
            qreal runX = x + lineRect.x / double(PANGO_SCALE);
            for (GSList* item = line->runs; item; item = item->next) {
                auto* run = static_cast<PangoGlyphItem*>(item->data);
                const qreal width = pango_glyph_string_get_width(run->glyphs) / double(PANGO_SCALE);
                if (isColourEmojiFont(run->item->analysis.font) && width > 0)
                    underlayText(text + run->item->offset, run->item->length, runX, baseline, width,
                                 fontSize);
                runX += width;
            }
            setColour(colour);
            cairo_move_to(cr(), x + lineRect.x / double(PANGO_SCALE), baseline);
            pango_cairo_show_layout_line(cr(), line);
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

private:
    void underlayText(const char* utf8, int length, qreal x, qreal baseline, qreal width, qreal fontSize) {
        cairo_save(cr());
        cairo_select_font_face(cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr(), 1);
        cairo_text_extents_t extents;
        cairo_text_extents(cr(), ".", &extents);
        if (extents.x_advance > 0) {
            cairo_matrix_t matrix;
            cairo_matrix_init_scale(&matrix, width / extents.x_advance, fontSize);
            cairo_set_font_matrix(cr(), &matrix);
            cairo_glyph_t* glyphs = nullptr;
            int glyphCount = 0;
            if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr()), x, baseline, ".", 1, &glyphs,
                                                 &glyphCount, nullptr, nullptr,
                                                 nullptr) == CAIRO_STATUS_SUCCESS &&
                glyphCount == 1) {
                cairo_set_source_rgb(cr(), kWhite.r, kWhite.g, kWhite.b);
                const cairo_text_cluster_t cluster{length, 1};
                cairo_show_text_glyphs(cr(), utf8, length, glyphs, 1, &cluster, 1,
                                       cairo_text_cluster_flags_t(0));
            }
            cairo_glyph_free(glyphs);
        }
        cairo_restore(cr());
    }

    std::unique_ptr<cairo_t, ContextDestroy> cr_;
    PangoContext* pango_ = nullptr;
};

// The longest start of `text` (whole characters, trailing white space
// dropped) that, followed by "…", still `fits`; "…" alone when none does.
template <typename Fits>
QString cutWithEllipsis(const QString& text, Fits fits) {
    std::vector<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary()) boundaries.push_back(b);
    const auto candidate = [&text](qsizetype end) {
        QString start = text.left(end);
        while (!start.isEmpty() && start.back().isSpace()) start.chop(1);
        return start + kEllipsis;
    };
    // Binary search over the boundaries: fitting is monotonic in the length.
    std::size_t low = 0, high = boundaries.size();  // candidates [0, low) fit
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (fits(candidate(boundaries[mid])))
            low = mid + 1;
        else
            high = mid;
    }
    return low == 0 ? kEllipsis : candidate(boundaries[low - 1]);
}

// A one-line text drawn with its first line at the top of `rect` (y up),
// ending in "…" when it is too wide.
void drawLine(PdfCanvas& canvas, const QString& text, const Font& font, const Colour& colour,
              const QRectF& rect, Align alignment) {
    QString shown = sanitizedExportLine(text);
    if (shown.isEmpty()) return;
    if (PdfCanvas::size(canvas.layout(shown, font).get()).width() > rect.width()) {
        shown = cutWithEllipsis(shown, [&](const QString& candidate) {
            return PdfCanvas::size(canvas.layout(candidate, font).get()).width() <= rect.width();
        });
    }
    Layout layout = canvas.layout(shown, font);
    const qreal width = PdfCanvas::size(layout.get()).width();
    const QRectF target = PDFExporter::pageRect(rect.x(), rect.y(), rect.width(), rect.height());
    qreal x = target.left();
    if (alignment == Align::right)
        x = target.right() - width;
    else if (alignment == Align::centre)
        x = target.left() + (target.width() - width) / 2;
    canvas.show(layout.get(), x, target.top(), colour, font.size);
}

// The detail's text for layout: controls dropped, every line break a line
// feed, tabs as spaces.
QString detailText(const QString& detail) {
    QString text = sanitizedExportText(detail);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text) {
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == u'\t')
            c = u' ';
    }
    return text;
}

// Draws text wrapped at the width of `rect` from its top (y up); when it is
// taller than the rectangle, the lines that fit are drawn, the last ending
// in "…" (the first line is always drawn).
void drawWrapped(PdfCanvas& canvas, const QString& text, const Font& font, const Colour& colour,
                 const QRectF& rect) {
    const qreal limit = std::max(rect.height(), canvas.linePitch(font));
    const auto fits = [&](const QString& candidate) {
        return PdfCanvas::size(canvas.layout(candidate, font, rect.width()).get()).height() <= limit + 1e-3;
    };
    const QString shown = fits(text) ? text : cutWithEllipsis(text, fits);
    Layout layout = canvas.layout(shown, font, rect.width());
    const QRectF target = PDFExporter::pageRect(rect.x(), rect.y(), rect.width(), rect.height());
    canvas.show(layout.get(), target.left(), target.top(), colour, font.size);
}

void roundedRect(cairo_t* cr, const QRectF& r, qreal radius) {
    radius = std::min({radius, r.width() / 2, r.height() / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.top() + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.left() + radius, r.bottom() - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.left() + radius, r.top() + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// An image surface of cairo's own holding a copy of the pixels (the PDF
// surface may keep it until the page is written).
Surface imageSurface(const QImage& image) {
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, rgb.width(), rgb.height()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const std::size_t row = static_cast<std::size_t>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(data + std::size_t(y) * stride, rgb.constScanLine(y), row);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// A step's image as a worker prepares it: compressed for the splicer or,
// where cairo compresses the images, its opaque RGB32 pixels.
struct PreparedImage {
    bool missing = false;
    std::optional<PdfImageData> compressed;
    QImage pixels;

    QSize size() const { return compressed ? QSize(compressed->width, compressed->height) : pixels.size(); }
};

// What cairo draws for the image: its stand-in, with the image queued on the
// splicer, or its pixels. Null when cairo has no memory for them.
Surface imageSource(PreparedImage& image, PdfImageSplicer& splicer) {
    if (!image.compressed) return imageSurface(image.pixels);
    const int key = splicer.queue(std::move(*image.compressed));
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, key, 1));
}

// The image stretched over `drawn`, its corners rounded, and its border.
void paintImage(PdfCanvas& canvas, cairo_surface_t* image, const QRectF& drawn) {
    cairo_t* cr = canvas.cr();
    if (image) {
        cairo_save(cr);
        roundedRect(cr, drawn, 8);
        cairo_clip(cr);
        cairo_translate(cr, drawn.x(), drawn.y());
        cairo_scale(cr, drawn.width() / cairo_image_surface_get_width(image),
                    drawn.height() / cairo_image_surface_get_height(image));
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    roundedRect(cr, drawn, 8);
    canvas.setColour(kImageBorder);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The step number centred in the badge's text box (y up), whole: a number
// wider than the disc leaves room for (three digits and more) is set
// smaller, about the same middle, instead of being cut short with "…".
void drawBadgeNumber(PdfCanvas& canvas, int number, FontFace face, const QRectF& box) {
    constexpr qreal kSize = 11;
    constexpr qreal kWidest = 18;  // of the 22-point disc
    const QString text = QString::number(number);
    Font font = pdfFont(face, kSize, Weight::bold);
    Layout layout = canvas.layout(text, font);
    const QSizeF natural = PdfCanvas::size(layout.get());
    QSizeF size = natural;
    if (natural.width() > kWidest) {
        font = pdfFont(face, std::floor(kSize * kWidest / natural.width() * 10) / 10, Weight::bold);
        layout = canvas.layout(text, font);
        size = PdfCanvas::size(layout.get());
    }
    const QRectF target = PDFExporter::pageRect(box.x(), box.y(), box.width(), box.height());
    const qreal middle = target.top() + natural.height() / 2;
    canvas.show(layout.get(), target.center().x() - size.width() / 2, middle - size.height() / 2, kWhite,
                font.size);
}

// One step block into `block` (y up): badge, title, detail and the step's
// image (none leaves the image area empty). `number` counts from 1.
void drawStepBlock(PdfCanvas& canvas, PdfImageSplicer& splicer, const RenderedStepAsset& asset,
                   PreparedImage& image, int number, const QRectF& block, FontFace face) {
    cairo_t* cr = canvas.cr();
    const qreal minX = block.x();
    const qreal minY = block.y();
    const qreal maxY = block.y() + block.height();
    const qreal width = block.width();

    // Badge: a 22-point disc and its centred number.
    const QRectF disc = PDFExporter::pageRect(minX, maxY - 22, 22, 22);
    cairo_save(cr);
    canvas.setColour(kBadge);
    cairo_new_path(cr);
    cairo_arc(cr, disc.center().x(), disc.center().y(), 11, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    drawBadgeNumber(canvas, number, face, QRectF(minX, maxY - 22 + 3, 22, 16));

    // Title, 10 points right of the badge.
    drawLine(canvas, asset.step.title, pdfFont(face, 13.5, Weight::semibold), kStepTitle,
             QRectF(minX + 32, maxY - 22, width - 32, 22), Align::left);

    qreal y = maxY - 28;
    const QString detail = detailText(asset.step.detail);
    const QSize size = image.size();
    const bool hasImage = size.width() > 0 && size.height() > 0;
    if (detail.isEmpty()) {
        y -= 6;
    } else {
        const Font font = pdfFont(face, 10.5, Weight::regular);
        const qreal L = std::ceil(canvas.linePitch(font));
        const qreal measured = std::ceil(
            std::min<qreal>(PdfCanvas::size(canvas.layout(detail, font, width - 32).get()).height(), 2000));
        const qreal limit = hasImage ? std::min(5 * L + 2, std::max(2 * L, 0.22 * block.height()))
                                     : std::max(L, block.height() - 40);
        const qreal height = std::min(limit, std::max(measured, L) + 2);
        drawWrapped(canvas, detail, font, kStepDetail, QRectF(minX + 32, y - height, width - 32, height));
        y -= height + 8;
    }

    if (!hasImage) return;
    const QRectF box(minX, minY, width, std::max(y - minY, qreal(40)));
    const qreal scale = std::min(box.width() / size.width(), box.height() / size.height());
    const qreal drawnWidth = size.width() * scale;
    const qreal drawnHeight = size.height() * scale;
    const QRectF drawn = PDFExporter::pageRect(box.x() + (box.width() - drawnWidth) * 0.5,
                                               box.y() + box.height() - drawnHeight, drawnWidth, drawnHeight);
    paintImage(canvas, imageSource(image, splicer).get(), drawn);
}

cairo_status_t writeToDevice(void* closure, const unsigned char* data, unsigned int length) {
    auto* device = static_cast<QIODevice*>(closure);
    return device->write(reinterpret_cast<const char*>(data), length) == qint64(length)
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// cairo's bytes on their way to the splicer, through the filter tests set.
struct SplicerInput {
    PdfImageSplicer* splicer;
    const PDFExporter::CairoOutputFilter* filter;
};

cairo_status_t writeToSplicer(void* closure, const unsigned char* data, unsigned int length) {
    const auto* input = static_cast<const SplicerInput*>(closure);
    bool ok = false;
    if (input->filter && *input->filter) {
        QByteArray bytes(reinterpret_cast<const char*>(data), length);
        (*input->filter)(bytes);
        ok = input->splicer->write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } else {
        ok = input->splicer->write(reinterpret_cast<const char*>(data), length);
    }
    return ok ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A PDF surface writing through the splicer or, without one, straight to
// the device. PDF 1.5, not 1.4: only from 1.5 on does cairo mark text whose
// characters its fonts' text maps cannot give (the characters laid under
// emoji, a glyph shared by two characters) with the text it stands for, so
// that search and copy get it back. From cairo 1.17.6 on, 1.5 also puts the
// objects without data in object streams, with a cross-reference stream,
// which the splicer reads as well.
Surface pdfSurface(SplicerInput* input, QIODevice* device, qreal width, qreal height) {
    Surface surface(input ? cairo_pdf_surface_create_for_stream(&writeToSplicer, input, width, height)
                          : cairo_pdf_surface_create_for_stream(&writeToDevice, device, width, height));
    cairo_pdf_surface_restrict_to_version(surface.get(), CAIRO_PDF_VERSION_1_5);
    return surface;
}

// Whether the splicer understands the file layout this process's cairo
// writes: a tiny document spliced in memory, with what an export's file has
// (text with its fonts and their text maps, two pages, an image on each).
// Tried once; an export whose file the splicer still declines is written
// again with cairo's own images.
bool splicingWorks() {
    static const bool works = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        PdfImageSplicer splicer(&buffer);
        SplicerInput input{&splicer, nullptr};
        const Surface surface = pdfSurface(&input, nullptr, 60, 40);
        {
            PdfCanvas canvas(surface.get());
            for (int page = 0; page < 2; ++page) {
                if (page > 0) cairo_show_page(canvas.cr());
                QImage pixels(2 + page, 2, QImage::Format_RGB32);
                pixels.fill(page == 0 ? Qt::darkCyan : Qt::darkMagenta);
                PreparedImage image{false, encodePdfImage(pixels), {}};
                paintImage(canvas, imageSource(image, splicer).get(), QRectF(2, 2, 16, 16));
                drawLine(canvas, page == 0 ? QStringLiteral("Ab 1") : QStringLiteral("\u4e2d fi 2"),
                         pdfFont(FontFace::latin, 8, page == 0 ? Weight::bold : Weight::regular), kStepTitle,
                         QRectF(20, 10, 40, 12), Align::left);
            }
        }
        cairo_surface_finish(surface.get());
        return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS && splicer.finish();
    }();
    return works;
}

// What one writing of the PDF came to.
enum class Written { done, declinedBySplicer };

// Draws the whole document onto a PDF surface writing to `device`, the
// images spliced in when `splicer` is given; the steps whose image is
// missing into `stepsWithoutImage`.
Written writePdf(const TutorialDocument& document, const std::vector<RenderedStepAsset>& assets,
                 const ExportOptions& options, QIODevice* device, bool splice,
                 const PDFExporter::CairoOutputFilter& filter, std::vector<int>& stepsWithoutImage) {
    const CopyLanguage language = document.language;
    const FontFace face = SocialCardExporter::fontFace(language);
    constexpr qreal kPageWidth = PDFExporter::kPageWidth;
    constexpr qreal kPageHeight = PDFExporter::kPageHeight;
    stepsWithoutImage.clear();

    PdfImageSplicer splicer(device);  // outlives the surface, which may still write
    SplicerInput input{&splicer, &filter};
    const Surface surface = pdfSurface(splice ? &input : nullptr, device, kPageWidth, kPageHeight);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw ExportError::failedToWriteOutput(ExportEngineLocalization::text("无法创建 PDF 上下文"));
    PdfCanvas canvas(surface.get());
    cairo_t* cr = canvas.cr();

    // Each image is loaded on a worker, a few steps ahead, and compressed
    // (losslessly) there for the splicer to write where cairo writes its
    // stand-in; else converted for cairo to compress here.
    OrderedLookahead<PreparedImage> images(assets.size(), [&assets, splice](std::size_t i) {
        PreparedImage prepared;
        if (!assets[i].hasImage) return prepared;
        std::optional<QImage> image = assets[i].loadImage();
        if (!image || image->width() <= 0 || image->height() <= 0) {
            prepared.missing = true;
            return prepared;
        }
        if (splice)
            prepared.compressed = encodePdfImage(*image);
        else
            prepared.pixels = image->convertToFormat(QImage::Format_RGB32);
        return prepared;
    });
    const int pageCount = static_cast<int>((assets.size() + 1) / 2);
    const Font footerFont = pdfFont(face, 9.5, Weight::medium);
    const Font pageNumberFont = pdfFont(face, 9.5, Weight::medium, true);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) cairo_show_page(cr);
        canvas.setColour(kWhite);
        cairo_rectangle(cr, 0, 0, kPageWidth, kPageHeight);
        cairo_fill(cr);
        qreal y = kContentTop;

        if (page == 0) {
            const Font titleFont = pdfFont(face, 22, Weight::bold);
            drawLine(canvas, document.title, titleFont, kHeaderTitle,
                     QRectF(kMargin, y - 32, kContentWidth, 32), Align::left);
            y -= std::ceil(canvas.linePitch(titleFont)) + 6;
            const Font subtitleFont = pdfFont(face, 11, Weight::regular);
            const QString subtitle =
                document.subtitle.isEmpty()
                    ? pdfMetaLine(static_cast<qint64>(assets.size()), document.metadata.osVersion, language)
                    : document.subtitle;
            drawLine(canvas, subtitle, subtitleFont, kHeaderSubtitle,
                     QRectF(kMargin, y - 20, kContentWidth, 20), Align::left);
            y -= std::ceil(canvas.linePitch(subtitleFont)) + 14;
            cairo_save(cr);
            canvas.setColour(kSeparator);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, kMargin, kPageHeight - y);
            cairo_line_to(cr, kPageWidth - kMargin, kPageHeight - y);
            cairo_stroke(cr);
            cairo_restore(cr);
            y -= 18;
        }

        const std::size_t first = static_cast<std::size_t>(page) * 2;
        const int onPage = static_cast<int>(std::min<std::size_t>(2, assets.size() - first));
        const qreal blockHeight = (y - kMargin - kFooterZone - kBlockGap * (onPage - 1)) / onPage;
        for (int w = 0; w < onPage; ++w) {
            const std::size_t index = first + static_cast<std::size_t>(w);
            PreparedImage prepared = images.take(index);
            if (prepared.missing) stepsWithoutImage.push_back(static_cast<int>(index) + 1);
            const QRectF block(kMargin, y - w * (blockHeight + kBlockGap) - blockHeight, kContentWidth,
                               blockHeight);
            drawStepBlock(canvas, splicer, assets[index], prepared, static_cast<int>(index) + 1, block, face);
        }

        const QString left = options.includeWatermark ? pdfBrandLine(language) : document.title;
        drawLine(canvas, left, footerFont, kFooter, QRectF(kMargin, 20, 0.7 * kContentWidth, 16),
                 Align::left);
        drawLine(canvas, QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount), pageNumberFont, kFooter,
                 QRectF(kPageWidth - kMargin - 60, 20, 60, 16), Align::right);
    }
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    // A failed write is reported by publishing, from the device's own
    // error; a file the splicer declines is written again; any other
    // failure of the drawing is reported here.
    if (!splicer.error().isEmpty()) return Written::declinedBySplicer;
    if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR)
        throw ExportError::failedToWriteOutput(QString::fromUtf8(cairo_status_to_string(status)));
    if (splice && status == CAIRO_STATUS_SUCCESS && !splicer.finish() && !splicer.error().isEmpty())
        return Written::declinedBySplicer;
    return Written::done;
}

}  // namespace

QRectF PDFExporter::pageRect(qreal x, qreal y, qreal width, qreal height) {
    return QRectF(x, kPageHeight - y - height, width, height);
}

bool PDFExporter::splicesImages() {
    return splicingWorks();
}

ExportResult PDFExporter::exportTutorial(const TutorialDocument& document,
                                         const std::vector<RenderedStepAsset>& assets,
                                         const QString& destinationFolder,
                                         const ExportOptions& options) const {
    if (assets.empty()) throw ExportError::emptyDocument();
    prepareDestinationFolder(destinationFolder);
    const QString base = safeBaseName(document.title);

    ExportResult result;
    result.format = format_;
    // A file whose layout the splicer declines midway is dropped and the
    // document written again, with cairo compressing the images.
    bool splice = compression_ == ImageCompression::fastest && splicingWorks();
    for (;;) {
        ExportTemporaryFile file(destinationFolder, base, QStringLiteral("pdf"));
        if (writePdf(document, assets, options, file.device(), splice, filter_, result.stepsWithoutImage) ==
            Written::declinedBySplicer) {
            splice = false;
            continue;
        }
        result.outputURLs.append(file.publishUnique(base, QStringLiteral("pdf")));
        return result;
    }
}

}  // namespace veltrana
