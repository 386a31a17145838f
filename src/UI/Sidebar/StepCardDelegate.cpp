/*
 * Sizes and paints one row at a time from the view's state and holds none itself. sizeHint()
 * reserves the row's height, and paint() gathers the step's selection, hover, offset and thumbnail
 * state into a StepCardRow that draws the card. The view is also the delegate's parent, so the
 * delegate is destroyed with it.
 */
#include "UI/Sidebar/StepCardDelegate.h"

#include "UI/Common/FocusRing.h"
#include "UI/Sidebar/StepCardRow.h"
#include "UI/Sidebar/StepListModel.h"
#include "UI/Sidebar/StepListView.h"

#include <cmath>

namespace veltrana {

StepCardDelegate::StepCardDelegate(StepListView& view) : QStyledItemDelegate(&view), view_(view) {}

QSize StepCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const StepListModel& model = view_.stepModel();
    const int row = index.row();
    if (row < 0 || row >= model.rowCount()) return {};
    const int width = view_.cardWidth();
    int height = static_cast<int>(StepCardRow::height(model.stepAt(row), width, view_.font()));
    // A single row is both first and last and gets kEndExtra twice.
    if (row == 0) height += StepListView::kEndExtra;
    if (row == model.rowCount() - 1) height += StepListView::kEndExtra;
    return {width, height};
}

void StepCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const StepListModel& model = view_.stepModel();
    const int row = index.row();
    if (row < 0 || row >= model.rowCount()) return;
    const TutorialStep& step = model.stepAt(row);
    QRectF card = view_.cardRect(row);
    // Zero when the row is painted in place; otherwise the card follows option.rect: a target top
    // of 0 for a row at 120 shifts it up by 120.
    card.translate(0, option.rect.top() - view_.visualRect(index).top());
    card.translate(0, view_.cardOffset(step.id));

    StepCardRow row_;
    row_.step = &step;
    row_.isSelected = index.data(StepListModel::IsSelectedRole).toBool();
    // step.index counts from 1: of three steps, 3 is the last.
    row_.isFirst = step.index == 1;
    row_.isLast = step.index == static_cast<std::int64_t>(model.rowCount());
    row_.hoverProgress = view_.hoverProgress(step.id);
    row_.opacity = view_.cardOpacity(step.id);
    row_.spinnerPhase = view_.spinnerPhase();
    if (!step.isTextOnly()) {
        const QSizeF picture = StepCardRow::pictureSize(card.width());
        row_.thumbnail = view_.thumbnailPixmap(
            step, QSize(static_cast<int>(std::ceil(picture.width())), static_cast<int>(picture.height())));
        row_.thumbnailOpacity = view_.thumbnailOpacity(step.id);
        // Tells the view that the picture is absent or not yet fully opaque.
        if (!row_.thumbnail || row_.thumbnailOpacity < 1) view_.notePlaceholderPainted();
    }
    row_.paint(*painter, card, option.palette, view_.font());
    if (showsFocusRing(&view_) && index == view_.currentIndex())
        paintFocusRing(*painter, card, FocusRingShape::rounded(StepCardRow::kCornerRadius).insideBorder(),
                       option.palette);
}

}  // namespace veltrana
