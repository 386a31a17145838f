#pragma once

// One saved project in the project library sheet: its preview, its title
// (plain text on one line, elided), "当前打开" when it is the open tutorial,
// its step count and update time, and four actions: "打开", and the icon
// buttons "复制副本", "在文件管理器中显示" and "删除工程" (their tooltips are
// also their accessible names). For screen readers the row is a group named
// by the project's title.
//
// The row only reports presses (openRequested, ...); the sheet acts on them.
// setSummary() updates it in place; the preview decodes again only when the
// preview's file or the project's update time changed.

#include "Models/ProjectSummary.h"
#include "UI/Common/Eliding.h"

#include <QFrame>
#include <QLabel>

#include <memory>

namespace veltrana {

class AsyncProjectThumbnailView;
class FullHitActionButtonBody;
class IconHitButtonBody;
class ProjectThumbnailLoader;

class ProjectLibraryRow final : public QFrame {
    Q_OBJECT
public:
    ProjectLibraryRow(const ProjectSummary& summary, std::shared_ptr<ProjectThumbnailLoader> loader,
                      QWidget* parent = nullptr);

    const ProjectSummary& summary() const { return summary_; }
    void setSummary(const ProjectSummary& summary);

    void setOpen(bool open);
    bool isMarkedOpen() const;
    // A copy of this project is being made: the duplicate button spins.
    void setDuplicating(bool duplicating);
    bool isShowingDuplicateSpinner() const;

    // The step count and update time, as shown ("3 个步骤", "更新于 …").
    QString stepCountText() const;
    QString updatedText() const;
    // The update time in the short date and time forms of the running
    // interface language, local time.
    static QString formattedUpdateTime(const QDateTime& time);

    AsyncProjectThumbnailView* preview() const { return preview_; }
    ElidingLabel* titleLabel() const { return title_; }
    FullHitActionButtonBody* openButton() const { return open_; }
    IconHitButtonBody* duplicateButton() const { return duplicate_; }
    IconHitButtonBody* revealButton() const { return reveal_; }
    IconHitButtonBody* deleteButton() const { return delete_; }

signals:
    void openRequested(const veltrana::ProjectSummary& summary);
    void duplicateRequested(const veltrana::ProjectSummary& summary);
    void revealRequested(const veltrana::ProjectSummary& summary);
    void deleteRequested(const veltrana::ProjectSummary& summary);

private:
    void refreshTexts();

    ProjectSummary summary_;
    AsyncProjectThumbnailView* preview_ = nullptr;
    ElidingLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* updated_ = nullptr;
    FullHitActionButtonBody* open_ = nullptr;
    IconHitButtonBody* duplicate_ = nullptr;
    IconHitButtonBody* reveal_ = nullptr;
    IconHitButtonBody* delete_ = nullptr;
    QWidget* spinner_ = nullptr;
};

}  // namespace veltrana
