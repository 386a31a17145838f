// The sidebar's row model over a real application state: every change of
// the steps reaches the view as exact row signals, never a reset, and edits
// that show nowhere on a card signal nothing.
#include "AppStateHarness.h"
#include "UiLook.h"

#include "UI/Sidebar/StepListModel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Every signal of the model, as text: "insert 1-1", "remove 2-2",
// "move 0->3", "data 4", "reset".
class SignalLog {
public:
    // The model has to outlive the construction of this log, and only signals sent after it are
    // seen. The slots run directly within the emitting call, so take() right after an action
    // already holds everything that action caused.
    explicit SignalLog(StepListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             log_.push_back(QStringLiteral("insert %1-%2").arg(first).arg(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context_,
                         [this](const QModelIndex&, int first, int last) {
                             log_.push_back(QStringLiteral("remove %1-%2").arg(first).arg(last));
                         });
        // The target is Qt's destination row, counted before the move: the row lands in front of
        // what was there. With five rows, 0->5 takes the first row to the end.
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &context_,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             log_.push_back(QStringLiteral("move %1->%2").arg(first).arg(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // The selection's own signals are logged apart.
                             if (roles == QList<int>{StepListModel::IsSelectedRole}) {
                                 // One entry per row, so a signal over rows 1 to 4 reads the same
                                 // as four signals of one row each. How the model groups its rows
                                 // is left open.
                                 for (int row = from.row(); row <= to.row(); ++row)
                                     selection_.push_back(QStringLiteral("data %1").arg(row));
                                 return;
                             }
                             for (int row = from.row(); row <= to.row(); ++row)
                                 log_.push_back(QStringLiteral("data %1").arg(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context_,
                         [this] { log_.push_back(QStringLiteral("reset")); });
        // A layout change would say that rows moved without saying which, so it is logged too and
        // fails any exact comparison.
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &context_,
                         [this] { log_.push_back(QStringLiteral("layout")); });
    }
    // Empties the log as it reads it, so the next call returns only what came after this one.
    QStringList take() {
        QStringList out = log_;
        log_.clear();
        return out;
    }
    QStringList takeSelection() {
        QStringList out = selection_;
        selection_.clear();
        return out;
    }

private:
    // Receiver of all the connections: when it is destroyed they are cut, and no slot can run on a
    // log that is gone.
    QObject context_;
    QStringList log_;
    QStringList selection_;
};

std::vector<QUuid> documentIDs(AppState& state) {
    std::vector<QUuid> ids;
    for (const TutorialStep& step : state.document().steps) ids.push_back(step.id);
    return ids;
}

// Reads the rows through rowCount() and idAt(), so comparing with documentIDs() checks both the
// number of rows and their order.
std::vector<QUuid> modelIDs(const StepListModel& model) {
    std::vector<QUuid> ids;
    for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.idAt(row));
    return ids;
}

TEST(StepListModel, StepListOperationsGiveExactRowSignals) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(5));
    AppState& s = h.state();
    StepListModel model(s);
    // Checks the model's signals against its contents on every change. In this mode it reports
    // problems as warnings, and does not fail the test by itself.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    // Looks the step up when the case runs, not when the table is built, so a row number means the
    // document as the earlier cases left it.
    const auto id = [&](int row) { return s.document().steps[static_cast<std::size_t>(row)].id; };
    // Done before the cases, so the new text step has no selected step to go after and lands at
    // row 5.
    s.setSelectedStepID(std::nullopt);

    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList expected;
    };
    // The cases share one document and run in order, so adding or moving one changes the rows
    // expected later: five steps become six on the insert and five again on the delete, which is
    // why the reorder takes row 4. Moving the first step down is reported as its neighbour going
    // up, 1->0. The data entries after a structural signal are the rows whose number changed:
    // deleting row 1 of six leaves rows 1 to 4 to renumber.
    const std::vector<Case> cases = {
        // A text-only step appended (nothing selected) and selected.
        {"insert text step at the end", [&] { s.insertTextOnlyStep(); }, {"insert 5-5"}},
        // Removing row 1 renumbers every row after it.
        {"delete the second step",
         [&] { s.deleteStep(id(1)); },
         {"remove 1-1", "data 1", "data 2", "data 3", "data 4"}},
        {"move the first step down one", [&] { s.moveStep(id(0), +1); }, {"move 1->0", "data 0", "data 1"}},
        {"reorder the last step to the front",
         [&] { s.reorderStep(id(4), 0, true); },
         {"move 4->0", "data 0", "data 1", "data 2", "data 3", "data 4"}},
        {"undo the reorder",
         [&] { s.undo(); },
         {"move 0->5", "data 0", "data 1", "data 2", "data 3", "data 4"}},
        {"redo it", [&] { s.redo(); }, {"move 4->0", "data 0", "data 1", "data 2", "data 3", "data 4"}},
        // The copy lands after its source and is selected (its row and the
        // rows after it renumbered).
        {"duplicate the third step", [&] { s.duplicateStep(id(2)); }, {"insert 3-3", "data 4", "data 5"}},
        {"undo the duplicate", [&] { s.undo(); }, {"remove 3-3", "data 3", "data 4"}},
        {"a title edit changes its row", [&] { s.setStepTitle(id(2), true, false, "New"); }, {"data 2"}},
        // The ring radius shows nowhere on the card.
        {"a live slider edit signals nothing", [&] { s.setRingRadiusRatio(id(2), false, true, 0.4); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        // Compares the full list in order, so an extra, missing or misplaced signal fails as well
        // as a wrong one.
        EXPECT_EQ(log.take(), c.expected);
        // Right signals are not enough: the rows must also match the document after every case.
        EXPECT_EQ(modelIDs(model), documentIDs(s));
    }
}

TEST(StepListModel, LiveEditOnOneStepOfTwoHundredTouchesThatRowAlone) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(200));
    AppState& s = h.state();
    StepListModel model(s);
    SignalLog log(model);
    // The 150th step is at index 149, which is the row the signal must name.
    const QUuid step150 = s.document().steps[149].id;
    // Slider drags on the card's step: nothing shown changes.
    for (double ratio : {0.2, 0.25, 0.3}) s.setRingRadiusRatio(step150, false, true, ratio);
    EXPECT_EQ(log.take(), QStringList{});
    // A live edit that changes what the card shows (a redaction added).
    s.updateStep(step150, false, true, [](TutorialStep& step) {
        RedactionRegion region;
        region.id = QUuid::createUuid();
        // It has to be enabled: a disabled region is not counted, and the card would show no
        // change.
        region.isEnabled = true;
        step.redactions.push_back(region);
    });
    // Exactly one entry: none of the other 199 rows may be signalled.
    EXPECT_EQ(log.take(), QStringList{"data 149"});
    EXPECT_EQ(model.rows()[149].redactionCount, 1);
}

