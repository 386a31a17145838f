#pragma once

// The project library's duplicate action, which outlives the sheet that
// started it: one per application state (a child of it), found with of().
//
//   ProjectDuplication::of(state).start(summary.projectURL);
//
// start():
// 1. writes the open tutorial's pending changes first (a copy of the open
//    project holds its latest edits);
// 2. copies the project folder on a worker thread (a project can hold
//    hundreds of megabytes of screenshots) through the state's library;
// 3. back on the GUI thread: an error goes to lastErrorMessage and nothing
//    else changes; a success refreshes the project list, then opens the copy,
//    but only while the tutorial that was open at the press is still the open
//    one (another opened meanwhile: the copy is only listed).
// While a copy of a folder runs, a further start() for it does nothing and
// returns false; isDuplicating() tells the sheet to show its spinner.
// GUI thread only.

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cstdint>

namespace veltrana {

class AppState;

class ProjectDuplication final : public QObject {
    Q_OBJECT
public:
    static ProjectDuplication& of(AppState& state);

    bool start(const QString& projectURL);
    bool isDuplicating(const QString& projectURL) const;
    // The copy running for `projectURL` (finished when none).
    QFuture<void> running(const QString& projectURL) const;

signals:
    // A copy started or ended.
    void duplicatingChanged(const QString& projectURL);

private:
    explicit ProjectDuplication(AppState& state);

    struct Outcome {
        QString copyURL;
        QString error;
        bool succeeded = false;
    };
    void finish(const QString& projectURL, const Outcome& outcome, const QUuid& documentID,
                std::int64_t generation);

    AppState& state_;
    QHash<QString, QFuture<void>> running_;
};

}  // namespace veltrana
