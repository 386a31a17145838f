/*
 * Builds fonts from text styles and uses them to measure single lines and to break text into
 * lines. Both paths take the font from font() and the vertical metrics from lineMetrics(), and
 * both measure against the same per-thread device, so their sizes agree with each other.
 * measureWrapped() runs wrapLines() and reduces its result to a size, so a measured box always
 * matches the lines produced for the same arguments.
 */
#include "Platform/Drawing/TextLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// A device with the surfaces' resolution, so measured sizes match drawn ones.
// One per thread: paint devices are not shared between threads.
const QImage& measuringDevice() {
    // Built on a thread's first call and then reused. Font sizes are in points, so the resolution
    // set here decides how many pixels they become.
    thread_local const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGBA8888_Premultiplied);
        image.setDotsPerMeterX(TextLayout::kDotsPerMeter);
        image.setDotsPerMeterY(TextLayout::kDotsPerMeter);
        return image;
    }();
    return device;
}

// Noto Sans CJK has a regular and a bold face only; naming the face we mean
// keeps the choice out of the font matcher's hands.
QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::bold:
        case FontWeight::heavy:
            return QFont::Bold;
        case FontWeight::semibold:
            return QFont::DemiBold;
        case FontWeight::medium:
        case FontWeight::regular:
            break;
    }
    return QFont::Normal;
}

}  // namespace

QString TextLayout::familyName(FontFace face, bool monospaced) {
    return familyNames(face, monospaced).constFirst();
}

QStringList TextLayout::familyNames(FontFace face, bool monospaced) {
    const char* region = "SC";
    switch (face) {
        case FontFace::latin:
            // The second family supplies characters that the first has no glyphs for, so the order
            // matters.
            return monospaced
                       ? QStringList{QStringLiteral("DejaVu Sans Mono"),
                                     QStringLiteral("Noto Sans Mono CJK JP")}
                       : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")};
        case FontFace::traditionalChinese:
            region = "TC";
            break;
        case FontFace::japanese:
            region = "JP";
            break;
        case FontFace::korean:
            region = "KR";
            break;
        case FontFace::simplifiedChinese:
            break;
    }
    // The first argument brings its own trailing space: Japanese gives "Noto Sans Mono CJK JP"
    // when monospaced and "Noto Sans CJK JP" otherwise.
    return {QStringLiteral("Noto Sans %1CJK %2")
                .arg(monospaced ? QStringLiteral("Mono ") : QString(), QString::fromLatin1(region))};
}

QFont TextLayout::font(double size, FontWeight weight) {
    return font(TextStyle{size, weight, DrawColor::black()});
}

// A NaN, infinite, zero or negative size becomes 0.01, since Qt accepts only point sizes above
// zero.
QFont TextLayout::font(const TextStyle& style) {
    QFont f;
    f.setFamilies(familyNames(style.face, style.monospacedDigits));
    f.setStyleHint(style.monospacedDigits ? QFont::Monospace : QFont::SansSerif);
    // Device resolution is 72 dpi, so points and pixels coincide.
    f.setPointSizeF(std::isfinite(style.size) && style.size > 0.01 ? style.size : 0.01);
    f.setWeight(qtWeight(style.weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(true);
    return f;
}

TextLayout::LineMetrics TextLayout::lineMetrics(const TextStyle& style) {
    const QFontMetricsF m(font(style), &measuringDevice());
    // A font may report negative leading, which is not allowed to pull lines together.
    return {m.ascent(), m.descent(), std::max(0.0, m.leading())};
}

QSizeF TextLayout::measureLine(const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return {0, 0};
    const QFontMetricsF m(font(style), &measuringDevice());
    return {m.horizontalAdvance(text), lineMetrics(style).lineHeight()};
}

std::vector<TextLayout::Line> TextLayout::wrapLines(const QString& text, const TextStyle& style,
                                                    QSizeF bounds, const ParagraphStyle& paragraph) {
    std::vector<Line> lines;
    // Written as negated comparisons so that a NaN side is rejected too.
    if (text.isEmpty() || !(bounds.width() > 0) || !(bounds.height() > 0)) return lines;
    // QTextLayout treats U+2028 as its line separator; turn explicit breaks into it.
    QString laid = text;
    // The pair has to go first: replaced singly, "a\r\nb" would gain an empty line between a and
    // b. From here on, line positions index laid, which can be shorter than text.
    laid.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    laid.replace(QChar('\n'), QChar::LineSeparator);
    laid.replace(QChar('\r'), QChar::LineSeparator);

    QTextLayout layout(laid, font(style), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    const LineMetrics metrics = lineMetrics(style);
    const double spacing =
        std::isfinite(paragraph.lineSpacing) && paragraph.lineSpacing > 0 ? paragraph.lineSpacing : 0;
    double top = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(bounds.width());
        const double height = metrics.lineHeight();
        // Spacing counts only between lines. With height 20, spacing 4 and bounds 44, the second
        // line ends at 24 + 20 = 44 and stays, while a third would end at 68 and is dropped. The
        // small tolerance absorbs rounding.
        if (!lines.empty() && top + height > bounds.height() + 0.001) break;
        QString part = laid.mid(line.textStart(), line.textLength());
        // A line's range includes the separator or spaces it broke at. A blank line ends up as an
        // empty string but still takes its height.
        while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back().isSpace()))
            part.chop(1);
        lines.push_back({part, top, height, line.naturalTextWidth(), metrics.ascent});
        top += height + spacing;
    }
    layout.endLayout();
    return lines;
}

QSizeF TextLayout::measureWrapped(const QString& text, const TextStyle& style, QSizeF bounds,
                                  const ParagraphStyle& paragraph) {
    const std::vector<Line> lines = wrapLines(text, style, bounds, paragraph);
    if (lines.empty()) return {0, 0};
    double width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // The height is the last line's bottom edge, so no spacing follows it.
    return {std::min(width, bounds.width()), lines.back().top + lines.back().height};
}

}  // namespace veltrana
