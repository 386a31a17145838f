#include "UI/Sidebar/StepListView.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Sidebar/StepReorderDropDelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr double kSpringResponse = 0.26;
constexpr double kSpringDamping = 0.85;
constexpr double kHoverSeconds = 0.12;
constexpr double kThumbnailFadeSeconds = 0.18;
constexpr int kScrollMilliseconds = 160;
constexpr int kAutoScrollZone = 28;
constexpr double kDraggedOpacity = 0.45;
// The first card sits this much lower and the last card leaves this much
// below it, on top of the list's spacing, so the list has 10 at its ends.
constexpr int kEndExtra = StepListView::kListPadding - StepListView::kCardSpacing;

double easeOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Offset left of a spring released at `from` with no speed, `t` seconds later.
double springOffset(double from, double t) {
    const double omega = 2 * M_PI / kSpringResponse;
    const double decay = kSpringDamping * omega;
    const double omegaD = omega * std::sqrt(1 - kSpringDamping * kSpringDamping);
    return from * std::exp(-decay * t) * (std::cos(omegaD * t) + decay / omegaD * std::sin(omegaD * t));
}

}  // namespace

// ---- StepCardHoverGroup ------------------------------------------------------

StepCardHoverGroup::StepCardHoverGroup(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stepCardHoverGroup"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    const auto button = [&](const char* name, const char* symbol, const char* tip, bool destructive) {
        auto* b = new IconHitButtonBody({.size = 24, .isDestructive = destructive, .circular = true}, this);
        b->setObjectName(QLatin1String(name));
        b->setSymbol(QLatin1String(symbol));
        b->setIconSize(QSize(11, 11));
        b->setToolTip(uiText(tip));
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        return b;
    };
    up_ = button("stepCardMoveUp", "chevron.up", "上移", false);
    down_ = button("stepCardMoveDown", "chevron.down", "下移", false);
    duplicate_ = button("stepCardDuplicate", "doc.on.doc", "复制步骤", false);
    delete_ = button("stepCardDelete", "trash", "删除步骤", true);
    connect(up_, &QAbstractButton::clicked, this, [this] { emit moveUp(QUuid(stepID_)); });
    connect(down_, &QAbstractButton::clicked, this, [this] { emit moveDown(QUuid(stepID_)); });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] { emit duplicate(QUuid(stepID_)); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { emit remove(QUuid(stepID_)); });

    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(1);
    setGraphicsEffect(opacity_);
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(static_cast<int>(kHoverSeconds * 1000));
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { opacity_->setOpacity(value.toDouble()); });
    hide();
}

void StepCardHoverGroup::showFor(const QUuid& stepID, bool isFirst, bool isLast) {
    stepID_ = stepID;
    up_->setVisible(!isFirst);
    down_->setVisible(!isLast);
    adjustSize();
    if (!isVisible()) {
        opacity_->setOpacity(0);
        show();
        raise();
        fade_->stop();
        fade_->start();
    }
}

void StepCardHoverGroup::finishFade() {
    fade_->stop();
    opacity_->setOpacity(1);
}

void StepCardHoverGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, withOpacity(semanticColor(SemanticColor::WindowBackground, palette()), 0.92));
    p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12), 1));
    p.drawPath(capsule);
}

// ---- StepCardDelegate ----------------------------------------------------------

StepCardDelegate::StepCardDelegate(StepListView& view) : QStyledItemDelegate(&view), view_(view) {}

QSize StepCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const StepListModel& model = view_.stepModel();
    const int row = index.row();
    if (row < 0 || row >= model.rowCount()) return {};
    const int width = view_.cardWidth();
    int height = static_cast<int>(StepCardRow::height(model.stepAt(row), width, view_.font()));
    if (row == 0) height += kEndExtra;
    if (row == model.rowCount() - 1) height += kEndExtra;
    return {width, height};
}

void StepCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const StepListModel& model = view_.stepModel();
    const int row = index.row();
    if (row < 0 || row >= model.rowCount()) return;
    const TutorialStep& step = model.stepAt(row);
    QRectF card = view_.cardRect(row);
    card.translate(0, option.rect.top() - view_.visualRect(index).top());
    card.translate(0, view_.cardOffset(step.id));

    StepCardRow row_;
    row_.step = &step;
    row_.isSelected = index.data(StepListModel::IsSelectedRole).toBool();
    row_.isFirst = step.index == 1;
    row_.isLast = step.index == static_cast<std::int64_t>(model.rowCount());
    row_.hoverProgress = view_.hoverProgress(step.id);
    row_.opacity = view_.cardOpacity(step.id);
    row_.spinnerPhase = view_.spinnerPhase();
    if (!step.isTextOnly()) {
        const QSizeF picture = StepCardRow::pictureSize(card.width());
        row_.thumbnail = const_cast<StepListView&>(view_).thumbnailPixmap(
            step, QSize(static_cast<int>(std::ceil(picture.width())), static_cast<int>(picture.height())));
        row_.thumbnailOpacity = view_.thumbnailOpacity(step.id);
        if (!row_.thumbnail || row_.thumbnailOpacity < 1)
            const_cast<StepListView&>(view_).notePlaceholderPainted();
    }
    row_.paint(*painter, card, option.palette, view_.font());
    if (showsFocusRing(&view_) && index == view_.currentIndex())
        paintFocusRing(*painter, card, FocusRingShape::rounded(StepCardRow::kCornerRadius), option.palette);
}

// ---- StepListView ---------------------------------------------------------------

StepListView::StepListView(AppState& state, std::optional<QUuid>& draggingStepID, bool& dragDidRecordUndo,
                           QWidget* parent)
    : QListView(parent),
      state_(state),
      model_(new StepListModel(state, this)),
      delegate_(new StepCardDelegate(*this)),
      draggingStepID_(draggingStepID),
      dragDidRecordUndo_(dragDidRecordUndo),
      autoScrollTimer_(new QTimer(this)),
      hoverGroup_(nullptr),
      spinnerTimer_(new QTimer(this)),
      scrollAnimation_(new QVariantAnimation(this)),
      frameTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("stepList"));
    markFocusHome(this, FocusHome::stepList);
    setModel(model_);
    setItemDelegate(delegate_);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setResizeMode(QListView::Adjust);
    setSpacing(kCardSpacing);
    setUniformItemSizes(false);
    setFrameShape(QFrame::NoFrame);
    setAutoScroll(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAccessibleName(uiText("步骤"));
    clock_.start();

    dragExecutor_ = [](QDrag& drag) { return drag.exec(Qt::MoveAction); };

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
    autoScrollTimer_->setInterval(30);
    connect(autoScrollTimer_, &QTimer::timeout, this,
            [this] { verticalScrollBar()->setValue(verticalScrollBar()->value() + autoScrollStep_); });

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
    connect(model_, &StepListModel::orderChanged, this, [this] { startOrderAnimation(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        springs_.clear();
        thumbnails_.clear();
        thumbnailFades_.clear();
        setHovered(std::nullopt);
        followSelection();
    });

    connect(&state_, &AppState::selectedStepIDChanged, this, &StepListView::onSelectionChanged);
    connect(&state_.renderCache(), &StepRenderCache::thumbnailsChanged, this,
            &StepListView::onThumbnailsChanged);
    followSelection();
}

StepListView::~StepListView() = default;

double StepListView::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

int StepListView::cardWidth() const {
    return std::max(120, viewport()->width() - 2 * kListPadding);
}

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

QMenu* StepListView::makeContextMenu(const QUuid& stepID) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("stepCardMenu"));
    const QUuid id = stepID;
    QAction* insert = menu->addAction(uiText("在下方插入文字说明"));
    insert->setObjectName(QStringLiteral("stepMenuInsertTextBelow"));
    IconProvider::setActionSymbol(insert, QStringLiteral("text.badge.plus"));
    connect(insert, &QAction::triggered, this, [this, id] {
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
    const int row = cardAt(event->pos());
    if (row < 0) return;
    QMenu* menu = makeContextMenu(model_->idAt(row));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- Mouse and keys --------------------------------------------------------------

void StepListView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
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
    mousePressEvent(event);
}

void StepListView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (pressPoint_ && (event->buttons() & Qt::LeftButton) &&
        (point - *pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        const QUuid id = pressedStepID_;
        dragFrom_ = pressPoint_;
        pressPoint_.reset();
        startStepDrag(id);
        dragFrom_.reset();
        return;
    }
    if (!dragInProgress_) {
        const int row = cardAt(point);
        setHovered(row >= 0 ? std::optional<QUuid>(model_->idAt(row)) : std::nullopt);
    }
    event->accept();
}

void StepListView::mouseReleaseEvent(QMouseEvent* event) {
    if (pressPoint_ && event->button() == Qt::LeftButton) {
        const int row = cardAt(event->position().toPoint());
        if (row >= 0 && model_->idAt(row) == pressedStepID_) selectStep(pressedStepID_);
    }
    pressPoint_.reset();
    event->accept();
}

void StepListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before) {
        const QUuid id = model_->idAt(after.row());
        if (state_.selectedStepID() != id) selectStep(id);
    }
}

