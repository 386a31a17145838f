#pragma once

// The project library: every tutorial saved on this computer, newest first,
// each with its preview, title, step count and update time, to open,
// duplicate, show in the file manager or move to the Trash; and a new
// tutorial. A 640 × 420 dialog built afresh for every presentation (the
// editor presents it through its SheetPresenter while the state's
// showProjectLibrarySheet is set).
//
// - Header: "本地历史工程（.veltproj）" and its caption, "新建教程", "关闭"
//   (also Escape and Ctrl+Escape); a divider; then the empty state (the
//   folder symbol and "暂无保存的历史工程") or the list.
// - The rows follow the state's recentProjects, keyed by project id: when the
//   list is replaced, a row whose summary is unchanged keeps its widget and
//   its preview. "当前打开" marks the row whose id is the open tutorial's,
//   live. A long list gets its rows a part per turn of the event loop, the
//   first ones at once. Previews decode when their row first comes into
//   view (with a margin); closing the sheet drops the decodes not yet started.
// - Actions: the sheet keeps nothing but the project whose deletion awaits
//   confirmation. Opening a project closes the sheet through the state (its
//   open clears the flag). The duplicate runs through ProjectDuplication, so
//   it goes on when the sheet closes. Delete asks first, in a window-modal
//   message box over the sheet ("移到回收站" or "取消", the default and
//   Escape); every way out of that box clears the pending project.
// - Titles are other programs' text: shown as plain text, control characters
//   dropped, and isolated for bidirectional text inside sentences.

#include "Models/ProjectSummary.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QMessageBox;
class QScrollArea;
class QVBoxLayout;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class ProjectLibraryRow;
class ProjectThumbnailLoader;

class ProjectLibrarySheetView final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 420;

    explicit ProjectLibrarySheetView(AppState& state, QWidget* parent = nullptr);
    ~ProjectLibrarySheetView() override;

    // The rows in list order, and the row of a project.
    std::vector<ProjectLibraryRow*> rows() const;
    ProjectLibraryRow* row(const QUuid& projectID) const;
    bool isShowingEmptyState() const;

    const std::optional<ProjectSummary>& projectPendingDeletion() const { return projectPendingDeletion_; }
    // The delete confirmation on screen, or null.
    QMessageBox* deleteConfirmation() const;

    // The actions.
    void newTutorialAction();
    void openProjectAction(const ProjectSummary& project);
    void duplicateProjectAction(const ProjectSummary& project);
    void revealProjectAction(const ProjectSummary& project);
    void askDeleteProjectAction(const ProjectSummary& project);
    void confirmDeleteProjectAction();
    void refreshOnAppear();

    // The sentences of the confirmation.
    static QString deleteTitle(const ProjectSummary& project);
    static QString deleteMessage(const ProjectSummary& project);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeEmptyState();
    void syncRows();
    void syncOpenBadge();
    void syncDuplicating(const QString& projectURL);
    void scheduleVisibleThumbnails();
    void startVisibleThumbnails();

    AppState& state_;
    std::shared_ptr<ProjectThumbnailLoader> loader_;
    std::optional<ProjectSummary> projectPendingDeletion_;
    QPointer<QMessageBox> confirmation_;

    QWidget* emptyState_ = nullptr;
    QScrollArea* list_ = nullptr;
    QWidget* listContent_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QHash<QUuid, ProjectLibraryRow*> rowsByID_;
    std::vector<ProjectLibraryRow*> order_;
    bool thumbnailsScheduled_ = false;
    bool rowsScheduled_ = false;
};

}  // namespace veltrana
