// The note bubble's layout without any widget: where the bubble sits around
// its text, the placeholder, the line cap, the editor's size, and layouts
// that follow the note's changes.
#include "UI/Canvas/NoteBubbleLayout.h"
#include "UI/Common/UiText.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using canvas::NoteBubble;
using canvas::NoteBubbleLayout;
using canvas::NoteStage;

// Each call creates a new UUID, so two notes with the same text still count as different notes.
// The style and the font scale of 1.0 are fixed, and a test that needs another value changes the
// returned copy.
TextNoteAnnotation note(const QString& text, NormalizedPoint position = {0.5, 0.5}) {
    return TextNoteAnnotation{QUuid::createUuid(), position, text, TextNoteStyle::darkPill, 1.0};
}

// The spaces give the layout places to wrap: words(3) is "word0 word1 word2". A count of 0 gives
// an empty string.
QString words(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << QStringLiteral("word%1").arg(i);
    return list.join(QLatin1Char(' '));
}

TEST(NoteBubbleLayout, TheBubbleSitsOnTheNoteAroundItsText) {
    struct Case {
        const char* name;
        NoteStage stage;
        NormalizedPoint position;
    };
    // In each case the first size is the second one times the scale, as in 1440 × 0.5 = 720, so a
    // new case has to keep the three in step.
    const Case cases[] = {
        {"half scale", {QSizeF(720, 450), QSizeF(1440, 900), 0.5, 96}, {0.5, 0.5}},
        {"small scale, near a corner", {QSizeF(300, 200), QSizeF(1500, 1000), 0.2, 96}, {0.1, 0.9}},
        {"full scale, no dpi", {QSizeF(800, 600), QSizeF(800, 600), 1.0, 0}, {0.7, 0.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteBubbleLayout layout;
        const TextNoteAnnotation n = note(QStringLiteral("Click Save to keep the file"), c.position);
        const NoteBubble b = layout.bubble(n, c.stage);
        const QPointF centre(c.position.x * c.stage.stageSize.width(),
                             c.position.y * c.stage.stageSize.height());
        EXPECT_NEAR(b.box.center().x(), centre.x(), 1e-9);
        EXPECT_NEAR(b.box.center().y(), centre.y(), 1e-9);
        EXPECT_TRUE(b.box.contains(b.dot));
        EXPECT_TRUE(b.box.contains(b.text));
        EXPECT_LE(b.dot.right(), b.text.left()) << "the dot sits left of the text";
        EXPECT_LE(b.radius, b.box.height() / 2);
        ASSERT_FALSE(b.lines.empty());
        EXPECT_FALSE(b.placeholder);
        for (const TextLayout::Line& line : b.lines) {
            // The 1e-9 only absorbs floating-point rounding; a line that is really wider than the
            // limit still fails.
            EXPECT_LE(line.width, b.metrics.maxTextWidth + 1e-9);
            EXPECT_LE(line.top + line.height, b.text.height() + 1e-9);
        }
        // The paint bounds have to reach beyond the bubble, because the delete badge is centred
        // outside the box's top-right corner and the shadow falls below it. Bounds of the box
        // alone would leave parts of both unpainted.
        const QRectF bounds = canvas::noteBubblePaintBounds(b);
        EXPECT_TRUE(bounds.contains(b.box));
        EXPECT_TRUE(bounds.contains(canvas::noteDeleteCentre(b.box)));
        EXPECT_GE(bounds.bottom(), b.box.bottom() + canvas::kNoteShadowDrop) << "the shadow below";
    }
}

TEST(NoteBubbleLayout, PlaceholderLineCapAndTheEditorsSize) {
    const NoteStage stage{QSizeF(720, 450), QSizeF(1440, 900), 0.5, 96};
    NoteBubbleLayout layout;
    // A null string and one of nothing but spaces and a line break both count as empty, so the
    // hint replaces them.
    for (const QString& empty : {QString(), QStringLiteral("  \n ")}) {
        const NoteBubble b = layout.bubble(note(empty), stage);
        EXPECT_TRUE(b.placeholder);
        ASSERT_EQ(b.lines.size(), 1U);
        EXPECT_EQ(b.lines[0].text, uiText("双击输入文字"));
    }
    const NoteBubble longer = layout.bubble(note(words(200)), stage);
    EXPECT_EQ(longer.lines.size(), static_cast<std::size_t>(canvas::kNoteMaximumLines));

    // Being edited, the text area takes the field's size and draws no lines.
    const TextNoteAnnotation edited = note(QStringLiteral("Edit me"), {0.25, 0.75});
    // The same note is laid out with and without a field size, so any difference comes from the
    // field. The centre must not shift: the box grows evenly around the note's position when
    // editing begins.
    const NoteBubble plain = layout.bubble(edited, stage);
    const NoteBubble editing = layout.bubble(edited, stage, QSizeF(150, 40));
    EXPECT_EQ(editing.text.size(), QSizeF(150, 40));
    EXPECT_TRUE(editing.lines.empty());
    EXPECT_EQ(editing.box.center(), plain.box.center());
    EXPECT_GT(editing.box.width(), plain.box.width());
}

TEST(NoteBubbleLayout, ALayoutFollowsTheNotesTextScaleAndStage) {
    const NoteStage stage{QSizeF(720, 450), QSizeF(1440, 900), 0.5, 96};
    NoteBubbleLayout layout;
    TextNoteAnnotation n = note(QStringLiteral("Hi"));
    // The size is copied here because the same layout object is asked again after the text
    // changes.
    const QSizeF shortText = layout.text(n, stage).textSize;
    n.text = words(12);
    const canvas::NoteTextLayout& longer = layout.text(n, stage);
    EXPECT_GT(longer.lines.size(), 1U);
    EXPECT_GT(longer.textSize.height(), shortText.height());
    const double fontBefore = layout.text(n, stage).metrics.fontSize;
    n.fontScale = 2;
    EXPECT_GT(layout.text(n, stage).metrics.fontSize, fontBefore);
    // Measured with the font scale already at 2, so the stage is the only thing that differs in
    // the last comparison.
    const double halfScale = layout.text(n, stage).metrics.fontSize;
    const NoteStage larger{QSizeF(1440, 900), QSizeF(1440, 900), 1.0, 96};
    EXPECT_GT(layout.text(n, larger).metrics.fontSize, halfScale);
}

}  // namespace
}  // namespace veltrana