bool StepListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave && !hoverGroup_->underMouse()) setHovered(std::nullopt);
    return QListView::viewportEvent(event);
}

// ---- Hover -------------------------------------------------------------------------

void StepListView::setHovered(std::optional<QUuid> stepID) {
    if (hovered_ == stepID) {
        placeHoverGroup();
        return;
    }
    const auto fade = [this](const QUuid& id, double to) {
        const double from = hoverProgress(id);
        hoverFades_[id] = {from, to, now()};
    };
    if (hovered_) fade(*hovered_, 0);
    hovered_ = stepID;
    if (hovered_) fade(*hovered_, 1);
    placeHoverGroup();
    ensureTicking();
    viewport()->update();
}

double StepListView::hoverProgress(const QUuid& stepID) const {
    const auto found = hoverFades_.find(stepID);
    if (found == hoverFades_.end()) return hovered_ == stepID ? 1 : 0;
    const HoverFade& f = found->second;
    const double t = easeOut((now() - f.startedAt) / kHoverSeconds);
    return f.from + (f.to - f.from) * t;
}

void StepListView::placeHoverGroup() {
    if (!hoverGroup_) return;  // still being built
    const int row = hovered_ && !dragInProgress_ ? model_->rowOf(*hovered_) : -1;
    if (row < 0) {
        hoverGroup_->hide();
        return;
    }
    const StepCardRow::Layout l = StepCardRow::layout(model_->stepAt(row), QRectF(cardRect(row)), font());
    const TutorialStep& step = model_->stepAt(row);
    hoverGroup_->showFor(step.id, row == 0, row == model_->rowCount() - 1);
    const QSize size = hoverGroup_->sizeHint();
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
    followSelection();
    const std::optional<QUuid> selected = state_.selectedStepID();
    if (!selected) return;
    const int row = model_->rowOf(*selected);
    if (row < 0) return;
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
    if (card.top() < 0) {
        target = shown + card.top();
    } else if (card.bottom() >= height) {
        target = shown + card.bottom() + 1 - height;
    }
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == shown) return;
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

double StepListView::cardOpacity(const QUuid& stepID) const {
    return draggingStepID_ == stepID ? kDraggedOpacity : 1.0;
}

void StepListView::startStepDrag(const QUuid& stepID) {
    if (dragInProgress_) return;
    const QUuid id = stepID;
    const int row = model_->rowOf(id);
    if (row < 0) return;
    draggingStepID_ = id;
    dragDidRecordUndo_ = false;
    lastEnteredDuringDrag_.reset();
    dragInProgress_ = true;
    setHovered(std::nullopt);
    viewport()->update();

    QPointer<StepListView> self(this);
    {
        // QDrag::exec disposes of the drag itself; a driver that does not
        // run it leaves it to the deleteLater below.
        QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(stepDragMimeData(id));
        const QRect card = cardRect(row);
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(card.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            StepCardRow row_;
            row_.step = &model_->stepAt(row);
            row_.isSelected = state_.selectedStepID() == id;
            row_.opacity = 0.9;
            row_.thumbnail = thumbnailPixmap(*row_.step, StepCardRow::pictureSize(card.width()).toSize());
            row_.paint(p, QRectF(QPointF(0, 0), QSizeF(card.size())), palette(), font());
        }
        drag->setPixmap(picture);
        if (dragFrom_) drag->setHotSpot(*dragFrom_ - card.topLeft());
        dragExecutor_(*drag);
        if (drag) drag->deleteLater();
    }
    if (!self) return;
    // However the drag ended (dropped on a card, outside, or cancelled), it
    // is over: no stale drag may dim a card or move a step later.
    dragInProgress_ = false;
    draggingStepID_.reset();
    dragDidRecordUndo_ = false;
    lastEnteredDuringDrag_.reset();
    autoScrollTimer_->stop();
    viewport()->update();
}

bool StepListView::isOwnDrag(const QDropEvent* event) const {
    // Real drags name their source; a drag this list runs is also known by
    // its flag (for drivers that deliver events without the drag manager).
    const QObject* source = event->source();
    const bool fromHere = source == this || (source == nullptr && dragInProgress_);
    const StepReorderDropDelegate probe{{}, state_, draggingStepID_, dragDidRecordUndo_};
    return probe.validateDrop(event->mimeData(), fromHere);
}

