/*
 * Shows the step cards as a scrolling list and turns mouse, key and menu input into operations on
 * AppState. Changes come back through signals: StepListModel updates its rows, and the view then
 * follows with selection, scrolling and animation. Card places come from cardRect(), which hit
 * testing, hover buttons, scrolling and the order spring share, so the layout must be current
 * before it is used after a row change. Hover, spring and thumbnail fades read one clock, now(),
 * and are driven by one frame timer that stops when all three are idle. The placeholder spinner
 * has its own timer, started and stopped from painting.
 */
#include "UI/Sidebar/StepListView.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Sidebar/StepCardDelegate.h"
#include "UI/Sidebar/StepCardRow.h"
#include "UI/Sidebar/StepListDragController.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr int kScrollMilliseconds = 160;

}  // namespace

// ---- StepListView ---------------------------------------------------------------

StepListView::StepListView(AppState& state, std::optional<QUuid>& draggingStepID, bool& dragDidRecordUndo,
                           QWidget* parent)
    : QListView(parent),
      state_(state),
      model_(new StepListModel(state, this)),
      delegate_(new StepCardDelegate(*this)),
      drag_(new StepListDragController(*this, draggingStepID, dragDidRecordUndo)),
      hoverGroup_(nullptr),
      spinnerTimer_(new QTimer(this)),
      scrollAnimation_(new QVariantAnimation(this)),
      frameTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("stepList"));
    markFocusHome(this, FocusHome::stepList);
    setModel(model_);
    setItemDelegate(delegate_);
    // The scroll animation and scrollToSelection() work in pixels, so the scroll bar's values must
    // be pixels and not items.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setResizeMode(QListView::Adjust);
    setSpacing(kCardSpacing);
    setUniformItemSizes(false);
    setFrameShape(QFrame::NoFrame);
    // Edge scrolling during a drag is done by StepListDragController; Qt's own would add to it.
    setAutoScroll(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Must follow setDragDropMode(): NoDragDrop turns off Qt's item drags but also stops the
    // widget from accepting drops, which the drag controller needs.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAccessibleName(uiText("步骤"));
    clock_.start();

    // Created only here, after setModel() and the other setters, which can already reach
    // placeHoverGroup() through updateGeometries(); the null check there covers that time.
    hoverGroup_ = new StepCardHoverGroup(viewport());
    connect(hoverGroup_, &StepCardHoverGroup::moveUp, this, [this](QUuid id) { state_.moveStep(id, -1); });
    connect(hoverGroup_, &StepCardHoverGroup::moveDown, this, [this](QUuid id) { state_.moveStep(id, +1); });
    connect(hoverGroup_, &StepCardHoverGroup::duplicate, this,
            [this](QUuid id) { state_.duplicateStep(id); });
    connect(hoverGroup_, &StepCardHoverGroup::remove, this, [this](QUuid id) { state_.deleteStep(id); });

    frameTimer_->setInterval(16);
    connect(frameTimer_, &QTimer::timeout, this, &StepListView::tick);
    spinnerTimer_->setInterval(80);
    connect(spinnerTimer_, &QTimer::timeout, this, &StepListView::turnSpinners);

    scrollAnimation_->setDuration(kScrollMilliseconds);
    scrollAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrollAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(value.toInt()); });

    // The order spring: places are taken before the model changes and the
    // cards eased from there once it has.
    for (auto signal :
         {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
        connect(model_, signal, this, [this] { capturePlacesBeforeChange(); });
    connect(model_, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { capturePlacesBeforeChange(); });
    // One document change can announce several removals, moves and inserts, but ends in a single
    // orderChanged, so the animation starts once for the whole change.
    connect(model_, &StepListModel::orderChanged, this, [this] { startOrderAnimation(); });
    // A reset sends no orderChanged, so what is kept per step is cleared here. Qt also drops its
    // selection on a reset, and followSelection() puts it back from AppState.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        spring_.finish();
        thumbnails_.clear();
        setHovered(std::nullopt);
        followSelection();
    });

    // The model connected to this signal in its constructor, so its IsSelectedRole is already up
    // to date when the view's slot runs.
    connect(&state_, &AppState::selectedStepIDChanged, this, &StepListView::onSelectionChanged);
    connect(&state_.renderCache(), &StepRenderCache::thumbnailsChanged, this,
            &StepListView::onThumbnailsChanged);
    followSelection();
}

