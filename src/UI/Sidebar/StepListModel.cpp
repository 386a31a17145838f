/*
 * Copies what a card shows of each step into rows_, so that a later state of the document can be
 * compared with what the views were last told. AppState drives it by signals: documentChanged runs
 * syncWithDocument(), which edits rows_ in ordered passes, and selectedStepIDChanged runs
 * syncSelection(). Structural edits sit between Qt's matching begin and end calls, because views
 * may read the model from inside those signals. Ids rather than row numbers tie rows to steps,
 * since the document already has its new order while the rows are still catching up.
 */
#include "UI/Sidebar/StepListModel.h"

#include "App/AppState.h"
#include "UI/Sidebar/StepCardRow.h"

#include <QString>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace veltrana {

namespace {

struct UuidHash {
    std::size_t operator()(const QUuid& id) const noexcept { return qHash(id); }
};

// Positions (into `sequence`) of one longest strictly increasing run of values.
std::vector<std::size_t> longestIncreasingRun(const std::vector<int>& sequence) {
    std::vector<std::size_t> tails;  // tails[k]: position of the smallest tail of a run of k + 1
    std::vector<std::ptrdiff_t> before(sequence.size(), -1);
    // Each value extends the longest run it can or replaces that run's tail with a smaller one,
    // and before[] links it to its predecessor. For {2, 0, 1}, the 0 replaces the 2 as tail of
    // length 1 and the 1 then extends it, so the result is positions {1, 2}. An empty sequence
    // gives an empty run.
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&](std::size_t pos, int value) { return sequence[pos] < value; });
        if (at != tails.begin()) before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> run;
    if (tails.empty()) return run;
    for (auto pos = static_cast<std::ptrdiff_t>(tails.back()); pos >= 0;
         pos = before[static_cast<std::size_t>(pos)])
        run.push_back(static_cast<std::size_t>(pos));
    std::reverse(run.begin(), run.end());
    return run;
}

}  // namespace

StepListModel::RowValues StepListModel::valuesOf(const TutorialStep& step) {
    RowValues values;
    values.id = step.id;
    values.index = step.index;
    values.title = step.title;
    values.isTextOnly = step.isTextOnly();
    values.appName = step.clickContext.appName;
    values.actionKind = step.clickContext.actionKind;
    values.redactionCount = StepCardRow::redactionCount(step);
    values.annotationCount = StepCardRow::annotationCount(step);
    return values;
}

// The rows are filled before the signals are connected, so construction emits nothing and a view
// attached later finds a complete model.
StepListModel::StepListModel(AppState& state, QObject* parent) : QAbstractListModel(parent), state_(state) {
    documentID_ = state_.document().id;
    for (const TutorialStep& step : state_.document().steps) rows_.push_back(valuesOf(step));
    selected_ = state_.selectedStepID();
    connect(&state_, &AppState::documentChanged, this, &StepListModel::syncWithDocument);
    connect(&state_, &AppState::selectedStepIDChanged, this, &StepListModel::syncSelection);
}

int StepListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const RowValues& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.title;
        case Qt::AccessibleTextRole:
            // The title goes in last: a "%1" typed into a title would otherwise be taken for a
            // placeholder by the next arg().
            return QStringLiteral("%1 %2").arg(row.index).arg(row.title);
        case StepIdRole:
            return row.id;
        case IsSelectedRole:
            return selected_ == row.id;
        case StepNumberRole:
            return static_cast<qint64>(row.index);
        default:
            return {};
    }
}

Qt::ItemFlags StepListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

int StepListModel::rowOf(const QUuid& id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return static_cast<int>(i);
    return -1;
}

QUuid StepListModel::idAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return rows_[static_cast<std::size_t>(row)].id;
}

// Returns a reference into the document's own vector, so it must not be kept across a change of
// the steps. An unknown row, or a step already gone from the document, yields the shared
// default-constructed step.
const TutorialStep& StepListModel::stepAt(int row) const {
    static const TutorialStep none;
    if (row < 0 || row >= rowCount()) return none;
    const QUuid& id = rows_[static_cast<std::size_t>(row)].id;
    const std::vector<TutorialStep>& steps = state_.document().steps;
    // Row and document agree except while the model itself catches up.
    if (static_cast<std::size_t>(row) < steps.size() && steps[static_cast<std::size_t>(row)].id == id)
        return steps[static_cast<std::size_t>(row)];
    const auto found =
        std::find_if(steps.begin(), steps.end(), [&](const TutorialStep& s) { return s.id == id; });
    return found == steps.end() ? none : *found;
}

