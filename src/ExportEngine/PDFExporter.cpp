#include "ExportEngine/PDFExporter.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr qreal kMargin = 42;
constexpr qreal kContentWidth = PDFExporter::kPageWidth - 2 * kMargin;  // 511
constexpr qreal kContentTop = PDFExporter::kPageHeight - kMargin;       // 800
constexpr qreal kFooterZone = 34;
constexpr qreal kBlockGap = 18;

// Colours: the calibrated ones are drawn with the same components in sRGB.
QColor rgb(qreal r, qreal g, qreal b) {
    return QColor::fromRgbF(float(r), float(g), float(b));
}
const QColor kHeaderTitle = rgb(0.08, 0.10, 0.14);
const QColor kHeaderSubtitle = rgb(0.40, 0.44, 0.52);
const QColor kSeparator = rgb(0.89, 0.91, 0.94);
const QColor kBadge = rgb(0.94, 0.24, 0.20);
const QColor kStepTitle = rgb(0.09, 0.11, 0.15);
const QColor kStepDetail = rgb(0.40, 0.44, 0.52);
const QColor kImageBorder = rgb(0.85, 0.87, 0.91);
const QColor kFooter = rgb(0.50, 0.54, 0.62);

enum class Weight { regular, medium, semibold, bold };

// Noto Sans CJK in the face of the document's language. Debian ships Regular
// and Bold only: bold and semibold draw Bold, medium and regular Regular.
QString faceSuffix(CopyLanguage language) {
    switch (language) {
        case CopyLanguage::zhHant:
            return QStringLiteral("TC");
        case CopyLanguage::ja:
            return QStringLiteral("JP");
        case CopyLanguage::ko:
            return QStringLiteral("KR");
        default:
            return QStringLiteral("SC");
    }
}