void StepListView::enterCardDuringDrag(const QPoint& point) {
    const int row = cardAt(point);
    const std::optional<QUuid> over = row >= 0 ? std::optional<QUuid>(model_->idAt(row)) : std::nullopt;
    if (over == lastEnteredDuringDrag_) return;
    if (lastEnteredDuringDrag_) {
        StepReorderDropDelegate{*lastEnteredDuringDrag_, state_, draggingStepID_, dragDidRecordUndo_}
            .dropExited();
    }
    lastEnteredDuringDrag_ = over;
    if (over) StepReorderDropDelegate{*over, state_, draggingStepID_, dragDidRecordUndo_}.dropEntered();
    // The entered card took the dragged step; the card now under the pointer
    // is the dragged one itself.
    executeDelayedItemsLayout();
    const int now = cardAt(point);
    if (now >= 0) lastEnteredDuringDrag_ = model_->idAt(now);
}

void StepListView::updateAutoScroll(const QPoint& point) {
    const int height = viewport()->height();
    if (point.y() < kAutoScrollZone) {
        autoScrollStep_ = -std::max(2, (kAutoScrollZone - point.y()) / 2);
    } else if (point.y() > height - kAutoScrollZone) {
        autoScrollStep_ = std::max(2, (point.y() - (height - kAutoScrollZone)) / 2);
    } else {
        autoScrollStep_ = 0;
    }
    if (autoScrollStep_ == 0) {
        autoScrollTimer_->stop();
    } else if (!autoScrollTimer_->isActive()) {
        autoScrollTimer_->start();
    }
}

void StepListView::dragEnterEvent(QDragEnterEvent* event) {
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(StepReorderDropDelegate::dropUpdated());
    event->accept();
    enterCardDuringDrag(event->position().toPoint());
}

void StepListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    enterCardDuringDrag(event->position().toPoint());
    updateAutoScroll(event->position().toPoint());
    event->setDropAction(StepReorderDropDelegate::dropUpdated());
    event->accept();
}

void StepListView::dragLeaveEvent(QDragLeaveEvent* event) {
    lastEnteredDuringDrag_.reset();
    autoScrollTimer_->stop();
    event->accept();
}

void StepListView::dropEvent(QDropEvent* event) {
    autoScrollTimer_->stop();
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    const int row = cardAt(event->position().toPoint());
    if (row < 0) {
        event->ignore();
        return;
    }
    StepReorderDropDelegate delegate{model_->idAt(row), state_, draggingStepID_, dragDidRecordUndo_};
    if (delegate.performDrop()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    viewport()->update();
}

// ---- Thumbnails ------------------------------------------------------------------------

const QPixmap* StepListView::thumbnailPixmap(const TutorialStep& step, QSize size) {
    const std::optional<QImage> image = state_.renderCache().thumbnail(step);
    if (!image || image->isNull() || size.isEmpty()) {
        thumbnails_.erase(step.id);
        return nullptr;
    }
    const qreal ratio = viewport()->devicePixelRatioF();
    CachedThumbnail& cached = thumbnails_[step.id];
    if (cached.imageKey == image->cacheKey() && cached.size == size && cached.ratio == ratio &&
        !cached.pixmap.isNull())
        return &cached.pixmap;
    cached.pixmap = StepCardRow::makeThumbnailPixmap(*image, size, ratio);
    cached.imageKey = image->cacheKey();
    cached.size = size;
    cached.ratio = ratio;
    ++thumbnailConversions_;
    return &cached.pixmap;
}

double StepListView::thumbnailOpacity(const QUuid& stepID) const {
    const auto found = thumbnailFades_.find(stepID);
    if (found == thumbnailFades_.end()) return 1;
    return easeOut((now() - found->second) / kThumbnailFadeSeconds);
}

void StepListView::onThumbnailsChanged(const QUuid& stepID) {
    if (stepID.isNull()) {
        viewport()->update();
        return;
    }
    const int row = model_->rowOf(stepID);
    if (row < 0) return;
    const QRect card = cardRect(row);
    if (!card.intersects(viewport()->rect()) || !isVisible()) return;
    const std::optional<QImage> image = state_.renderCache().thumbnail(model_->stepAt(row));
    const auto cached = thumbnails_.find(stepID);
    const qint64 newKey = image && !image->isNull() ? image->cacheKey() : 0;
    const qint64 oldKey = cached == thumbnails_.end() ? 0 : cached->second.imageKey;
    if (newKey == oldKey) return;
    if (newKey != 0 && oldKey == 0) {
        thumbnailFades_[stepID] = now();
        ensureTicking();
    }
    viewport()->update(card.adjusted(-2, -2, 2, 2));
}

void StepListView::dropThumbnailPixmaps() {
    thumbnails_.clear();
}

void StepListView::turnSpinners() {
    // Only the pictures that show a placeholder are drawn again.
    const QRect shown = viewport()->rect();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QRect card = cardRect(row);
        if (card.bottom() < shown.top()) continue;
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
    return std::fmod(now(), 1.0);
}

// ---- Order animation ------------------------------------------------------------------

double StepListView::cardOffset(const QUuid& stepID) const {
    const auto found = springs_.find(stepID);
    if (found == springs_.end()) return 0;
    return springOffset(found->second.from, now() - found->second.startedAt);
}

double StepListView::cardStartOffset(const QUuid& stepID) const {
    const auto found = springs_.find(stepID);
    return found == springs_.end() ? 0 : found->second.from;
}

void StepListView::capturePlacesBeforeChange() {
    if (capturingChange_) return;
    capturingChange_ = true;
    placesBefore_.clear();
    if (!isVisible()) return;
    const QRect shown = viewport()->rect().adjusted(0, -viewport()->height(), 0, viewport()->height());
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QRect card = cardRect(row);
        if (!card.intersects(shown)) continue;
        const QUuid id = model_->idAt(row);
        placesBefore_[id] = card.top() + cardOffset(id);
    }
}

