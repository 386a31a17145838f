#pragma once

// The card list of the step sidebar: a QListView (per-pixel scrolling) over a
// StepListModel, its cards painted by StepCardDelegate.
//
// - A click on a card ends text editing (the shell's resignTextEditing hook)
//   and selects its step; a row chosen with the keyboard selects the same way.
//   The current row follows AppState::selectedStepID while the list has the
//   focus; without it the list has no current row, so that assistive
//   technology hears of one focused object only (a current card reads as
//   focused). The keyboard-focused list rings its current card.
// - A newly selected step (from anywhere) scrolls its card fully into view by
//   the least distance (0.16 s ease-out); nothing scrolls when the selection
//   is cleared or when the list is first shown.
// - The hover buttons (up, down, duplicate, delete) are one small real widget,
//   StepCardHoverGroup, laid over the card under the pointer; each button acts
//   on the step of the card it sits on when it is clicked. The card's own
//   highlight fades with StepCardHoverFades.
// - Context menu per card: "上移此步骤", "下移此步骤" (Alt+Shift+↑ / ↓, the
//   list's keys for the selected step; each move one undo step, as the hover
//   buttons'), "在下方插入文字说明", "复制此步骤", "删除此步骤". The Menu key
//   opens the current card's menu.
// - Thumbnails come only from StepRenderCache::thumbnail. Each becomes a
//   pixmap once, at the card's size and the screen's pixel ratio, cached by
//   the image's cacheKey (StepCardThumbnails); on thumbnailsChanged only a
//   visible card whose image changed repaints, and a thumbnail that arrives
//   fades in (0.18 s).
//   The placeholder's spinner runs only while a placeholder is on screen.
// - Every change of the step order eases the cards from their old places to
//   their new ones (StepOrderSpring: response 0.26 s, damping fraction 0.85);
//   clicks and drops hit the new places at once.
// - Drags: see StepReorderDropDelegate.h and StepListDragController. The
//   dragged card is drawn at 0.45.

#include "UI/Sidebar/StepCardHoverFades.h"
#include "UI/Sidebar/StepCardHoverGroup.h"
#include "UI/Sidebar/StepCardThumbnails.h"
#include "UI/Sidebar/StepListModel.h"
#include "UI/Sidebar/StepOrderSpring.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPixmap>
#include <QUuid>

#include <functional>
#include <optional>

class QDrag;
class QMenu;
class QTimer;
class QVariantAnimation;

namespace veltrana {

class AppState;
class StepCardDelegate;
class StepListDragController;
class StepListView final : public QListView {
    Q_OBJECT
public:
    // Space around the cards: 10 to the list's edges, 8 between cards.
    static constexpr int kListPadding = 10;
    static constexpr int kCardSpacing = 8;
    // The first card sits this much lower and the last card leaves this much
    // below it, on top of the list's spacing, so the list has 10 at its ends.
    static constexpr int kEndExtra = kListPadding - kCardSpacing;

    // The two drag fields belong to the sidebar; the list reads and writes them.
    StepListView(AppState& state, std::optional<QUuid>& draggingStepID, bool& dragDidRecordUndo,
                 QWidget* parent = nullptr);
    ~StepListView() override;

    StepListModel& stepModel() const { return *model_; }
    AppState& appState() const { return state_; }

    // The card rectangle of `row` at its final place (viewport coordinates).
    QRect cardRect(int row) const;
    // The row whose card is at `point` (viewport coordinates), or -1.
    int cardAt(const QPoint& point) const;
    // The card width the delegate lays out for.
    int cardWidth() const;

    // ---- Actions, as the cards call them.
    void selectStep(const QUuid& stepID);
    // The context menu of the card of `stepID` (owned by the caller).
    QMenu* makeContextMenu(const QUuid& stepID);

    // ---- Drags.
    // Starts dragging the card of `stepID`: sets the dragging step, clears the
    // undo flag, runs the drag and clears both fields again when it ends.
    void startStepDrag(const QUuid& stepID);
    // Runs the drag (default: QDrag::exec with the move action). Tests put
    // their own driver here.
    using DragExecutor = std::function<Qt::DropAction(QDrag&)>;
    void setDragExecutor(DragExecutor executor);
    bool isDragInProgress() const;
    // The opacity a card is drawn at (0.45 while dragged).
    double cardOpacity(const QUuid& stepID) const;

    // ---- Hover.
    StepCardHoverGroup* hoverGroup() const { return hoverGroup_; }
    std::optional<QUuid> hoveredStepID() const { return hover_.hovered(); }

    // ---- Thumbnails, as the delegate asks for them.
    // The thumbnail of `step` at `size` (logical) and the viewport's pixel
    // ratio, converted once per image; null while the cache has none.
    const QPixmap* thumbnailPixmap(const TutorialStep& step, QSize size);
    double thumbnailOpacity(const QUuid& stepID) const;
    // How many images were turned into pixmaps so far (for tests and benchmarks).
    int thumbnailConversions() const { return thumbnails_.conversions(); }
    // Forgets every converted pixmap (for benchmarks).
    void dropThumbnailPixmaps();
    bool isSpinnerRunning() const;
    double spinnerPhase() const;
    void notePlaceholderPainted() { placeholderPainted_ = true; }

    // ---- Animations.
    // The card's drawn offset from its final place (the order spring).
    double cardOffset(const QUuid& stepID) const;
    bool isOrderAnimating() const { return spring_.isRunning(); }
    // The offset the card's spring started from (0 when none runs).
    double cardStartOffset(const QUuid& stepID) const;
    double hoverProgress(const QUuid& stepID) const;
    // The scroll position the selection scroll is heading for, if one runs.
    std::optional<int> scrollTarget() const;
    // Ends every running animation at its end (tests, artifacts).
    void finishAnimations();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    friend class StepListDragController;

    double now() const;
    void capturePlacesBeforeChange();
    void startOrderAnimation();
    void setHovered(std::optional<QUuid> stepID);
    void rehover();
    void turnSpinners();
    void placeHoverGroup();
    void onSelectionChanged();
    void scrollToSelection();
    void followSelection();
    void onThumbnailsChanged(const QUuid& stepID);
    void tick();
    void ensureTicking();

    AppState& state_;
    StepListModel* model_;
    StepCardDelegate* delegate_;
    StepListDragController* drag_;

    // Mouse.
    std::optional<QPoint> pressPoint_;
    QUuid pressedStepID_;

    // Hover.
    StepCardHoverFades hover_;
    StepCardHoverGroup* hoverGroup_;

    // Thumbnails.
    StepCardThumbnails thumbnails_;
    QTimer* spinnerTimer_;
    bool placeholderPainted_ = false;

    // Order animation.
    StepOrderSpring spring_;

    // Selection scroll.
    QVariantAnimation* scrollAnimation_;
    bool followingSelection_ = false;

    QElapsedTimer clock_;
    QTimer* frameTimer_;
};

}  // namespace veltrana