StepListView::~StepListView() = default;

// Seconds since construction, from a timer that starts once and is not restarted. Start times
// noted for hover, spring and fades are comparable only because they all come from here.
double StepListView::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

int StepListView::cardWidth() const {
    return std::max(120, viewport()->width() - 2 * kListPadding);
}

// The card proper, in viewport coordinates, which is smaller than the item: the first and last
// items carry kEndExtra of additional height that is cut off again. QRect's right edge is
// inclusive, hence the -1: a viewport 200 wide with a padding of 10, say, gives 10 to 189, a width
// of 180. An invalid row gives a null rectangle.
QRect StepListView::cardRect(int row) const {
    const QModelIndex index = model_->index(row);
    if (!index.isValid()) return {};
    QRect rect = visualRect(index);
    if (row == 0) rect.setTop(rect.top() + kEndExtra);
    if (row == model_->rowCount() - 1) rect.setBottom(rect.bottom() - kEndExtra);
    rect.setLeft(kListPadding);
    rect.setRight(viewport()->width() - kListPadding - 1);
    return rect;
}

// Points in the gaps between cards or in the extra space at the ends belong to an item for Qt or
// to none, but to no card, and give -1.
int StepListView::cardAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return -1;
    return cardRect(index.row()).contains(point) ? index.row() : -1;
}

// ---- Actions ---------------------------------------------------------------------

void StepListView::selectStep(const QUuid& stepID) {
    const QUuid id = stepID;  // the caller's id may live in a row that changes
    state_.shell().resignTextEditing();
    state_.setSelectedStepID(id);
}

// The actions capture the step's id and not its row, so they still reach the same step if the
// order changes while the menu is open. Whether the moves are enabled is settled here, once: with
// three rows, row 0 can only move down and row 2 only up, and an id without a row can do neither.
QMenu* StepListView::makeContextMenu(const QUuid& stepID) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("stepCardMenu"));
    const QUuid id = stepID;
    // Moves through the same undoable operation as the card's hover
    // buttons; the keys named beside them are the list's (keyPressEvent).
    const int row = model_->rowOf(id);
    const struct {
        const char* title;
        const char* name;
        const char* symbol;
        Qt::Key key;
        int offset;
        bool enabled;
    } moves[] = {
        {"上移此步骤", "stepMenuMoveUp", "chevron.up", Qt::Key_Up, -1, row > 0},
        {"下移此步骤", "stepMenuMoveDown", "chevron.down", Qt::Key_Down, +1,
         row >= 0 && row + 1 < model_->rowCount()},
    };
    for (const auto& move : moves) {
        QAction* action = menu->addAction(uiText(move.title));
        action->setObjectName(QLatin1String(move.name));
        IconProvider::setActionSymbol(action, QLatin1String(move.symbol));
        action->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | move.key));
        // Keeps the shortcut with the menu. A wider context could catch the keys before
        // keyPressEvent(), which does the actual move for the list.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(move.enabled);
        const int offset = move.offset;
        connect(action, &QAction::triggered, this, [this, id, offset] { state_.moveStep(id, offset); });
    }
    menu->addSeparator();
    QAction* insert = menu->addAction(uiText("在下方插入文字说明"));
    insert->setObjectName(QStringLiteral("stepMenuInsertTextBelow"));
    IconProvider::setActionSymbol(insert, QStringLiteral("text.badge.plus"));
    connect(insert, &QAction::triggered, this, [this, id] {
        // insertTextOnlyStep() is given no id, so this step has to be the selected one before the
        // call.
        state_.setSelectedStepID(id);
        state_.insertTextOnlyStep();
    });
    QAction* duplicate = menu->addAction(uiText("复制此步骤"));
    duplicate->setObjectName(QStringLiteral("stepMenuDuplicate"));
    IconProvider::setActionSymbol(duplicate, QStringLiteral("doc.on.doc"));
    connect(duplicate, &QAction::triggered, this, [this, id] { state_.duplicateStep(id); });
    menu->addSeparator();
    QAction* remove = menu->addAction(uiText("删除此步骤"));
    remove->setObjectName(QStringLiteral("stepMenuDelete"));
    remove->setProperty("destructive", true);
    IconProvider::setActionSymbol(remove, QStringLiteral("trash"), SemanticColor::Red);
    connect(remove, &QAction::triggered, this, [this, id] { state_.deleteStep(id); });
    return menu;
}

