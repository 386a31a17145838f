/*
 * Builds the editor for one selected text note and sends its edits to the document. refresh()
 * records which step is shown and loads the note's values into the controls. The callbacks look up
 * the step and the note again by ID before they change anything, so the panel stores IDs and never
 * a pointer to the note. Because the constructor receives just the note's ID, refresh() has to run
 * before an edit can find its step. Text passes through a typing session, while a style or size
 * choice records its own undo step.
 */
#include "UI/Inspector/TextNotePanel.h"

#include "App/AppState.h"
#include "App/StepTransforms.h"
#include "Models/Labels.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/Look.h"
#include "UI/Common/RadioGroup.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TypingSession.h"
#include "UI/Common/UiText.h"
#include "UI/Inspector/InspectorBlocks.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrana {

namespace {

// This order is both the left-to-right order of the swatches and the order of swatches_.
constexpr TextNoteStyle kStyles[] = {TextNoteStyle::darkPill, TextNoteStyle::coralTag,
                                     TextNoteStyle::lightCard};

}  // namespace

// ---- Swatch ------------------------------------------------------------------------------

NoteStyleSwatch::NoteStyleSwatch(TextNoteStyle style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    // Set first: the accessible name is read back from it, and measuring, painting and the tooltip
    // all use text() too.
    setText(displayName(style));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // The ring inside the current swatch's accent border.
    setFocusRingShape(this, FocusRingShape::rounded(8).insideBorder());
    setFont(textStyle(font(), 12));
}

// Fixed RGB values instead of palette colours, so a style's circle does not change with the light
// or dark theme.
QColor NoteStyleSwatch::swatchColor(TextNoteStyle style) {
    switch (style) {
        case TextNoteStyle::darkPill:
            return QColor::fromRgbF(0.11f, 0.13f, 0.18f);
        case TextNoteStyle::coralTag:
            return QColor::fromRgbF(0.94f, 0.24f, 0.20f);
        case TextNoteStyle::lightCard:
            return Qt::white;
    }
    return Qt::white;
}

// Passing false does not clear the check mark; it goes away when another swatch of the group is
// checked. Callers therefore run over all swatches, and the order in which they do so does not
// matter.
void NoteStyleSwatch::setCurrent(bool current) {
    // Checking one unchecks the others of its exclusive group.
    if (current) setChecked(true);
    update();
}

// Measured in the demibold weight that a checked swatch uses, so checking one does not call for
// more space. The width is circle 12, gap 6, name and 16 of padding: a name 50 wide asks for 84.
QSize NoteStyleSwatch::sizeHint() const {
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    return {12 + 6 + QFontMetrics(f).horizontalAdvance(text()) + 16,
            std::max(12, QFontMetrics(f).height()) + 12};
}

void NoteStyleSwatch::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // A shortened name is shown whole in the tooltip.
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    // The same room as in paintEvent(): circle and gap take 18, the margins 12. At the hinted
    // width of 84 that leaves 54 for a name of 50, so no tooltip appears. Keep both formulas
    // equal, or a name could be cut without a tooltip.
    setToolTip(QFontMetricsF(f).horizontalAdvance(text()) > std::max<qreal>(0, width() - 12 - 18) ? text()
                                                                                                 : QString());
}

void NoteStyleSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor primary = semanticColor(SemanticColor::Primary, pal);
    const QColor accent = semanticColor(SemanticColor::Accent, pal);
    // Half the pen width (1.5 or 1), so the border's outer edge falls on the widget's edge and is
    // not clipped.
    const double inset = isChecked() ? 0.75 : 0.5;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // The pressed shade shows on an unchecked swatch only; a checked one keeps its accent fill.
    painter.setBrush(isChecked() ? withOpacity(accent, 0.14) : withOpacity(primary, isDown() ? 0.10 : 0.04));
    painter.setPen(isChecked() ? QPen(accent, 1.5) : QPen(withOpacity(primary, 0.1), 1));
    painter.drawRoundedRect(box, 7, 7);

    // Circle, 6 points, name: centred as a whole; the name ends in "…" only
    // when the swatch is narrower than all of it.
    QFont f = font();
    f.setWeight(isChecked() ? QFont::DemiBold : QFont::Medium);
    const QFontMetricsF metrics(f);
    const qreal room = std::max<qreal>(0, width() - 12 - 18);
    const QString name =
        metrics.horizontalAdvance(text()) <= room ? text() : metrics.elidedText(text(), Qt::ElideRight, room);
    // The extra unit keeps rounding from clipping the last glyph. With width 100 and a name 50
    // wide, room is 70, nameWidth 51 and left 15.5, so the text starts at 33.5.
    const qreal nameWidth = std::min(room, metrics.horizontalAdvance(name) + 1);
    const qreal left = (width() - (18 + nameWidth)) / 2.0;
    const QRectF circle(left + 0.5, height() / 2.0 - 5.5, 11, 11);
    painter.setBrush(swatchColor(style_));
    // The thin outline keeps the white circle visible on a light background.
    painter.setPen(QPen(withOpacity(primary, 0.25), 1));
    painter.drawEllipse(circle);
    painter.setFont(f);
    painter.setPen(primary);
    painter.drawText(QRectF(left + 18, 0, nameWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, name);
}