void StepListView::startOrderAnimation() {
    capturingChange_ = false;
    // Pixmaps of steps that are gone.
    for (auto it = thumbnails_.begin(); it != thumbnails_.end();)
        it = model_->rowOf(it->first) < 0 ? thumbnails_.erase(it) : std::next(it);
    if (placesBefore_.empty()) return;
    executeDelayedItemsLayout();
    const double t = now();
    for (const auto& [id, before] : placesBefore_) {
        const int row = model_->rowOf(id);
        if (row < 0) {
            springs_.erase(id);
            continue;
        }
        const double offset = before - cardRect(row).top();
        if (std::abs(offset) < 0.5) {
            springs_.erase(id);
            continue;
        }
        springs_[id] = {offset, t};
    }
    placesBefore_.clear();
    rehover();
    ensureTicking();
    viewport()->update();
}

void StepListView::rehover() {
    // The card under a resting pointer changed with the order: the buttons
    // follow the pointer, not the card that moved away from it.
    if (dragInProgress_ || !(viewport()->underMouse() || hoverGroup_->underMouse())) {
        setHovered(hovered_ && model_->rowOf(*hovered_) >= 0 ? hovered_ : std::nullopt);
        return;
    }
    const int row = cardAt(viewport()->mapFromGlobal(QCursor::pos()));
    setHovered(row >= 0 ? std::optional<QUuid>(model_->idAt(row)) : std::nullopt);
}

void StepListView::finishAnimations() {
    springs_.clear();
    hoverFades_.clear();
    thumbnailFades_.clear();
    hoverGroup_->finishFade();
    if (scrollAnimation_->state() == QAbstractAnimation::Running) {
        const int target = scrollAnimation_->endValue().toInt();
        scrollAnimation_->stop();
        verticalScrollBar()->setValue(target);
    }
    viewport()->update();
}

void StepListView::ensureTicking() {
    if (!frameTimer_->isActive()) frameTimer_->start();
}

void StepListView::tick() {
    const double t = now();
    for (auto it = springs_.begin(); it != springs_.end();) {
        // The spring has settled to well under a pixel by then.
        it = t - it->second.startedAt > 0.6 ? springs_.erase(it) : std::next(it);
    }
    for (auto it = hoverFades_.begin(); it != hoverFades_.end();) {
        it = t - it->second.startedAt >= kHoverSeconds ? hoverFades_.erase(it) : std::next(it);
    }
    for (auto it = thumbnailFades_.begin(); it != thumbnailFades_.end();) {
        it = t - it->second >= kThumbnailFadeSeconds ? thumbnailFades_.erase(it) : std::next(it);
    }
    viewport()->update();
    if (springs_.empty() && hoverFades_.empty() && thumbnailFades_.empty()) frameTimer_->stop();
}

// ---- Painting and geometry ---------------------------------------------------------------

void StepListView::paintEvent(QPaintEvent* event) {
    placeholderPainted_ = false;
    QListView::paintEvent(event);
    // The spinner runs while a placeholder is on screen.
    bool anyPlaceholder = false;
    const QRect shown = viewport()->rect();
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
    placeHoverGroup();
}

void StepListView::updateGeometries() {
    QListView::updateGeometries();
    placeHoverGroup();
}

}  // namespace veltrana
