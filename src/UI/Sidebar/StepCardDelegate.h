#pragma once

#include <QStyledItemDelegate>

namespace veltrana {

class StepListView;

// Paints the step list's cards (StepCardRow) at their drawn places, with the
// list's hover, drag, thumbnail and spring state, and sizes each row for the
// list's card width.
class StepCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StepCardDelegate(StepListView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    StepListView& view_;
};

}  // namespace veltrana
