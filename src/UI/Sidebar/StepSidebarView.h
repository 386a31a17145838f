#pragma once

// The editor's left column: the tutorial's title and subtitle, the step
// cards (or a hint while there are none) and a bar with "插文字步" and "新建".
//
// It keeps no document data: it shows AppState's document and selection
// and acts only through AppState's operations. The title and subtitle fields
// write every change of their text at once (setDocumentTitle /
// setDocumentSubtitle, no undo step); a refresh never resets a field being
// typed into, unless another tutorial was opened or started (another
// document id), which always shows the new one's texts.
//
// Children by object name: sidebarTitleField, sidebarSubtitleField,
// sidebarEmptyState, stepList (StepListView), sidebarInsertTextStep,
// sidebarNewTutorial.

#include <QUuid>
#include <QWidget>

#include <optional>

class QLineEdit;
class QStackedWidget;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class StepListView;

class StepSidebarView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 256;
    static constexpr int kIdealWidth = 284;
    static constexpr int kMaximumWidth = 340;
    static constexpr int kHeaderHeight = 68;

    explicit StepSidebarView(AppState& state, QWidget* parent = nullptr);
    ~StepSidebarView() override;

    QSize sizeHint() const override;

    // The drag state (StepReorderDropDelegate.h): the step whose card is
    // dragged, and whether this drag has recorded its undo step.
    const std::optional<QUuid>& draggingStepID() const { return draggingStepID_; }
    bool dragDidRecordUndo() const { return dragDidRecordUndo_; }

    StepListView* stepList() const { return list_; }
    QLineEdit* titleField() const { return title_; }
    QLineEdit* subtitleField() const { return subtitle_; }
    bool isShowingEmptyState() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshHeader();
    void refreshContent();
    void applyLook();

    AppState& state_;
    std::optional<QUuid> draggingStepID_;
    bool dragDidRecordUndo_ = false;
    QUuid shownDocumentID_;

    QWidget* header_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* subtitle_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* empty_ = nullptr;
    StepListView* list_ = nullptr;
    FullHitActionButtonBody* insertText_ = nullptr;
    FullHitActionButtonBody* newTutorial_ = nullptr;
};

}  // namespace veltrana
