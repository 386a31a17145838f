/*
 * Draws the notes of the shown step and turns pointer input into selection, moves, deletion and
 * in-place editing. A press is recorded in press_ and pressedID_, moves go through change(), and
 * the release decides what happened; results go to AppState, and the layer follows when its
 * signals or new stage content come back. bubbleFor() is the common source of geometry for
 * painting, hit tests, damage and accessibility, and it follows the edit field's size while one is
 * open. shownBounds_ remembers what was last laid out, so the old place of a changed note can be
 * repainted.
 */
#include "UI/Canvas/NoteLayer.h"

#include "App/AppState.h"
#include "App/StepTransforms.h"
#include "UI/Canvas/OverlayPaint.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TypingSession.h"
#include "UI/Common/UiText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr double kSelectedBorder = 2;
// The bubble's shadow: black 0.24, 4 down, its blur reaching the margin
// left for it (one and a half blur radii).
constexpr double kShadowOpacity = 0.24;
constexpr double kShadowBlur = canvas::kNoteShadowMargin / 1.5;

}  // namespace

// The stage is the context of both signal connections, so they would outlast this layer if the
// destructor did not cut them. Their lambdas and the tracker's callbacks capture this.
NoteLayer::NoteLayer(StepCanvasView& view, StepCanvasStage& stage)
    : view_(view),
      stage_(stage),
      gesture_(view.appState(),
               [this] {
                   press_.clear();
               }),
      tracker_(stage, view.appState().selectedTextNoteID(),
               {.shown =
                    [this] {
                        std::vector<QUuid> ids;
                        for (const TextNoteAnnotation& note : shownNotes()) ids.push_back(note.id);
                        return ids;
                    },
                .bounds = [this](const QUuid& id) { return paintBounds(id); },
                .deleteBadge = [this](const QUuid& id) { return deleteButtonCentre(id); },
                .onControl = {},
                .contains =
                    [this](const QUuid& id, QPointF at) {
                        const TextNoteAnnotation* note = findNote(id);
                        const auto b = note ? bubbleFor(*note) : std::nullopt;
                        return b && canvas::noteBubblePath(*b).contains(at);
                    }}) {
    AppState& state = view_.appState();
    shownEditing_ = state.editingTextNoteID();
    focusedNoteID_ = shownEditing_;
    connections_.push_back(QObject::connect(&state, &AppState::selectedTextNoteIDChanged, &stage_,
                                            [this] { selectionChanged(); }));
    connections_.push_back(
        QObject::connect(&state, &AppState::editingTextNoteIDChanged, &stage_, [this] { editingChanged(); }));
}

// The field is a child of the stage, which may have deleted it already; editor_ is a QPointer and
// is then null, and deleting null does nothing.
NoteLayer::~NoteLayer() {
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
    // The field's connections call into this layer.
    delete editor_.data();
}

// ---- Geometry

std::vector<TextNoteAnnotation> NoteLayer::shownNotes() const {
    const StageContent& content = stage_.content();
    if (content.isShowingThumbnail || content.image.isNull() || content.stageSize.isEmpty()) return {};
    return content.step.notes;
}

// The pointer leads into the stage's content, so copy what is needed before anything that may
// replace that content. Unlike shownNotes(), it also finds notes while the thumbnail is up.
const TextNoteAnnotation* NoteLayer::findNote(const QUuid& id) const {
    for (const TextNoteAnnotation& note : stage_.content().step.notes)
        if (note.id == id) return &note;
    return nullptr;
}

bool NoteLayer::isSelected(const QUuid& id) const {
    const auto& selected = view_.appState().selectedTextNoteID();
    return selected && *selected == id;
}

bool NoteLayer::isEditing(const QUuid& id) const {
    const auto& editing = view_.appState().editingTextNoteID();
    return editing && *editing == id;
}

canvas::NoteStage NoteLayer::noteStage() const {
    const StageContent& content = stage_.content();
    return {content.stageSize, content.pixelSize, content.displayScale, stage_.logicalDpiY()};
}

std::optional<NoteLayer::Bubble> NoteLayer::bubbleFor(const TextNoteAnnotation& note) const {
    const StageContent& content = stage_.content();
    if (content.isShowingThumbnail || content.image.isNull() || content.stageSize.isEmpty())
        return std::nullopt;
    // Asks the field itself and not AppState: until closeEditor() lets the field go, the bubble
    // keeps its size. The step is compared as well, since the stage can come to show another step
    // than the one the field writes to.
    const bool editing = editor_ && editorNote_ == note.id && content.step.id == editorStep_;
    return layout_.bubble(note, noteStage(),
                          editing ? std::optional<QSizeF>(QSizeF(editor_->size())) : std::nullopt);
}