void StepListView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard (the Menu key): the current card's menu, at the card.
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    // An invalid current index has row -1, so the Menu key does nothing when no card is current.
    const int row = fromKeyboard ? currentIndex().row() : cardAt(event->pos());
    if (row < 0) return;
    QMenu* menu = makeContextMenu(model_->idAt(row));
    // popup() returns at once and the menu outlives this function, so it deletes itself on closing
    // instead of piling up as a child of the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(fromKeyboard ? viewport()->mapToGlobal(cardRect(row).center()) : event->globalPos());
}

// ---- Mouse and keys --------------------------------------------------------------

void StepListView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A set pressPoint_ means that a left press on a card is pending. Pressing another button
    // clears it, so the later release of the left button selects nothing. The base class is not
    // called: a press alone selects nothing here, as it may turn into a drag.
    pressPoint_.reset();
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const int row = cardAt(event->position().toPoint());
    if (row >= 0) {
        pressPoint_ = event->position().toPoint();
        pressedStepID_ = model_->idAt(row);
    }
    event->accept();
}

void StepListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click as this event; handled as a press, its release
    // counts as a click too.
    mousePressEvent(event);
}

void StepListView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, a move by (6, 4) starts
    // the drag and one by (6, 3) does not.
    if (pressPoint_ && (event->buttons() & Qt::LeftButton) &&
        (point - *pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        const QUuid id = pressedStepID_;
        const std::optional<QPoint> grabbedAt = pressPoint_;
        // Cleared before the drag, which by default runs its own event loop inside start(). Left
        // set, the press could start a second drag or end as a click.
        pressPoint_.reset();
        drag_->start(id, grabbedAt);
        return;
    }
    if (!drag_->isInProgress()) {
        const int row = cardAt(point);
        setHovered(row >= 0 ? std::optional<QUuid>(model_->idAt(row)) : std::nullopt);
    }
    event->accept();
}

void StepListView::mouseReleaseEvent(QMouseEvent* event) {
    if (pressPoint_ && event->button() == Qt::LeftButton) {
        const int row = cardAt(event->position().toPoint());
        // A click counts only if it ends on the card where it began. Ids are compared because the
        // rows may have shifted in between.
        if (row >= 0 && model_->idAt(row) == pressedStepID_) selectStep(pressedStepID_);
    }
    pressPoint_.reset();
    event->accept();
}

void StepListView::keyPressEvent(QKeyEvent* event) {
    // Alt+Shift+Up / Down move the selected step one place (one undo step);
    // it stays selected and current. At either end nothing moves.
    if ((event->modifiers() & ~Qt::KeypadModifier) == (Qt::AltModifier | Qt::ShiftModifier) &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        if (const std::optional<QUuid> selected = state_.selectedStepID())
            state_.moveStep(*selected, event->key() == Qt::Key_Up ? -1 : +1);
        event->accept();
        return;
    }
    // The base class moves only Qt's current index. The step it lands on is then passed to
    // AppState, so arrow keys select just as a click does, and a key that moves nothing leaves the
    // selection alone.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before) {
        const QUuid id = model_->idAt(after.row());
        if (state_.selectedStepID() != id) selectStep(id);
    }
}

bool StepListView::viewportEvent(QEvent* event) {
    // With the pointer on the button group the card stays hovered; otherwise the buttons would
    // vanish just as they are reached.
    if (event->type() == QEvent::Leave && !hoverGroup_->underMouse()) setHovered(std::nullopt);
    return QListView::viewportEvent(event);
}

// ---- Hover -------------------------------------------------------------------------

void StepListView::setHovered(std::optional<QUuid> stepID) {
    // Even when the hovered step is the same, the group is placed again: the card may have moved,
    // become first or last, or a drag may have begun.
    if (!hover_.setHovered(stepID, now())) {
        placeHoverGroup();
        return;
    }
    placeHoverGroup();
    ensureTicking();
    viewport()->update();
}

double StepListView::hoverProgress(const QUuid& stepID) const {
    return hover_.progress(stepID, now());
}

