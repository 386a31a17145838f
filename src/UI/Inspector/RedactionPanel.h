#pragma once

// The redaction panel: the inspector's panel while a redaction box is
// selected or the canvas's redaction tool is active. With a box selected:
// what it is and the text read inside it, its style, the two ways to cover
// the same content in every step (by that text, or by the box's position)
// and its deletion. Without one: a hint and the scan of the step. Below,
// while the step has boxes, the list of all of them (a row selects its box,
// its cross deletes it).
//
// Secrets found automatically (keys, tokens, card numbers) keep only a
// masked text ("••••F456"): searching the steps for the bullets would find
// nothing and report a false all-clear, so such a box offers no text search
// and its position copy is the prominent action.

#include "Models/RedactionRegion.h"
#include "UI/Inspector/StepInspectorView.h"

#include <QAbstractButton>

#include <optional>
#include <vector>

class QLabel;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class IconHitButtonBody;
class SegmentedOptionList;

// One row of the box list; the whole rounded rectangle selects, the cross deletes.
class RedactionListRow final : public QAbstractButton {
    Q_OBJECT
public:
    RedactionListRow(const RedactionRegion& region, bool selected, QWidget* parent);
    // Shows the box as it is now (the same id).
    void showRegion(const RedactionRegion& region, bool selected);
    const QUuid& regionID() const { return id_; }
    bool isSelectedRow() const { return selected_; }
    IconHitButtonBody* crossButton() const { return cross_; }
    // The second line: the stored keyword in corner brackets; empty when none.
    QString keywordLine() const { return keyword_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QUuid id_;
    bool selected_;
    QString category_, keyword_, style_;
    IconHitButtonBody* cross_;
};

class RedactionPanel final : public InspectorPanel {
    Q_OBJECT
public:
    explicit RedactionPanel(AppState& state);
    void refresh(const TutorialStep& step) override;

    // The recognised text: the keyword trimmed of white space and line
    // breaks; nothing without a keyword.
    static std::optional<QString> recognisedText(const RedactionRegion& region);
    // At least two user-perceived characters.
    static bool hasRecognisedText(const RedactionRegion& region);
    // At most ten user-perceived characters, else the first ten and "…".
    static QString buttonText(const QString& recognised);
    // Whether the panel offers the text search for the box.
    static bool offersTextSearch(const RedactionRegion& region);

    // For tests.
    QWidget* selectedPart() const { return selectedPart_; }
    QWidget* emptyPart() const { return emptyPart_; }
    QLabel* selectedTitle() const { return selectedTitle_; }
    QLabel* recognisedLine() const { return recognisedLine_; }
    SegmentedOptionList* stylePicker() const { return stylePicker_; }
    FullHitActionButtonBody* textSearchButton() const { return textSearch_; }
    FullHitActionButtonBody* positionCopyButton() const { return positionCopy_; }
    FullHitActionButtonBody* deleteButton() const { return delete_; }
    FullHitActionButtonBody* scanButton() const { return scan_; }
    QWidget* listPart() const { return listPart_; }
    QLabel* listTitle() const { return listTitle_; }
    const std::vector<RedactionListRow*>& rows() const { return rows_; }

private:
    AppState& state_;
    TutorialStep shown_;
    std::optional<RedactionRegion> selected_;

    QWidget* selectedPart_;
    QLabel* selectedTitle_;
    QLabel* recognisedLine_;
    SegmentedOptionList* stylePicker_;
    FullHitActionButtonBody* textSearch_;
    FullHitActionButtonBody* positionCopy_;
    FullHitActionButtonBody* delete_;
    QWidget* emptyPart_;
    FullHitActionButtonBody* scan_;
    QWidget* listDivider_;
    QWidget* listPart_;
    QLabel* listTitle_;
    // In the order of the step's boxes; a box keeps its row while it exists.
    std::vector<RedactionListRow*> rows_;
};

}  // namespace veltrana