std::optional<NoteLayer::Bubble> NoteLayer::bubble(const QUuid& id) const {
    for (const TextNoteAnnotation& note : shownNotes())
        if (note.id == id) return bubbleFor(note);
    return std::nullopt;
}

std::optional<QPointF> NoteLayer::deleteButtonCentre(const QUuid& id) const {
    if (!isSelected(id) || isEditing(id)) return std::nullopt;
    const auto b = bubble(id);
    if (!b) return std::nullopt;
    return canvas::noteDeleteCentre(b->box);
}

std::optional<QUuid> NoteLayer::editorStepID() const {
    if (!editor_) return std::nullopt;
    return editorStep_;
}

std::optional<QUuid> NoteLayer::editorNoteID() const {
    if (!editor_) return std::nullopt;
    return editorNote_;
}

QRectF NoteLayer::paintBounds(const QUuid& id) const {
    const auto b = bubble(id);
    return b ? canvas::noteBubblePaintBounds(*b) : QRectF();
}

// ---- Painting

void NoteLayer::paintShadow(QPainter& painter, const Bubble& b) {
    // One shadow per corner radius, each keeping its blurred tile.
    const int key = qRound(b.radius * 4);
    auto found = shadows_.find(key);
    if (found == shadows_.end()) {
        // Radii of 9 and 9.1 both round to key 36 and share a tile. With 17 tiles held, a new key
        // drops them all, so changing radii cannot pile up images; found is set again because
        // clear() invalidates it.
        if (shadows_.size() > 16) shadows_.clear();
        found = shadows_
                    .emplace(key, SoftShadow(b.radius, kShadowBlur, QPointF(0, canvas::kNoteShadowDrop),
                                             kShadowOpacity))
                    .first;
    }
    found->second.paint(painter, b.box);
}

void NoteLayer::paint(QPainter& painter, const StageContent&, const QRectF& exposed,
                      const QPalette& palette) {
    const QColor accent = semanticColor(SemanticColor::Accent, palette);
    for (const TextNoteAnnotation& note : shownNotes()) {
        const auto b = bubbleFor(note);
        if (!b || !canvas::noteBubblePaintBounds(*b).intersects(exposed)) continue;
        const bool selected = isSelected(note.id);
        const bool editing = isEditing(note.id);
        const bool hovered = tracker_.hovered() == note.id;
        const canvas::NoteBubbleColors colors = canvas::noteBubbleColors(note.style);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintShadow(painter, *b);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.fill);
        painter.drawPath(canvas::noteBubblePath(*b));
        const double border = selected ? kSelectedBorder : b->metrics.borderWidth;
        // A pen is centred on its path: moved in by half its width, a selected border of 2 covers
        // the outer 2 points of the box and nothing beyond. The radius shrinks by the same inset
        // to keep the curves parallel.
        const double inset = border / 2;
        painter.setPen(QPen(canvas::noteBorderColor(note.style, selected, hovered, accent), border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(b->box.adjusted(inset, inset, -inset, -inset),
                                std::max(0.0, b->radius - inset), std::max(0.0, b->radius - inset));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.dot);
        painter.drawEllipse(b->dot);
        // Lines are left out while the field is open, since it draws the text itself. drawText()
        // takes the baseline, hence top plus ascent.
        if (!b->lines.empty()) {
            painter.setFont(b->font);
            painter.setPen(colors.text);
            for (const TextLayout::Line& line : b->lines)
                painter.drawText(QPointF(b->text.left(), b->text.top() + line.top + line.ascent), line.text);
        }
        if (selected && !editing)
            canvas::paintDeleteBadge(painter, canvas::noteDeleteCentre(b->box), canvas::kNoteDeleteGlyph);
        painter.restore();
    }
}

