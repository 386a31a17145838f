#pragma once

// The rows of the step sidebar: one row per step of the open document, in
// document order, keyed by the step's id.
//
// The model follows the application state. On every change of the document
// it compares the id sequence with its own and emits exact row signals:
// removes, then the fewest single-row moves that restore the order (the
// rows on the longest run already in order stay put), then inserts. Rows
// whose shown values changed (number, title, picture kind, application
// name, click kind, the two counters) get one dataChanged; a change that
// shows nowhere on the card (a slider dragged on the step) emits nothing.
// It never resets, except when the whole tutorial is replaced by another
// one (another document id).
//
// The selection is shown through IsSelectedRole: a change of the selected
// step emits dataChanged for the two rows it concerns.
//
// The card reads the step itself from the document by row (the rows are the
// document's steps once the model has seen a change): stepAt(row).

#include "Models/Enums.h"
#include "Models/TutorialStep.h"

#include <QAbstractListModel>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

class AppState;

class StepListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        StepIdRole = Qt::UserRole + 1,  // QUuid
        IsSelectedRole,                 // bool
        StepNumberRole,                 // qint64, 1-based
    };

    // What a card shows of its step (apart from the thumbnail).
    struct RowValues {
        QUuid id;
        std::int64_t index = 0;
        QString title;
        bool isTextOnly = false;
        QString appName;
        ClickActionKind actionKind = ClickActionKind::leftClick;
        int redactionCount = 0;
        int annotationCount = 0;
        bool operator==(const RowValues&) const = default;
    };
    static RowValues valuesOf(const TutorialStep& step);

    explicit StepListModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row of the step with `id`, or -1.
    int rowOf(const QUuid& id) const;
    QUuid idAt(int row) const;
    // The document's step shown in `row` (valid for 0 <= row < rowCount()).
    const TutorialStep& stepAt(int row) const;
    const std::vector<RowValues>& rows() const { return rows_; }

signals:
    // After every structural change (insert, remove, move): the id sequence
    // before it, for the cards' animation to their new places.
    void orderChanged(const std::vector<QUuid>& before);

private:
    void syncWithDocument();
    void syncSelection();

    AppState& state_;
    QUuid documentID_;
    std::vector<RowValues> rows_;
    std::optional<QUuid> selected_;
};

}  // namespace veltrana