void StepListModel::syncWithDocument() {
    const TutorialDocument& document = state_.document();
    if (document.id != documentID_) {
        beginResetModel();
        documentID_ = document.id;
        rows_.clear();
        for (const TutorialStep& step : document.steps) rows_.push_back(valuesOf(step));
        selected_ = state_.selectedStepID();
        endResetModel();
        return;
    }

    const std::vector<TutorialStep>& steps = document.steps;
    std::vector<QUuid> before;
    before.reserve(rows_.size());
    for (const RowValues& row : rows_) before.push_back(row.id);
    bool structural = false;

    std::unordered_map<QUuid, std::size_t, UuidHash> target;  // id -> position in the document
    target.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) target.emplace(steps[i].id, i);

    // 1. Removals, back to front in runs.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0;) {
        if (target.count(rows_[static_cast<std::size_t>(row)].id)) {
            --row;
            continue;
        }
        // Widens the run towards the front so that neighbours go in one signal. With rows A B C D
        // E and a document of A E, rows 1 to 3 are removed together and the scan goes on at row 0;
        // working backwards keeps the lower row numbers valid.
        int first = row;
        while (first > 0 && !target.count(rows_[static_cast<std::size_t>(first - 1)].id)) --first;
        beginRemoveRows({}, first, row);
        rows_.erase(rows_.begin() + first, rows_.begin() + row + 1);
        endRemoveRows();
        structural = true;
        row = first - 1;
    }

    // 2. Moves: the kept rows in document order; those on the longest run
    // already in order stay, each other one moves right behind the row that
    // precedes it in the document (processed in document order).
    {
        std::vector<QUuid> order;  // kept ids in document order
        std::unordered_map<QUuid, int, UuidHash> current;
        for (std::size_t i = 0; i < rows_.size(); ++i) current.emplace(rows_[i].id, static_cast<int>(i));
        for (const TutorialStep& step : steps)
            if (current.count(step.id)) order.push_back(step.id);
        // The current row of each kept step, listed in document order. For rows A B C D and a
        // document order of D A B C this is {3, 0, 1, 2}; the run 0, 1, 2 stays and D alone moves.
        std::vector<int> positions;
        positions.reserve(order.size());
        for (const QUuid& id : order) positions.push_back(current[id]);
        std::unordered_set<QUuid, UuidHash> stays;
        for (std::size_t pos : longestIncreasingRun(positions)) stays.insert(order[pos]);
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (stays.count(order[k])) continue;
            const int from = rowOf(order[k]);
            int to = 0;  // final row, counted after the removal of `from`
            if (k > 0) {
                const int previous = rowOf(order[k - 1]);
                to = previous < from ? previous + 1 : previous;
            }
            if (to == from) continue;
            // Qt counts the destination before the row is taken out, while `to` counts after it.
            // Moving A behind D in A B C D has from = 0 and to = 3, so Qt is given 4; an upward
            // move needs no correction.
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            RowValues moved = std::move(rows_[static_cast<std::size_t>(from)]);
            rows_.erase(rows_.begin() + from);
            rows_.insert(rows_.begin() + to, std::move(moved));
            endMoveRows();
            structural = true;
        }
    }

    // 3. Inserts, in runs.
    for (std::size_t i = 0; i < steps.size();) {
        if (i < rows_.size() && rows_[i].id == steps[i].id) {
            ++i;
            continue;
        }
        // The kept rows now follow document order, so with distinct ids a mismatch means that
        // steps[i] has no row yet. Rows A D against steps A B C D give one insert of rows 1 to 2.
        std::size_t end = i;
        std::unordered_set<QUuid, UuidHash> present;
        for (const RowValues& row : rows_) present.insert(row.id);
        while (end < steps.size() && !present.count(steps[end].id)) ++end;
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(end - 1));
        for (std::size_t j = i; j < end; ++j)
            rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(j), valuesOf(steps[j]));
        endInsertRows();
        structural = true;
        i = end;
    }

    // 4. Shown values, row by row.
    for (std::size_t i = 0; i < steps.size() && i < rows_.size(); ++i) {
        RowValues values = valuesOf(steps[i]);
        if (values == rows_[i]) continue;
        rows_[i] = std::move(values);
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed);
    }

    // Sent last, when rows and shown values are both final, so a receiver can look up new places
    // at once.
    if (structural) emit orderChanged(before);
}

void StepListModel::syncSelection() {
    const std::optional<QUuid> previous = selected_;
    // Updated before the signals go out, because data() answers IsSelectedRole from selected_. A
    // step without a row is skipped.
    selected_ = state_.selectedStepID();
    if (previous == selected_) return;
    for (const std::optional<QUuid>& id : {previous, selected_}) {
        if (!id) continue;
        const int row = rowOf(*id);
        if (row < 0) continue;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {IsSelectedRole});
    }
}

}  // namespace veltrana