std::optional<QRectF> NoteLayer::contentDamage(const StageContent& previous, const StageContent& current) {
    // A new scale or size lays every bubble out anew, so no single rectangle is offered; an empty
    // rectangle, by contrast, says that no bubble needs repainting.
    if (previous.isShowingThumbnail != current.isShowingThumbnail ||
        previous.pixelSize != current.pixelSize || previous.displayScale != current.displayScale ||
        previous.stageSize != current.stageSize)
        return std::nullopt;
    const auto same = [](const std::vector<TextNoteAnnotation>& notes, const TextNoteAnnotation& note) {
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    };
    QRectF damage;
    // A moved note equals none on the other side, so it is taken up in both loops: its old bounds
    // from shownBounds_, its new ones from the current layout.
    for (const TextNoteAnnotation& note : previous.step.notes) {
        if (same(current.step.notes, note)) continue;
        if (const auto found = shownBounds_.find(note.id); found != shownBounds_.end())
            damage = damage.united(found->second);
    }
    for (const TextNoteAnnotation& note : current.step.notes) {
        if (same(previous.step.notes, note)) continue;
        if (const auto b = bubbleFor(note)) damage = damage.united(canvas::noteBubblePaintBounds(*b));
    }
    return damage;
}

// Has to run after contentDamage(), which still needs the previous shownBounds_. The field is
// refreshed and placed before the bounds are taken, because the edited bubble gets its size from
// it.
void NoteLayer::contentChanged(const StageContent& previous, const StageContent& current) {
    (void)previous;
    // Layouts and hover of notes that are gone.
    layout_.keepOnly(current.step.notes);
    tracker_.keepOnly([this](const QUuid& id) { return findNote(id) != nullptr; });
    if (editor_) {
        // Shows the document's text unless the user is typing.
        typing_->refresh();
        placeEditor();
    }
    shownBounds_.clear();
    for (const TextNoteAnnotation& note : shownNotes())
        if (const auto b = bubbleFor(note)) shownBounds_[note.id] = canvas::noteBubblePaintBounds(*b);
}

// ---- Pointer

bool NoteLayer::hover(std::optional<QPointF> at) {
    return tracker_.hover(at);
}

bool NoteLayer::pointerPress(QPointF at) {
    const auto hit = tracker_.hit(at);
    if (!hit) return false;
    pressedID_ = hit->id;
    if (hit->part == OverlayElementTracker::Part::deleteBadge) {
        // Deleting waits for the release, so sliding off the badge calls it off.
        press_.part = Press::deleteButton;
        gesture_.begin();
        return true;
    }
    press_.start(Press::bubble, at);
    gesture_.begin();
    return true;
}

void NoteLayer::pointerMove(QPointF at) {
    if (press_.part == Press::bubble) change(at);
}

void NoteLayer::change(QPointF at) {
    // The note being edited does not move.
    if (isEditing(pressedID_)) return;
    if (!press_.dragsTo(at)) return;
    if (!gesture_.holds()) return;
    AppState& state = view_.appState();
    const QUuid id = pressedID_;
    const bool first = !press_.origin.has_value();
    if (first) {
        const TextNoteAnnotation* note = findNote(id);
        if (!note) return;
        press_.origin = note->position;
        // Selecting can set off other code. If the gesture's callback runs meanwhile, press_ is
        // cleared and its origin is empty, so holds() is asked again before the origin is read
        // below.
        state.selectTextNote(id, false);
        if (!gesture_.holds()) return;
    }
    // Offsets count from the press and the first position, not from the last move, so rounding
    // does not add up. On a stage 800 wide, a pointer taken from x = 100 to 180 shifts the note by
    // 80 / 800 = 0.1. The floor of 1 avoids dividing by zero.
    const QSizeF size = stage_.content().stageSize;
    const NormalizedPoint next =
        canvas::movedNotePosition(*press_.origin, (at.x() - press_.at.x()) / std::max(size.width(), 1.0),
                                  (at.y() - press_.at.y()) / std::max(size.height(), 1.0));
    // Passing first as the undo flag records one undo step for the whole drag.
    state.updateStep(gesture_.stepID(), first, true,
                     [id, next](TutorialStep& step) { moveTextNote(step, id, next); });
}

// A click or a deletion first reads what it needs from pressedID_ and gesture_, then resets, and
// reaches AppState last, so the changes it causes find no press under way.
void NoteLayer::pointerRelease(QPointF at) {
    switch (press_.part) {
        case Press::none:
            return;
        case Press::doubleClick:
            // The release that completes a double-click is no click.
            reset();
            gesture_.finish(false);
            return;
        case Press::deleteButton: {
            const QUuid id = pressedID_;
            const bool still = gesture_.holds() && tracker_.onDeleteBadge(id, at);
            reset();
            gesture_.finish(false);
            if (still) view_.appState().deleteTextNote(id);
            return;
        }
        case Press::bubble:
            if (!press_.moving) {
                const QUuid id = pressedID_;
                const bool holds = gesture_.holds();
                reset();
                gesture_.finish(false);
                if (holds) click(id);
                return;
            }
            change(at);
            reset();
            gesture_.finish(true);
            return;
    }
}