// ---- The panel ------------------------------------------------------------------------------

int TextNotePanel::presetFor(double fontScale) {
    // Returns an index into kPresets, also for scales that match no preset: 0.9 shows small, 0.95
    // and 1.15 show medium, 1.2 shows large. Showing an option does not by itself alter the note's
    // stored scale.
    if (fontScale < 0.95) return 0;
    if (fontScale > 1.15) return 2;
    return 1;
}

TextNotePanel::TextNotePanel(AppState& state, const QUuid& noteID) : state_(state), noteID_(noteID) {
    QVBoxLayout* column = columnOf(this, 16);

    auto* textPart = new QWidget(this);
    QVBoxLayout* textColumn = columnOf(textPart, 6);
    textColumn->addWidget(sectionTitle(uiText("气泡内容"), textPart));
    field_ = new QPlainTextEdit(textPart);
    field_->setObjectName(QStringLiteral("noteText"));
    field_->setPlaceholderText(uiText("输入标注文字…"));
    field_->setAccessibleName(uiText("气泡内容"));
    field_->setTabChangesFocus(true);
    field_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textColumn->addWidget(field_);
    column->addWidget(textPart);
    typing_ = new TypingSession(field_);
    typing_->setTarget(
        TypingSession::Target{[this]() -> std::optional<QString> {
                                  // Read from the document on each call; nullopt tells the session
                                  // that the note is gone.
                                  if (const TextNoteAnnotation* note = liveNote()) return note->text;
                                  return std::nullopt;
                              },
                              [this](const QString& text, bool recordUndo) {
                                  // The whole text as typed: no trimming, an empty text allowed.
                                  const auto step = writableStep(state_, stepID_);
                                  if (!step) return;
                                  // The edit captures the ID by value and so does not reach back
                                  // into the panel while it runs.
                                  const QUuid note = noteID_;
                                  state_.updateStep(*step, recordUndo, false, [note, text](TutorialStep& s) {
                                      updateTextNote(s, note, text, std::nullopt, std::nullopt);
                                  });
                              }});
    connect(field_, &QPlainTextEdit::textChanged, this, &TextNotePanel::fitFieldHeight);

    auto* stylePart = new QWidget(this);
    QVBoxLayout* styleColumn = columnOf(stylePart, 8);
    styleColumn->addWidget(sectionTitle(uiText("配色风格"), stylePart));
    // The swatches are a radio group named by their heading.
    auto* swatchGroup = new RadioGroup(stylePart);
    swatchGroup->setObjectName(QStringLiteral("noteStyleSwatches"));
    swatchGroup->setAccessibleName(uiText("配色风格"));
    auto* swatchRow = new QHBoxLayout(swatchGroup);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(8);
    for (TextNoteStyle style : kStyles) {
        auto* swatch = new NoteStyleSwatch(style, swatchGroup);
        swatchGroup->addChoice(swatch);
        // Also the current style: one edit, as every choice.
        connect(swatch, &QAbstractButton::clicked, this, [this, style] {
            // By now the click has already checked this swatch. If the note is a dark pill and the
            // edit to coral is refused, the loop below finds darkPill still in the document and
            // moves the check mark back.
            const auto step = writableStep(state_, stepID_);
            if (step) {
                const QUuid note = noteID_;
                state_.updateStep(*step, true, false, [note, style](TutorialStep& s) {
                    updateTextNote(s, note, std::nullopt, style, std::nullopt);
                });
            }
            // The check mark shows the note's style, also when the edit was refused.
            if (const TextNoteAnnotation* live = liveNote())
                for (NoteStyleSwatch* each : swatches_) each->setCurrent(each->noteStyle() == live->style);
        });
        // Equal stretch shares the row's width evenly, whatever the lengths of the names.
        swatchRow->addWidget(swatch, 1);
        swatches_.push_back(swatch);
    }
    styleColumn->addWidget(swatchGroup);
    column->addWidget(stylePart);

    auto* sizePart = new QWidget(this);
    QVBoxLayout* sizeColumn = columnOf(sizePart, 8);
    sizeColumn->addWidget(sectionTitle(uiText("字号大小"), sizePart));
    sizes_ = new SegmentedOptionList(
        uiText("字号"), {uiText("小"), uiText("中"), uiText("大")},
        [this](int option) {
            const auto step = writableStep(state_, stepID_);
            if (!step) return;
            const QUuid note = noteID_;
            // The option is used directly as an index, so the three labels above must stay in the
            // order of kPresets and of the values presetFor() returns.
            const double scale = kPresets[option];
            state_.updateStep(*step, true, false, [note, scale](TutorialStep& s) {
                updateTextNote(s, note, std::nullopt, std::nullopt, scale);
            });
        },
        sizePart);
    sizeColumn->addWidget(sizes_);
    column->addWidget(sizePart);

    column->addWidget(divider(this));

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    duplicate_ = actionButton(QStringLiteral("doc.on.doc"), uiText("复制一份"), false, this);
    delete_ = destructiveActionButton(QStringLiteral("trash"), uiText("删除"), this);
    // An explicit minimum overrides the buttons' own minimum size hint, so long labels cannot
    // force the panel wider. It is 1 because Qt treats 0 as not set.
    duplicate_->setMinimumWidth(1);
    delete_->setMinimumWidth(1);
    actions->addWidget(duplicate_, 1);
    actions->addWidget(delete_, 1);
    column->addLayout(actions);
    connect(duplicate_, &QAbstractButton::clicked, this, [this] {
        // The call passes no step, so whether the step may be edited and still holds the note is
        // checked here first.
        if (writableStep(state_, stepID_) && liveNote()) state_.duplicateTextNote(noteID_);
    });
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, stepID_) && liveNote()) state_.deleteTextNote(noteID_);
    });
    // textChanged has not fired yet, so the empty field gets its two-line height here.
    fitFieldHeight();
}

