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
    thread_local const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGBA8888_Premultiplied);
        image.setDotsPerMeterX(TextLayout::kDotsPerMeter);
        image.setDotsPerMeterY(TextLayout::kDotsPerMeter);
        return image;
    }();
    return device;
}

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::bold:
            return QFont::Bold;
        case FontWeight::semibold:
            return QFont::DemiBold;
        case FontWeight::regular:
            break;
    }
    return QFont::Normal;
}

}  // namespace

QFont TextLayout::font(double size, FontWeight weight) {
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setStyleHint(QFont::SansSerif);
    // Device resolution is 72 dpi, so points and pixels coincide.
    f.setPointSizeF(std::isfinite(size) && size > 0.01 ? size : 0.01);
    f.setWeight(qtWeight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(true);
    return f;
}

TextLayout::LineMetrics TextLayout::lineMetrics(const TextStyle& style) {
    const QFontMetricsF m(font(style.size, style.weight), &measuringDevice());
    return {m.ascent(), m.descent(), std::max(0.0, m.leading())};
}

QSizeF TextLayout::measureLine(const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return {0, 0};
    const QFontMetricsF m(font(style.size, style.weight), &measuringDevice());
    return {m.horizontalAdvance(text), lineMetrics(style).lineHeight()};
}

std::vector<TextLayout::Line> TextLayout::wrapLines(const QString& text, const TextStyle& style,
                                                    QSizeF bounds) {
    std::vector<Line> lines;
    if (text.isEmpty() || !(bounds.width() > 0) || !(bounds.height() > 0)) return lines;
    // QTextLayout treats U+2028 as its line separator; turn explicit breaks into it.
    QString laid = text;
    laid.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    laid.replace(QChar('\n'), QChar::LineSeparator);
    laid.replace(QChar('\r'), QChar::LineSeparator);

    QTextLayout layout(laid, font(style.size, style.weight), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    const LineMetrics metrics = lineMetrics(style);
    double top = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(bounds.width());
        const double height = metrics.lineHeight();
        if (!lines.empty() && top + height > bounds.height() + 0.001) break;
        QString part = laid.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back().isSpace()))
            part.chop(1);
        lines.push_back({part, top, height, line.naturalTextWidth(), metrics.ascent});
        top += height;
    }
    layout.endLayout();
    return lines;
}

QSizeF TextLayout::measureWrapped(const QString& text, const TextStyle& style, QSizeF bounds) {
    const std::vector<Line> lines = wrapLines(text, style, bounds);
    if (lines.empty()) return {0, 0};
    double width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {std::min(width, bounds.width()), lines.back().top + lines.back().height};
}

}  // namespace veltrana