// Qt sends press, release, double-click, release. On a selected note the first release clears the
// selection, then this selects it again with editing; the doubleClick part makes the last release
// do nothing more.
bool NoteLayer::pointerDoubleClick(QPointF at) {
    const auto id = tracker_.elementAt(at);
    if (!id) return false;
    // A press of this double-click that came on its own is no click either.
    const bool pending = press_.part != Press::none;
    reset();
    if (pending) gesture_.finish(false);
    press_.part = Press::doubleClick;
    AppState& state = view_.appState();
    if (state.selectedStepID()) state.selectTextNote(*id, true);
    return true;
}

void NoteLayer::pointerLost() {
    gesture_.drop();
    reset();
}

void NoteLayer::reset() {
    press_.clear();
}

void NoteLayer::click(const QUuid& id) {
    AppState& state = view_.appState();
    // The edited note can be selected too, so without the second test a click on it would clear
    // the selection.
    if (isSelected(id) && !isEditing(id)) {
        state.clearAnnotationSelection(false);
    } else {
        state.selectTextNote(id, false);
    }
}

// ---- Selection and editing

void NoteLayer::selectionChanged() {
    tracker_.selectionChanged(view_.appState().selectedTextNoteID());
}

void NoteLayer::editingChanged() {
    AppState& state = view_.appState();
    const std::optional<QUuid> editing = state.editingTextNoteID();
    focusedNoteID_ = editing;
    tracker_.repaint(shownEditing_);
    shownEditing_ = editing;
    const auto& stepID = state.selectedStepID();
    bool exists = false;
    if (editing && stepID) {
        if (const auto index = state.stepIndex(*stepID)) {
            const auto& notes = state.document().steps[*index].notes;
            exists = std::any_of(notes.begin(), notes.end(),
                                 [&](const TextNoteAnnotation& n) { return n.id == *editing; });
        }
    }
    if (!exists) {
        closeEditor();
    } else if (!editor_ || editorStep_ != *stepID || editorNote_ != *editing) {
        // The field is never retargeted: a different step or note gets a new one, so late input
        // still goes to the note it was opened for.
        closeEditor();
        openEditor(*stepID, *editing);
    } else {
        editor_->setFocus(Qt::OtherFocusReason);
    }
    tracker_.repaint(editing);
    stage_.accessibleElementsChanged();
}

void NoteLayer::openEditor(const QUuid& stepID, const QUuid& noteID) {
    auto* editor = new NoteEditor(&stage_);
    // Set before placeEditor(), which finds the bubble and its size through these three members.
    editor_ = editor;
    editorStep_ = stepID;
    editorNote_ = noteID;
    typing_ = new TypingSession(editor);
    AppState* state = &view_.appState();
    // Both functions hold the ids and the AppState pointer by value and not this layer, so they
    // still work once closeEditor() has let the field go. The getter gives nothing once the step
    // or note is gone.
    typing_->setTarget(TypingSession::Target{
        [state, stepID, noteID]() -> std::optional<QString> {
            const auto index = state->stepIndex(stepID);
            if (!index) return std::nullopt;
            for (const TextNoteAnnotation& note : state->document().steps[*index].notes)
                if (note.id == noteID) return note.text;
            return std::nullopt;
        },
        [state, stepID, noteID](const QString& text, bool recordUndo) {
            state->updateStep(stepID, recordUndo, false, [noteID, text](TutorialStep& step) {
                updateTextNote(step, noteID, text, std::nullopt, std::nullopt);
            });
        }});
    QObject::connect(editor, &NoteEditor::submitted, &stage_, [this, noteID] {
        AppState& s = view_.appState();
        if (s.editingTextNoteID() == noteID) s.finishEditingTextNote();
    });
    QObject::connect(editor, &QTextEdit::textChanged, &stage_, [this] { placeEditor(); });
    QObject::connect(editor, &NoteEditor::focusEntered, &stage_, [this, noteID] {
        if (editor_ && editorNote_ == noteID) focusedNoteID_ = noteID;
    });
    placeEditor();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    editor->setFocus(Qt::OtherFocusReason);
}