QFont pdfFont(CopyLanguage language, qreal size, Weight weight, bool monospacedDigits = false) {
    QFont font((monospacedDigits ? QStringLiteral("Noto Sans Mono CJK ") : QStringLiteral("Noto Sans CJK ")) +
               faceSuffix(language));
    font.setPointSizeF(size);
    font.setWeight(weight == Weight::bold || weight == Weight::semibold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No shaping where the script needs none: shaped Latin runs use glyph
    // variants (digits, ligatures) that Qt's PDF output cannot map back to
    // text, so a reader could not search or copy them.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

// Ascent + descent + leading of the font as used (Qt counts the descent
// positive), rounded up to a whole point.
qreal lineHeight(const QFont& font, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

qreal linePitch(const QFont& font, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return metrics.ascent() + metrics.descent() + metrics.leading();
}

// A one-line text drawn with its first line at the top of `rect` (y up),
// ending in an ellipsis when it is too wide.
void drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
              const QRectF& rect, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font, painter.device());
    const QString shown = metrics.elidedText(sanitizedExportLine(text), Qt::ElideRight, rect.width());
    if (shown.isEmpty()) return;
    QTextLayout layout(shown, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QRectF target = PDFExporter::pageRect(rect.x(), rect.y(), rect.width(), rect.height());
    qreal x = target.left();
    if (alignment & Qt::AlignRight)
        x = target.right() - line.naturalTextWidth();
    else if (alignment & Qt::AlignHCenter)
        x = target.left() + (target.width() - line.naturalTextWidth()) / 2;
    painter.setPen(colour);
    layout.draw(&painter, QPointF(x, target.top()));
}

// The detail's text for layout: controls dropped, every line break a line
// separator, tabs as spaces.
QString detailText(const QString& detail) {
    QString text = sanitizedExportText(detail);
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
            c = QChar::LineSeparator;
        else if (c == u'\t')
            c = u' ';
    }
    return text;
}

// Lines of `text` wrapped at `width` (words, then anywhere), as ranges.
struct WrappedLine {
    int start;
    int length;
};

std::vector<WrappedLine> wrapLines(const QString& text, const QFont& font, qreal width,
                                   QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<WrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

// Draws wrapped text from the top of `rect` (y up); the last line that fits
// whole ends in an ellipsis when more text follows.
void drawWrapped(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
                 const QRectF& rect) {
    const std::vector<WrappedLine> lines = wrapLines(text, font, rect.width(), painter.device());
    const qreal pitch = linePitch(font, painter.device());
    const int fitting = std::max(1, static_cast<int>(std::floor(rect.height() / pitch + 1e-6)));
    const int shown = std::min(fitting, static_cast<int>(lines.size()));
    const qreal top = PDFExporter::kPageHeight - rect.y() - rect.height();
    const QFontMetricsF metrics(font, painter.device());
    painter.setPen(colour);
    for (int i = 0; i < shown; ++i) {
        QString lineText = text.mid(lines[i].start, lines[i].length);
        if (i == shown - 1 && shown < static_cast<int>(lines.size())) {
            QString rest = text.mid(lines[i].start);
            rest.replace(QChar::LineSeparator, u' ');
            lineText = metrics.elidedText(rest, Qt::ElideRight, rect.width());
        }
        while (!lineText.isEmpty() && (lineText.back() == QChar::LineSeparator)) lineText.chop(1);
        QTextLayout layout(lineText, font, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        layout.draw(&painter, QPointF(rect.x(), top + i * pitch));
    }
}

// The measured height of the wrapped text within a 2000-point box, rounded up.
qreal measuredHeight(const QString& text, const QFont& font, qreal width, QPaintDevice* device) {
    const qreal pitch = linePitch(font, device);
    const int lines = static_cast<int>(wrapLines(text, font, width, device).size());
    const int limit = std::max(1, static_cast<int>(std::floor(2000 / pitch)));
    return std::ceil(std::min(lines, limit) * pitch);
}

struct PreparedImage {
    bool missing = false;
    std::optional<QImage> image;  // opaque 32-bit
};

}  // namespace

QRectF PDFExporter::pageRect(qreal x, qreal y, qreal width, qreal height) {
    return QRectF(x, kPageHeight - y - height, width, height);
}

void PDFExporter::drawStepPage(QPainter& painter, const RenderedStepAsset& asset,
                               const std::optional<QImage>& image, int number, const QRectF& block,
                               CopyLanguage language) {
    const qreal minX = block.x();
    const qreal minY = block.y();
    const qreal maxY = block.y() + block.height();
    const qreal width = block.width();

    // Badge: a 22-point disc and its centred number.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBadge);
    painter.drawEllipse(pageRect(minX, maxY - 22, 22, 22));
    painter.restore();
    drawLine(painter, QString::number(number), pdfFont(language, 11, Weight::bold), Qt::white,
             QRectF(minX, maxY - 22 + 3, 22, 16), Qt::AlignHCenter);

    // Title, 10 points right of the badge.
    drawLine(painter, asset.step.title, pdfFont(language, 13.5, Weight::semibold), kStepTitle,
             QRectF(minX + 32, maxY - 22, width - 32, 22), Qt::AlignLeft);

    qreal y = maxY - 28;
    const QString detail = detailText(asset.step.detail);
    const bool hasImage = image && image->width() > 0 && image->height() > 0;
    if (detail.isEmpty()) {
        y -= 6;
    } else {
        const QFont font = pdfFont(language, 10.5, Weight::regular);
        const qreal L = lineHeight(font, painter.device());
        const qreal measured = measuredHeight(detail, font, width - 32, painter.device());
        const qreal limit = hasImage ? std::min(5 * L + 2, std::max(2 * L, 0.22 * block.height()))
                                     : std::max(L, block.height() - 40);
        const qreal height = std::min(limit, std::max(measured, L) + 2);
        drawWrapped(painter, detail, font, kStepDetail, QRectF(minX + 32, y - height, width - 32, height));
        y -= height + 8;
    }

    if (!hasImage) return;
    const QRectF box(minX, minY, width, std::max(y - minY, qreal(40)));
    const qreal scale = std::min(box.width() / image->width(), box.height() / image->height());
    const qreal drawnWidth = image->width() * scale;
    const qreal drawnHeight = image->height() * scale;
    const QRectF drawn = pageRect(box.x() + (box.width() - drawnWidth) * 0.5,
                                  box.y() + box.height() - drawnHeight, drawnWidth, drawnHeight);
    QPainterPath rounded;
    rounded.addRoundedRect(drawn, 8, 8);
    painter.save();
    painter.setClipPath(rounded);
    painter.drawImage(drawn, *image);
    painter.restore();
    painter.save();
    painter.setPen(QPen(kImageBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded);
    painter.restore();
}

ExportResult PDFExporter::exportTutorial(const TutorialDocument& document,
                                         const std::vector<RenderedStepAsset>& assets,
                                         const QString& destinationFolder,
                                         const ExportOptions& options) const {
    if (assets.empty()) throw ExportError::emptyDocument();
    ensureFolder(destinationFolder);
    const QString base = safeBaseName(document.title);
    const CopyLanguage language = document.language;

    ExportResult result;
    result.format = format_;
    ExportTemporaryFile file(destinationFolder, base, QStringLiteral("pdf"));
    {
        QPdfWriter writer(file.device());
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setCreator(QString());
        writer.setTitle(QString());
        QPainter painter;
        if (!painter.begin(&writer))
            throw ExportError::failedToWriteOutput(ExportEngineLocalization::text("无法创建 PDF 上下文"));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::LosslessImageRendering);

        // Each image is loaded and converted to an opaque 32-bit format on a
        // worker, a few steps ahead; Qt compresses it here when it is drawn.
        OrderedLookahead<PreparedImage> images(assets.size(), [&assets](std::size_t i) {
            PreparedImage prepared;
            if (!assets[i].hasImage) return prepared;
            std::optional<QImage> image = assets[i].loadImage();
            if (!image || image->width() <= 0 || image->height() <= 0) {
                prepared.missing = true;
                return prepared;
            }
            prepared.image = image->convertToFormat(QImage::Format_RGB32);
            return prepared;
        });

        const int pageCount = static_cast<int>((assets.size() + 1) / 2);
        const QFont footerFont = pdfFont(language, 9.5, Weight::medium);
        const QFont pageNumberFont = pdfFont(language, 9.5, Weight::medium, true);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0) writer.newPage();
            painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
            qreal y = kContentTop;

            if (page == 0) {
                const QFont titleFont = pdfFont(language, 22, Weight::bold);
                drawLine(painter, document.title, titleFont, kHeaderTitle,
                         QRectF(kMargin, y - 32, kContentWidth, 32), Qt::AlignLeft);
                y -= lineHeight(titleFont, &writer) + 6;
                const QFont subtitleFont = pdfFont(language, 11, Weight::regular);
                const QString subtitle = document.subtitle.isEmpty()
                                             ? pdfMetaLine(static_cast<qint64>(assets.size()),
                                                           document.metadata.osVersion, language)
                                             : document.subtitle;
                drawLine(painter, subtitle, subtitleFont, kHeaderSubtitle,
                         QRectF(kMargin, y - 20, kContentWidth, 20), Qt::AlignLeft);
                y -= lineHeight(subtitleFont, &writer) + 14;
                painter.save();
                painter.setPen(QPen(kSeparator, 1));
                painter.drawLine(QPointF(kMargin, kPageHeight - y),
                                 QPointF(kPageWidth - kMargin, kPageHeight - y));
                painter.restore();
                y -= 18;
            }

            const std::size_t first = static_cast<std::size_t>(page) * 2;
            const int onPage = static_cast<int>(std::min<std::size_t>(2, assets.size() - first));
            const qreal blockHeight = (y - kMargin - kFooterZone - kBlockGap * (onPage - 1)) / onPage;
            for (int w = 0; w < onPage; ++w) {
                const std::size_t index = first + static_cast<std::size_t>(w);
                PreparedImage prepared = images.take(index);
                if (prepared.missing) result.stepsWithoutImage.push_back(static_cast<int>(index) + 1);
                const QRectF block(kMargin, y - w * (blockHeight + kBlockGap) - blockHeight, kContentWidth,
                                   blockHeight);
                drawStepPage(painter, assets[index], prepared.image, static_cast<int>(index) + 1, block,
                             language);
            }

            const QString left = options.includeWatermark ? pdfBrandLine(language) : document.title;
            drawLine(painter, left, footerFont, kFooter, QRectF(kMargin, 20, 0.7 * kContentWidth, 16),
                     Qt::AlignLeft);
            drawLine(painter, QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount), pageNumberFont, kFooter,
                     QRectF(kPageWidth - kMargin - 60, 20, 60, 16), Qt::AlignRight);
        }
        painter.end();
    }
    // Qt's writer ignores failed writes: the device remembers them, and
    // publishing reports the first one instead of keeping a broken file.
    result.outputURLs.append(file.publishUnique(base, QStringLiteral("pdf")));
    return result;
}

}  // namespace veltrana