void StepListView::placeHoverGroup() {
    if (!hoverGroup_) return;  // still being built
    const std::optional<QUuid> hovered = hover_.hovered();
    const int row = hovered && !drag_->isInProgress() ? model_->rowOf(*hovered) : -1;
    if (row < 0) {
        hoverGroup_->hide();
        return;
    }
    const StepCardRow::Layout l = StepCardRow::layout(model_->stepAt(row), QRectF(cardRect(row)), font());
    const TutorialStep& step = model_->stepAt(row);
    hoverGroup_->showFor(step.id, row == 0, row == model_->rowCount() - 1);
    const QSize size = hoverGroup_->sizeHint();
    // Aligns the group with the top right corner of the picture, kBadgeInset inside it. With a
    // right edge of 200, an inset of 6 and a group 90 wide, x is 194 - 90 + 1 = 105, so the group
    // covers 105 to 194.
    hoverGroup_->setGeometry(
        static_cast<int>(l.picture.right() - StepCardRow::kBadgeInset) - size.width() + 1,
        static_cast<int>(l.picture.top() + StepCardRow::kBadgeInset), size.width(), size.height());
}

// ---- Selection -------------------------------------------------------------------------

void StepListView::followSelection() {
    const std::optional<QUuid> selected = state_.selectedStepID();
    const int row = selected ? model_->rowOf(*selected) : -1;
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = model_->index(row);
    // Without focus the card is selected but not current; with focus it is both, so that arrow
    // keys start from it. NoUpdate clears the current index without touching the selection.
    if (!hasFocus()) {
        if (!selectionModel()->isSelected(index))
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        if (currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    if (currentIndex() != index)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void StepListView::focusInEvent(QFocusEvent* event) {
    // The selected card becomes current before the view would pick the first.
    followSelection();
    QListView::focusInEvent(event);
    viewport()->update();
}

void StepListView::focusOutEvent(QFocusEvent* event) {
    // By now hasFocus() is false, so followSelection() takes its branch without a current index.
    QListView::focusOutEvent(event);
    followSelection();
    viewport()->update();
}

void StepListView::onSelectionChanged() {
    followSelection();
    if (!state_.selectedStepID()) return;
    // After the document change that may come with it.
    QMetaObject::invokeMethod(this, &StepListView::scrollToSelection, Qt::QueuedConnection);
}

void StepListView::scrollToSelection() {
    // Repeated because this runs queued: a step just added may have had no row when the signal
    // arrived. The selection is read afresh for the same reason, as it can have changed again.
    followSelection();
    const std::optional<QUuid> selected = state_.selectedStepID();
    if (!selected) return;
    const int row = model_->rowOf(*selected);
    if (row < 0) return;
    // Row changes only schedule a layout; without this call cardRect() would measure the old one.
    executeDelayedItemsLayout();
    QRect card = cardRect(row);
    if (row == 0) card.setTop(card.top() - kListPadding);
    if (row == model_->rowCount() - 1) card.setBottom(card.bottom() + kListPadding);
    QScrollBar* bar = verticalScrollBar();
    const int value = scrollAnimation_->state() == QAbstractAnimation::Running
                          ? scrollAnimation_->endValue().toInt()
                          : bar->value();
    const int shown = bar->value();
    int target = shown;
    const int height = viewport()->height();
    // Scrolls by the least amount that shows the card. In a viewport 400 high with the bar at 100,
    // a card bottom at 449 gives 100 + 449 + 1 - 400 = 150, which puts it on the last visible
    // pixel, 399; a card top at -30 gives 70. A card cut off at both ends is aligned by its top.
    if (card.top() < 0) {
        target = shown + card.top();
    } else if (card.bottom() >= height) {
        target = shown + card.bottom() + 1 - height;
    }
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == shown) return;
    // A scroll already on its way to this place keeps running; restarting it would begin the
    // easing anew.
    if (target == value && scrollAnimation_->state() == QAbstractAnimation::Running) return;
    scrollAnimation_->stop();
    scrollAnimation_->setStartValue(shown);
    scrollAnimation_->setEndValue(target);
    scrollAnimation_->start();
}

std::optional<int> StepListView::scrollTarget() const {
    if (scrollAnimation_->state() != QAbstractAnimation::Running) return std::nullopt;
    return scrollAnimation_->endValue().toInt();
}

// ---- Drags -----------------------------------------------------------------------------

void StepListView::setDragExecutor(DragExecutor executor) {
    drag_->setExecutor(std::move(executor));
}

bool StepListView::isDragInProgress() const {
    return drag_->isInProgress();
}

double StepListView::cardOpacity(const QUuid& stepID) const {
    return drag_->cardOpacity(stepID);
}

void StepListView::startStepDrag(const QUuid& stepID) {
    drag_->start(stepID, std::nullopt);
}

// The four drag handlers hand over to the controller without calling QListView, whose own drop
// handling would act on the model.
void StepListView::dragEnterEvent(QDragEnterEvent* event) {
    drag_->dragEntered(event);
}

void StepListView::dragMoveEvent(QDragMoveEvent* event) {
    drag_->dragMoved(event);
}

void StepListView::dragLeaveEvent(QDragLeaveEvent* event) {
    drag_->dragLeft(event);
}

void StepListView::dropEvent(QDropEvent* event) {
    drag_->dropped(event);
}

// ---- Thumbnails ------------------------------------------------------------------------

const QPixmap* StepListView::thumbnailPixmap(const TutorialStep& step, QSize size) {
    return thumbnails_.pixmap(step.id, state_.renderCache().thumbnail(step), size,
                              viewport()->devicePixelRatioF());
}

double StepListView::thumbnailOpacity(const QUuid& stepID) const {
    return thumbnails_.opacity(stepID, now());
}

void StepListView::onThumbnailsChanged(const QUuid& stepID) {
    // A null id stands for no single step, so the whole list is repainted.
    if (stepID.isNull()) {
        viewport()->update();
        return;
    }
    const int row = model_->rowOf(stepID);
    if (row < 0) return;
    const QRect card = cardRect(row);
    if (!card.intersects(viewport()->rect()) || !isVisible()) return;
    const std::optional<QImage> image = state_.renderCache().thumbnail(model_->stepAt(row));
    // The cache key tells whether the picture differs from the one last used, with 0 for none.
    // Going from none to a picture fades it in, replacing one picture by another only repaints,
    // and equal keys do nothing.
    const qint64 newKey = image && !image->isNull() ? image->cacheKey() : 0;
    const qint64 oldKey = thumbnails_.imageKey(stepID);
    if (newKey == oldKey) return;
    if (newKey != 0 && oldKey == 0) {
        thumbnails_.startFade(stepID, now());
        ensureTicking();
    }
    viewport()->update(card.adjusted(-2, -2, 2, 2));
}

void StepListView::dropThumbnailPixmaps() {
    thumbnails_.dropPixmaps();
}

void StepListView::turnSpinners() {
    // Only the pictures that show a placeholder are drawn again.
    const QRect shown = viewport()->rect();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QRect card = cardRect(row);
        if (card.bottom() < shown.top()) continue;
        // Rows run from top to bottom, so the first card below the viewport ends the search.
        if (card.top() > shown.bottom()) break;
        const TutorialStep& step = model_->stepAt(row);
        if (step.isTextOnly() || state_.renderCache().thumbnail(step)) continue;
        const StepCardRow::Layout l = StepCardRow::layout(step, QRectF(card), font());
        viewport()->update(l.picture.toAlignedRect());
    }
}

bool StepListView::isSpinnerRunning() const {
    return spinnerTimer_->isActive();
}

double StepListView::spinnerPhase() const {
    // One turn per second, taken from the clock and not from counted ticks, so late ticks don't
    // slow it down: at 12.25 s the phase is 0.25.
    return std::fmod(now(), 1.0);
}

// ---- Order animation ------------------------------------------------------------------

double StepListView::cardOffset(const QUuid& stepID) const {
    return spring_.offset(stepID, now());
}

double StepListView::cardStartOffset(const QUuid& stepID) const {
    return spring_.startOffset(stepID);
}

void StepListView::capturePlacesBeforeChange() {
    // Called before the visibility check, so that a change of a hidden list is also opened here
    // and closed by endChange() in startOrderAnimation().
    if (!spring_.beginChange()) return;
    if (!isVisible()) return;
    // One viewport height above and below is included, so that cards sliding in from just outside
    // have a starting place. At a height of 600 the band runs from -600 to 1200.
    const QRect shown = viewport()->rect().adjusted(0, -viewport()->height(), 0, viewport()->height());
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QRect card = cardRect(row);
        if (!card.intersects(shown)) continue;
        const QUuid id = model_->idAt(row);
        // The offset still in effect is added, so a card caught in mid-animation goes on from
        // where it is drawn and doesn't jump.
        spring_.notePlace(id, card.top() + cardOffset(id));
    }
}