void NoteLayer::closeEditor() {
    if (!editor_) return;
    NoteEditor* old = editor_;
    // Taken while editor_ is still set, so it covers the bubble at the field's size. The members
    // are then cleared before focus leaves: a commit that changes the content meets no field in
    // contentChanged().
    const QRectF before = paintBounds(editorNote_);
    editor_ = nullptr;
    typing_ = nullptr;
    // Nothing the old field still does reaches this layer.
    QObject::disconnect(old, nullptr, &stage_, nullptr);
    // The focus leaves first: an open pre-edit is committed to the note the
    // field was opened for.
    if (old->hasFocus()) old->clearFocus();
    old->hide();
    // Submitting can lead here from inside the field's own keyPressEvent(), so the field must
    // outlive this call.
    old->deleteLater();
    // The bubble takes its text's size again.
    const QRectF after = paintBounds(editorNote_);
    if (!after.isEmpty()) shownBounds_[editorNote_] = after;
    const QRectF both = before.united(after);
    if (!both.isEmpty()) stage_.update(both.toAlignedRect());
}

void NoteLayer::placeEditor() {
    if (!editor_) return;
    const StageContent& content = stage_.content();
    // Another step, a missing note or the thumbnail hides the field without closing it; a later
    // content change can show it again.
    const TextNoteAnnotation* note = content.step.id == editorStep_ ? findNote(editorNote_) : nullptr;
    if (!note || content.isShowingThumbnail || content.image.isNull()) {
        editor_->hide();
        return;
    }
    const QRectF before = paintBounds(editorNote_);
    const canvas::NoteTextLayout& layout = layout_.text(*note, noteStage());
    const canvas::NoteBubbleMetrics& m = layout.metrics;
    if (editor_->font() != layout.font) editor_->setFont(layout.font);
    const QColor text = canvas::noteBubbleColors(note->style).text;
    QPalette palette = editor_->palette();
    if (palette.color(QPalette::Text) != text) {
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Base, Qt::transparent);
        QColor placeholder = text;
        placeholder.setAlphaF(0.55F);
        palette.setColor(QPalette::PlaceholderText, placeholder);
        editor_->setPalette(palette);
    }
    const double lineHeight = QFontMetricsF(layout.font).lineSpacing();
    // An ideal width of 90.3 asks for 92.3 and, within the limits, gives 93. Past the upper limit
    // the text wraps.
    const int width = static_cast<int>(std::ceil(std::clamp(
        editor_->idealWidth() + 2, canvas::noteEditorMinimumWidth(m), std::max(m.maxTextWidth, 1.0))));
    // Set before the size is read, so the height counts the wrapped lines.
    editor_->document()->setTextWidth(width);
    const int height =
        static_cast<int>(std::ceil(std::max(editor_->document()->size().height(), lineHeight)));
    // The resize comes before the move: bubbleFor() reads the field's size, and as the bubble is
    // centred on the note, growing text shifts its top left corner.
    editor_->resize(width, height);
    if (const auto b = bubbleFor(*note)) editor_->move(b->text.topLeft().toPoint());
    editor_->show();
    const QRectF after = paintBounds(editorNote_);
    // Typing can grow the bubble between content changes, so the bounds kept for contentDamage()
    // are brought up to date here too.
    if (!after.isEmpty()) shownBounds_[editorNote_] = after;
    stage_.update(before.united(after).toAlignedRect());
}

// ---- Accessibility

void NoteLayer::accessibleElements(const StageContent&, std::vector<StageAccessibleElement>& elements) const {
    AppState* state = &view_.appState();
    for (const TextNoteAnnotation& note : shownNotes()) {
        const auto b = bubbleFor(note);
        if (!b) continue;
        // The actions capture a copy of the id and the AppState pointer, so they hold no reference
        // to this layer or to the copied notes.
        const QUuid id = note.id;
        const QString text = note.text.trimmed();
        elements.push_back({QStringLiteral("note:") + id.toString(QUuid::WithoutBraces), QAccessible::Button,
                            text.isEmpty() ? uiText("双击输入文字") : text, QString(), b->box,
                            [state, id] { state->selectTextNote(id, true); }});
        if (!isSelected(id) || isEditing(id)) continue;
        const QPointF badge = canvas::noteDeleteCentre(b->box);
        const double half = canvas::kDeleteBadgeSide / 2;
        const QString help = uiText("删除此文字气泡（Delete）");
        elements.push_back({QStringLiteral("note-delete:") + id.toString(QUuid::WithoutBraces),
                            QAccessible::Button, help, help,
                            QRectF(badge - QPointF(half, half), QSizeF(2 * half, 2 * half)),
                            [state, id] { state->deleteTextNote(id); }});
    }
}

}  // namespace veltrana
