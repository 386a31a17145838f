/*
 * Turns a text note and the stage's measurements into the rectangles, font and line positions a
 * bubble is drawn from. text() sets the words and caches the result per note; bubble() builds the
 * box around that result, or around the edit field's size, and centres it on the note. The two
 * free functions derive the outline and the repaint area from a finished bubble, and keepOnly()
 * prunes the cache as notes go.
 */
#include "UI/Canvas/NoteBubbleLayout.h"

#include "UI/Common/UiText.h"

#include <algorithm>
#include <cmath>

namespace veltrana::canvas {

QPainterPath noteBubblePath(const NoteBubble& bubble) {
    QPainterPath path;
    path.addRoundedRect(bubble.box, bubble.radius, bubble.radius);
    return path;
}

QRectF noteBubblePaintBounds(const NoteBubble& b) {
    // The shadow reaches 12 - 4 = 8 points above the box, 12 + 4 = 16 below it and 12 to each
    // side.
    const QRectF shadow =
        b.box.translated(0, kNoteShadowDrop)
            .adjusted(-kNoteShadowMargin, -kNoteShadowMargin, kNoteShadowMargin, kNoteShadowMargin);
    // The badge is counted in even when none is shown, so selecting a note does not change its
    // bounds.
    const QPointF badge = noteDeleteCentre(b.box);
    const double half = kDeleteBadgeSide / 2 + 1;
    return b.box.united(shadow).united(QRectF(badge - QPointF(half, half), QSizeF(2 * half, 2 * half)));
}

const NoteTextLayout& NoteBubbleLayout::text(const TextNoteAnnotation& note, const NoteStage& stage) const {
    const Key key{note.text,       note.style,         note.fontScale,
                  stage.pixelSize, stage.displayScale, stage.logicalDpi};
    Cached& cached = cache_[note.id];
    // A new entry has an invalid textSize, so a note whose key equals the default Key is still
    // laid out once.
    if (cached.key == key && cached.layout.textSize.isValid() && !cached.layout.textSize.isEmpty())
        return cached.layout;
    cached = Cached{};
    cached.key = key;
    NoteTextLayout& layout = cached.layout;
    const NoteBubbleMetrics m = noteBubbleMetrics(stage.pixelSize, stage.displayScale, note.fontScale);
    layout.metrics = m;
    const QString text = note.text.trimmed();
    layout.placeholder = text.isEmpty();
    const TextStyle pointStyle{m.fontSize, FontWeight::semibold, DrawColor::white()};
    layout.font = TextLayout::font(pointStyle);
    // At 96 dpi a metric size of 16 becomes 16 * 72 / 96 = 12 pt, which is a font of 16 logical
    // pixels.
    if (stage.logicalDpi > 0) layout.font.setPointSizeF(m.fontSize * 72.0 / stage.logicalDpi);
    const TextLayout::LineMetrics lineMetrics = TextLayout::lineMetrics(pointStyle);
    const double lineHeight = lineMetrics.lineHeight();
    if (m.proportional && !layout.placeholder) {
        // The exported note's line breaks, each line set in the point font.
        const TextStyle pixelStyle{m.pixelFontSize, FontWeight::semibold, DrawColor::white()};
        const std::vector<TextLayout::Line> pixelLines =
            TextLayout::wrapLines(text, pixelStyle, QSizeF(m.pixelMaxTextWidth, 1e7));
        for (std::size_t i = 0; i < pixelLines.size() && i < kNoteMaximumLines; ++i) {
            TextLayout::Line line;
            line.text = pixelLines[i].text;
            line.top = static_cast<double>(i) * lineHeight;
            line.height = lineHeight;
            line.ascent = lineMetrics.ascent;
            // A line can measure wider in the point font than the pixel layout allowed for; the
            // cap keeps it from widening the bubble past its limit.
            line.width = std::min(TextLayout::measureLine(line.text, pointStyle).width(), m.maxTextWidth);
            layout.lines.push_back(line);
        }
    } else {
        const QString shown = layout.placeholder ? uiText("双击输入文字") : text;
        layout.lines = TextLayout::wrapLines(shown, pointStyle,
                                             QSizeF(m.maxTextWidth, kNoteMaximumLines * lineHeight + 0.5));
        if (layout.lines.size() > kNoteMaximumLines) layout.lines.resize(kNoteMaximumLines);
    }
    double width = 0;
    for (const TextLayout::Line& line : layout.lines) width = std::max(width, line.width);
    const double height =
        layout.lines.empty() ? lineHeight : layout.lines.back().top + layout.lines.back().height;
    // At least 1 wide, so a finished layout with some height is not empty and can pass the cache
    // test above.
    layout.textSize = QSizeF(std::max(1.0, std::ceil(width)), std::ceil(height));
    return layout;
}

NoteBubble NoteBubbleLayout::bubble(const TextNoteAnnotation& note, const NoteStage& stage,
                                    std::optional<QSizeF> editorSize) const {
    const NoteTextLayout& layout = text(note, stage);
    const NoteBubbleMetrics& m = layout.metrics;
    const QSizeF textSize = editorSize.value_or(layout.textSize);
    const double width = 2 * m.horizontalPadding + m.dotDiameter + m.gap + textSize.width();
    // With text 18 high, a dot of 6 and vertical padding of 6, the box is 12 + 18 = 30 high.
    const double innerHeight = std::max(textSize.height(), m.dotDiameter);
    const double height = 2 * m.verticalPadding + innerHeight;
    const QPointF centre(note.position.x * stage.stageSize.width(),
                         note.position.y * stage.stageSize.height());
    NoteBubble b;
    b.box = QRectF(centre - QPointF(width / 2, height / 2), QSizeF(width, height));
    // Half the shorter side is the most a corner can round, so a low bubble ends in half circles.
    b.radius = std::min({m.cornerRadius, width / 2, height / 2});
    b.dot = QRectF(b.box.left() + m.horizontalPadding, b.box.center().y() - m.dotDiameter / 2, m.dotDiameter,
                   m.dotDiameter);
    b.text = QRectF(b.box.left() + m.horizontalPadding + m.dotDiameter + m.gap,
                    b.box.top() + m.verticalPadding + (innerHeight - textSize.height()) / 2, textSize.width(),
                    textSize.height());
    b.metrics = m;
    b.font = layout.font;
    if (!editorSize) b.lines = layout.lines;
    b.placeholder = layout.placeholder;
    return b;
}

// Erasing an entry ends the references text() returned for it. erase() hands back the next
// iterator, so the loop does not step again.
void NoteBubbleLayout::keepOnly(const std::vector<TextNoteAnnotation>& notes) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        const bool present = std::any_of(notes.begin(), notes.end(),
                                         [&](const TextNoteAnnotation& n) { return n.id == it->first; });
        it = present ? std::next(it) : cache_.erase(it);
    }
}

}  // namespace veltrana::canvas