void StepListView::startOrderAnimation() {
    const bool placesTaken = spring_.endChange();
    // Pixmaps of steps that are gone.
    thumbnails_.dropWhere([this](const QUuid& id) { return model_->rowOf(id) < 0; });
    if (!placesTaken) return;
    // The spring needs the new places, so the pending layout is done before cardRect() is asked
    // for them.
    executeDelayedItemsLayout();
    spring_.start(now(), [this](const QUuid& id) -> std::optional<int> {
        const int row = model_->rowOf(id);
        if (row < 0) return std::nullopt;
        return cardRect(row).top();
    });
    rehover();
    ensureTicking();
    viewport()->update();
}

void StepListView::rehover() {
    // The card under a resting pointer changed with the order: the buttons
    // follow the pointer, not the card that moved away from it.
    if (drag_->isInProgress() || !(viewport()->underMouse() || hoverGroup_->underMouse())) {
        // With the pointer elsewhere, or during a drag, there is no card to look up; the hovered
        // step is kept as long as it has a row.
        const std::optional<QUuid> hovered = hover_.hovered();
        setHovered(hovered && model_->rowOf(*hovered) >= 0 ? hovered : std::nullopt);
        return;
    }
    const int row = cardAt(viewport()->mapFromGlobal(QCursor::pos()));
    setHovered(row >= 0 ? std::optional<QUuid>(model_->idAt(row)) : std::nullopt);
}

