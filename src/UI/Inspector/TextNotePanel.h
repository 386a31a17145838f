#pragma once

// The text-note panel: the inspector's panel while a text note of the step is
// selected. The note's text (a field that writes every change, one undo step
// per typing session), its colour style (three swatches), its font size (small,
// medium, large), a copy and its deletion.

#include "UI/Inspector/StepInspectorView.h"

#include <QAbstractButton>
#include <QUuid>

#include <vector>

class QPlainTextEdit;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class SegmentedOptionList;
class TypingSession;

// One colour-style swatch: a filled circle and the style's name; a radio
// button of the panel's colour group, checked while it is the note's style.
class NoteStyleSwatch final : public QAbstractButton {
    Q_OBJECT
public:
    NoteStyleSwatch(TextNoteStyle style, QWidget* parent);
    TextNoteStyle noteStyle() const { return style_; }
    void setCurrent(bool current);
    bool isCurrent() const { return isChecked(); }
    // The fixed colour drawn for a style.
    static QColor swatchColor(TextNoteStyle style);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TextNoteStyle style_;
};

class TextNotePanel final : public InspectorPanel {
    Q_OBJECT
public:
    TextNotePanel(AppState& state, const QUuid& noteID);
    void refresh(const TutorialStep& step) override;

    // The size presets and the one a font scale shows.
    static constexpr double kPresets[3] = {0.85, 1.0, 1.25};
    static int presetFor(double fontScale);

    QPlainTextEdit* textField() const { return field_; }
    TypingSession* typing() const { return typing_; }
    const std::vector<NoteStyleSwatch*>& swatches() const { return swatches_; }
    SegmentedOptionList* sizePicker() const { return sizes_; }
    FullHitActionButtonBody* duplicateButton() const { return duplicate_; }
    FullHitActionButtonBody* deleteButton() const { return delete_; }

private:
    void fitFieldHeight();
    // The note as it is in the shown step, if it is still there.
    const TextNoteAnnotation* liveNote() const;

    AppState& state_;
    QUuid noteID_;
    QUuid stepID_;
    QPlainTextEdit* field_;
    TypingSession* typing_;
    std::vector<NoteStyleSwatch*> swatches_;
    SegmentedOptionList* sizes_;
    FullHitActionButtonBody* duplicate_;
    FullHitActionButtonBody* delete_;
};

}  // namespace veltrana