TEST(StepListModel, ArbitraryReordersInsertsAndRemovesKeepRowsInDocumentOrder) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(12));
    AppState& s = h.state();
    StepListModel model(s);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    SignalLog log(model);
    // A fixed seed, so a failing round can be reached again by running the test once more.
    QRandomGenerator random(36);
    for (int round = 0; round < 60; ++round) {
        // Removals, shuffle and insertions go into one modification, so the model has to bring its
        // rows in line with a mixed change and not with one operation at a time.
        s.modifyDocument([&](TutorialDocument& document) {
            auto& steps = document.steps;
            // Remove a few, shuffle, add a few.
            for (int k = random.bounded(3); k > 0 && !steps.empty(); --k)
                steps.erase(steps.begin() + random.bounded(static_cast<int>(steps.size())));
            std::shuffle(steps.begin(), steps.end(), std::mt19937(random.generate()));
            for (int k = random.bounded(3); k > 0; --k) {
                TutorialStep step;
                step.id = QUuid::createUuid();
                step.title = QStringLiteral("Added");
                // The bound is size + 1, so the position may also be the end; with no steps left
                // it is 0, which is valid too.
                steps.insert(steps.begin() + random.bounded(static_cast<int>(steps.size()) + 1), step);
            }
            // Numbers run from 1 in list order. Moved steps therefore change their number as well
            // as their row.
            for (std::size_t i = 0; i < steps.size(); ++i) steps[i].index = static_cast<std::int64_t>(i + 1);
        });
        // Stops at the first bad round, since later rounds would start from rows that are already
        // wrong.
        ASSERT_EQ(modelIDs(model), documentIDs(s)) << "round " << round;
        // Compares the values held for each row with values computed afresh from the document.
        // This catches a row with the right id that still shows an old number or title.
        for (int row = 0; row < model.rowCount(); ++row)
            ASSERT_EQ(model.rows()[static_cast<std::size_t>(row)],
                      StepListModel::valuesOf(s.document().steps[static_cast<std::size_t>(row)]));
    }
    // The log was never emptied during the loop, so this covers all 60 rounds.
    EXPECT_FALSE(log.take().contains("reset"));
}

TEST(StepListModel, OneStepMovedFarIsOneMoveAndAnotherTutorialIsAReset) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(8));
    AppState& s = h.state();
    StepListModel model(s);
    SignalLog log(model);
    s.modifyDocument([](TutorialDocument& d) {
        // Rotates indices 1 to 6 left by one: 1 2 3 4 5 6 7 8 becomes 1 3 4 5 6 7 2 8.
        std::rotate(d.steps.begin() + 1, d.steps.begin() + 2, d.steps.begin() + 7);  // step 2 to 7th place
    });
    // Step 2 ends at index 6, in front of the old row 7, hence 1->7. The step numbers were not
    // rewritten, so no data signals follow.
    EXPECT_EQ(log.take(), QStringList{"move 1->7"});
    EXPECT_EQ(modelIDs(model), documentIDs(s));

    s.newBlankTutorial();
    const QStringList logged = log.take();
    // Only the presence of a reset is required; other signals around it are allowed.
    EXPECT_TRUE(logged.contains("reset"));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(StepListModel, SelectionAndAccessibleNames) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(3));
    AppState& s = h.state();
    StepListModel model(s);
    SignalLog log(model);
    s.setSelectedStepID(s.document().steps[2].id);
    EXPECT_EQ(log.take(), QStringList{});
    // Row 0 was selected after loading, so both the row that loses the selection and the row that
    // gains it are signalled. The general log stays empty, as nothing else on the cards changed.
    EXPECT_EQ(log.takeSelection(), (QStringList{"data 0", "data 2"}));
    EXPECT_TRUE(model.index(2).data(StepListModel::IsSelectedRole).toBool());
    EXPECT_FALSE(model.index(0).data(StepListModel::IsSelectedRole).toBool());
    s.setSelectedStepID(std::nullopt);
    // With no new row to mark, only the old one is signalled.
    EXPECT_EQ(log.takeSelection(), QStringList{"data 2"});
    // Number and title, the title as plain text.
    s.setStepTitle(s.document().steps[1].id, false, false, "<b>Open</b> & go");
    EXPECT_EQ(model.index(1).data(Qt::AccessibleTextRole).toString(), "2 <b>Open</b> & go");
}

}  // namespace
}  // namespace veltrana