void StepListView::finishAnimations() {
    spring_.finish();
    hover_.finish();
    thumbnails_.finishFades();
    hoverGroup_->finishFade();
    if (scrollAnimation_->state() == QAbstractAnimation::Running) {
        const int target = scrollAnimation_->endValue().toInt();
        scrollAnimation_->stop();
        // stop() leaves the scroll bar wherever the animation had got to, so the end value is set
        // by hand.
        verticalScrollBar()->setValue(target);
    }
    viewport()->update();
}

void StepListView::ensureTicking() {
    if (!frameTimer_->isActive()) frameTimer_->start();
}

void StepListView::tick() {
    // One time serves all three, and finished entries are dropped before the check below. The
    // repaint is requested even on the last tick, so the cards are drawn at rest before the timer
    // stops.
    const double t = now();
    spring_.dropSettled(t);
    hover_.dropFinished(t);
    thumbnails_.dropFinishedFades(t);
    viewport()->update();
    if (!spring_.isRunning() && !hover_.isFading() && !thumbnails_.isFading()) frameTimer_->stop();
}

// ---- Painting and geometry ---------------------------------------------------------------

void StepListView::paintEvent(QPaintEvent* event) {
    placeholderPainted_ = false;
    QListView::paintEvent(event);
    // The spinner runs while a placeholder is on screen.
    bool anyPlaceholder = false;
    const QRect shown = viewport()->rect();
    // Looks at every card on screen and not just at the repainted area: a repaint of one card must
    // not stop the spinner of another.
    for (int row = 0; row < model_->rowCount() && !anyPlaceholder; ++row) {
        const QRect card = cardRect(row);
        if (card.bottom() < shown.top()) continue;
        if (card.top() > shown.bottom()) break;
        const TutorialStep& step = model_->stepAt(row);
        anyPlaceholder = !step.isTextOnly() && !state_.renderCache().thumbnail(step);
    }
    if (anyPlaceholder && !spinnerTimer_->isActive()) spinnerTimer_->start();
    if (!anyPlaceholder && spinnerTimer_->isActive()) spinnerTimer_->stop();
}

void StepListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // The cards' heights follow the width (their titles wrap); the list lays
    // itself out again only for height changes.
    if (event->size().width() != event->oldSize().width()) scheduleDelayedItemsLayout();
    placeHoverGroup();
}

void StepListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    // The buttons are a child widget and not part of the painted cards, so they have to be placed
    // again whenever the cards shift under them, here and in updateGeometries().
    placeHoverGroup();
}

void StepListView::updateGeometries() {
    QListView::updateGeometries();
    placeHoverGroup();
}

}  // namespace veltrana
