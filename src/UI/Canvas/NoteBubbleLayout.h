#pragma once

// The bubble of a text note on the stage, laid out without widgets. It takes
// the exported note's lengths for the step's pixel size in points
// (OverlayRules.h) and breaks its text where the exported note does; it shows
// at most 8 lines, and "双击输入文字" while the note is empty. The bubble's
// box is centred on the note's position; a note being edited gives its text
// area the size of the field that edits it.

#include "Models/TextNoteAnnotation.h"
#include "Platform/Drawing/TextLayout.h"
#include "UI/Canvas/OverlayRules.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace veltrana::canvas {

// The bubble's shadow is drawn this far down, blurred within this margin.
inline constexpr double kNoteShadowDrop = 4;
inline constexpr double kNoteShadowMargin = 12;

// What the bubbles are laid out for: the stage's size in points, the image's
// in pixels, the points per pixel and the logical dpi of the surface (the
// interface font is sized for 72 dpi; on the stage a point is one logical
// pixel; 0: as it is).
struct NoteStage {
    QSizeF stageSize;
    QSizeF pixelSize;
    double displayScale = 1;
    int logicalDpi = 0;
};

// A note's text as its bubble sets it.
struct NoteTextLayout {
    NoteBubbleMetrics metrics;
    QFont font;
    std::vector<TextLayout::Line> lines;
    QSizeF textSize;
    bool placeholder = false;  // "双击输入文字"
};

// A bubble in stage points.
struct NoteBubble {
    QRectF box;
    double radius = 0;
    QRectF dot;
    QRectF text;
    NoteBubbleMetrics metrics;
    QFont font;
    std::vector<TextLayout::Line> lines;  // relative to `text`; none while editing
    bool placeholder = false;             // "双击输入文字"
};

// The bubble's outline.
QPainterPath noteBubblePath(const NoteBubble& bubble);
// Everything the bubble may paint: itself, its shadow and its delete badge.
QRectF noteBubblePaintBounds(const NoteBubble& bubble);

// The layouts of a step's notes, each kept until its text, style, font scale
// or the stage change.
class NoteBubbleLayout {
public:
    // Valid until the next call for the same note.
    const NoteTextLayout& text(const TextNoteAnnotation& note, const NoteStage& stage) const;
    // `editorSize`: the size of the field editing the note, if it is edited.
    NoteBubble bubble(const TextNoteAnnotation& note, const NoteStage& stage,
                      std::optional<QSizeF> editorSize = std::nullopt) const;
    // Forgets the notes `notes` no longer holds.
    void keepOnly(const std::vector<TextNoteAnnotation>& notes);

private:
    struct Key {
        QString text;
        TextNoteStyle style = TextNoteStyle::darkPill;
        double fontScale = 1;
        QSizeF pixelSize;
        double displayScale = 1;
        int logicalDpi = 0;
        bool operator==(const Key&) const = default;
    };
    struct Cached {
        Key key;
        NoteTextLayout layout;
    };
    mutable std::map<QUuid, Cached> cache_;
};

}  // namespace veltrana::canvas
