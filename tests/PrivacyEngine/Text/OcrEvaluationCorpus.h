#pragma once

// A deterministic set of UI-like screenshots (tables, forms, terminals, chat
// windows, developer-tools panes) drawn with DejaVu Sans, DejaVu Sans Mono
// and Noto Sans CJK at 13-20 px on light and dark themes, with planted
// secrets of every category in their hard forms and decoys that come close
// to the detection rules without being secrets. Every drawn character's ink
// box is known, so a test can tell how much of a secret a region covers.

#include "Models/Enums.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace veltrana::corpus {

struct PlantedText {
    RedactionCategory category = RedactionCategory::manual;  // decoys: manual
    QString text;
    std::vector<QRect> glyphInk;  // one per drawn (non-space) character, pixels, top-left origin
    QRect ink;                    // union of glyphInk
    QRect tokenInk;               // the whole visual token(s) the text lies in
    int pixelSize = 0;
    QString font;
};

struct Screenshot {
    QString name;
    QImage image;
    std::vector<PlantedText> secrets;
    std::vector<PlantedText> decoys;
};

// The evaluation set (at least 30 screenshots), always the same pixels.
std::vector<Screenshot> evaluationScreenshots();

// One line of a small screenshot: text before, the secret (a decoy when its
// category is manual), text after.
struct LineSpec {
    QString before;
    QString secret;
    RedactionCategory category = RedactionCategory::manual;
    QString after = {};
};

// A small screenshot of a few lines in one font, each line optionally on a
// rounded bubble of its own colour (a chat message).
Screenshot smallScreenshot(const QString& name, QSize size, QColor background, QColor ink,
                           const QString& family, int pixelSize, const std::vector<LineSpec>& lines,
                           std::optional<QColor> bubble = {});

// Where a text editor's cursor is drawn: before character `column` of line `line`.
struct TextCursor {
    int line = 0;
    int column = 0;
};

// A text editor showing line numbers in a gutter before monospaced lines
// (a GTK text editor's look; hinted: whole-pixel advances, as GTK draws);
// the line holding the cursor is highlighted and, when drawn, the cursor is
// a one-pixel bar.
Screenshot editorWithGutter(const QString& name, int pixelSize, bool hinted,
                            const std::vector<LineSpec>& lines, std::optional<TextCursor> cursor);

// One message of a light-theme chat: its lead text, then the secret in a
// monospaced font (in an inline code box of the given fill and border when
// `code` is set), on a bubble of the given fill.
struct Message {
    LineSpec line;
    QColor fill;
    QColor ink;
    bool mine = false;
    bool proportionalLead = true;
    std::optional<std::pair<QColor, QColor>> code = {};
};

Screenshot lightMonospaceChat(const QString& name, int pixelSize, const std::vector<Message>& messages);

// One field of an inline form: its label (before), its value (the secret)
// and text after it; the value in a bordered box just around it, or set
// plain after the label.
struct InlineField {
    LineSpec line;
    bool boxed = true;
};

// A light form whose fields stand inline: a label, then the value in a
// monospaced font.
Screenshot inlineFields(const QString& name, int pixelSize, const std::vector<InlineField>& fields);

}  // namespace veltrana::corpus