// The pointer leads into the document's own list of notes. Use it at once and fetch it again after
// any edit, since a change to that list can leave it dangling.
const TextNoteAnnotation* TextNotePanel::liveNote() const {
    const auto index = state_.stepIndex(stepID_);
    if (!index) return nullptr;
    for (const TextNoteAnnotation& note : state_.document().steps[*index].notes)
        if (note.id == noteID_) return &note;
    return nullptr;
}

void TextNotePanel::fitFieldHeight() {
    // Two to four lines; longer text scrolls inside the field.
    const QFontMetrics metrics(field_->font());
    // Counts wrapped lines, not paragraphs. A block that has not been laid out reports zero lines
    // and counts as one.
    int lines = 0;
    for (QTextBlock block = field_->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 2, 4);
    const int frame = field_->frameWidth() * 2 + int(field_->document()->documentMargin() * 2);
    // With a line spacing of 16, a frame of 1 and a document margin of 4, four lines give 64 + 10
    // + 2 = 76.
    field_->setFixedHeight(lines * metrics.lineSpacing() + frame + 2);
}

// Text that an input method is still composing is not part of toPlainText(), so the field may
// differ from the note without any outside change. The hasPreedit() test keeps such a difference
// from restarting the session in the middle of a composition.
void TextNotePanel::refresh(const TutorialStep& step) {
    stepID_ = step.id;
    const TextNoteAnnotation* note = nullptr;
    for (const TextNoteAnnotation& candidate : step.notes)
        if (candidate.id == noteID_) note = &candidate;
    if (!note) return;  // the shell replaces this panel
    // The field holds what the document holds after every keystroke: a
    // difference comes from elsewhere (undo, redo, a replaced document).
    if (field_->toPlainText() != note->text && !typing_->hasPreedit())
        typing_->restart();
    else
        typing_->refresh();
    // Exactly one swatch matches the note's style, and checking it clears the previous one.
    for (NoteStyleSwatch* swatch : swatches_) swatch->setCurrent(swatch->noteStyle() == note->style);
    sizes_->showOption(presetFor(note->fontScale));
}

}  // namespace veltrana
