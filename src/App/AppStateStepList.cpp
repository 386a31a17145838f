// Operations on the list of steps: moving the selection, moving, reordering,
// duplicating, inserting, deleting and taking back a recorded step.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/StepRenderCache.h"
#include "Models/Localization.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace veltrana {

namespace {

// Renumbers the steps and stamps the document (whole seconds, as every edit).
void reindexAndStamp(TutorialDocument& document) {
    // Needed after each change to the order or number of steps, so it runs inside the same
    // modification.
    document.reindexSteps();
    document.updatedAt = documentTimestampNow();
}

// A file descriptor closed when it goes.
class Fd {
public:
    // Takes ownership of the descriptor. A negative value, as a failed open returns, is accepted
    // and never closed.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, the second time perhaps hitting an unrelated file
    // that had been given it meanwhile.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// write() may accept less than it was given, so the loop goes on from where it stopped: if 40000
// of 65536 bytes are taken, the remaining 25536 follow. An interrupted call is repeated. On false,
// part of the data may already be written, and the caller has to remove it.
bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies `from` to a new file `to` inside the folder `dir`: neither name is
// followed through a link, and an existing target is never replaced. A
// partial copy is removed.
bool copyInsideFolder(int dir, const QByteArray& from, const QByteArray& to) {
    const Fd source(::openat(dir, from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.valid()) return false;
    struct stat info {};
    // The check is made on the open descriptor, so it covers the very file that is read below. It
    // comes before the target is created, so refusing a directory or a pipe leaves nothing to
    // clean up.
    if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // O_EXCL makes this fail if the name is taken. That failure returns without the unlink further
    // down, which would otherwise delete the existing file.
    Fd target(::openat(dir, to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!target.valid()) return false;
    bool copied = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = ::read(source.get(), buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            copied = false;
            break;
        }
        // Zero means the end of the file, so an empty source gives an empty copy and counts as
        // success.
        if (read == 0) break;
        if (!writeAll(target.get(), buffer, read)) {
            copied = false;
            break;
        }
    }
    // Write errors may surface only when the data is flushed, so a failed fsync also counts as a
    // failed copy and the target is removed.
    copied = copied && ::fsync(target.get()) == 0;
    if (!copied) ::unlinkat(dir, to.constData(), 0);
    return copied;
}

}  // namespace

void AppState::selectPreviousStep() {
    const auto index = selectedStepIndex();
    // The index is unsigned, so the first step has to be ruled out before subtracting one.
    if (!index || *index == 0) return;
    setSelectedStepID(document_.steps[*index - 1].id);
}

void AppState::selectNextStep() {
    const auto index = selectedStepIndex();
    if (!index || *index + 1 >= document_.steps.size()) return;
    setSelectedStepID(document_.steps[*index + 1].id);
}

void AppState::moveStep(QUuid stepID, std::int64_t offset) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    const auto from = static_cast<std::int64_t>(*index);
    const auto count = static_cast<std::int64_t>(document_.steps.size());
    // Compared without forming from + offset, which could overflow.
    if (offset < -from || offset >= count - from) return;
    // With 4 steps and from = 1, offsets from -1 to 2 pass the check; 2 gives to = 3, the last
    // position.
    const auto to = static_cast<std::size_t>(from + offset);
    // Taken only after the checks, so a rejected move leaves no empty undo entry.
    pushUndoSnapshot();
    modifyDocument([&](TutorialDocument& document) {
        TutorialStep step = std::move(document.steps[*index]);
        document.steps.erase(document.steps.begin() + static_cast<std::ptrdiff_t>(*index));
        // The position counts in the list after the erase, so it is the step's final index. Moving
        // B from 1 to 3 in A B C D leaves A C D, and inserting at 3 gives A C D B.
        document.steps.insert(document.steps.begin() + static_cast<std::ptrdiff_t>(to), std::move(step));
        reindexAndStamp(document);
    });
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
}

// The target is the final index, not an offset. With recordUndo false the move gets no undo entry
// of its own but still drops the redo entries, which hold documents from before this change.
void AppState::reorderStep(QUuid stepID, std::int64_t target, bool recordUndo) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    const auto count = static_cast<std::int64_t>(document_.steps.size());
    if (target < 0 || target >= count || target == static_cast<std::int64_t>(*index)) return;
    if (recordUndo)
        pushUndoSnapshot();
    else
        forgetRedo();
    modifyDocument([&](TutorialDocument& document) {
        TutorialStep step = std::move(document.steps[*index]);
        document.steps.erase(document.steps.begin() + static_cast<std::ptrdiff_t>(*index));
        document.steps.insert(document.steps.begin() + static_cast<std::ptrdiff_t>(target), std::move(step));
        reindexAndStamp(document);
    });
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
}

void AppState::duplicateStep(QUuid stepID) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    pushUndoSnapshot();
    // A full copy, not a reference: inserting into the steps below may move them in memory.
    const TutorialStep source = document_.steps[*index];
    TutorialStep copy = source;
    copy.id = QUuid::createUuid();
    copy.title = localizedString(StringTable::App, "%1 (副本)", {source.title});

    if (const std::optional<QImage> raw = renderCache_->rawImage(source)) {
        // The name is built from the new id, so the two steps never share an image file and either
        // can be changed or deleted alone.
        copy.imageFileName = copy.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        renderCache_->copyRawImages(source.id, copy.id);
        // Copying the stored file is tried first; only if that fails is the image in memory
        // written out under the new name.
        bool stored = copyStepImageFile(source.imageFileName, copy.imageFileName);
        if (!stored && documentStore_) {
            try {
                documentStore_->writeImage(*raw, copy.imageFileName);
                stored = true;
            } catch (...) {
                // Reported below in the user's words, never the file system's.
            }
        }
        // Reached also when there is no document store. The duplicate is still inserted, with its
        // image in the cache marked as not saved.
        if (!stored) {
            renderCache_->markImageUnpersisted(copy.id);
            setLastErrorMessage(
                localizedString(StringTable::App, "复制步骤的截图保存失败，请检查磁盘空间。"));
        }
    }

    // Read now, because the step is moved into the document below.
    const QUuid copyID = copy.id;
    modifyDocument([&](TutorialDocument& document) {
        document.steps.insert(document.steps.begin() + static_cast<std::ptrdiff_t>(*index + 1),
                              std::move(copy));
        reindexAndStamp(document);
    });
    setSelectedStepID(copyID);
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
}

bool AppState::copyStepImageFile(const QString& oldName, const QString& newName) {
    if (!documentStore_ || oldName.isEmpty()) return false;
    // Both names go through the store's check: only bare names stay inside
    // the images folder.
    if (!documentStore_->imageURL(oldName) || !documentStore_->imageURL(newName)) return false;
    // The folder is opened once and both names are resolved against this descriptor, so replacing
    // the folder during the copy cannot redirect it.
    const Fd folder(::open(QFile::encodeName(documentStore_->imagesDirectoryURL()).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) return false;
    return copyInsideFolder(folder.get(), QFile::encodeName(oldName), QFile::encodeName(newName));
}

void AppState::insertTextOnlyStep() {
    pushUndoSnapshot();
    const auto selected = selectedStepIndex();
    // Directly after the selected step, or at the end without a selection: with 4 steps, selecting
    // index 1 gives 2, and no selection gives 4.
    const std::size_t position = selected ? *selected + 1 : document_.steps.size();

    TutorialStep step;
    step.id = QUuid::createUuid();
    step.timestamp = documentTimestampNow();
    step.title = localizedString(StringTable::App, "补充说明 / 前置条件");
    step.detail = localizedString(
        StringTable::App, "在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。");
    step.clickContext.appName = localizedString(StringTable::App, "说明卡片");
    step.clickContext.actionKind = ClickActionKind::manualNote;
    step.annotation.showHighlightRing = false;
    step.annotation.highlightShape = HighlightShape::smartContour;
    step.annotation.showStepBadge = true;
    step.annotation.showZoomCallout = false;
    step.annotation.ringRadiusRatio = 0.032;
    step.annotation.zoomScale = 2.2;

    const QUuid newID = step.id;
    modifyDocument([&](TutorialDocument& document) {
        document.steps.insert(document.steps.begin() + static_cast<std::ptrdiff_t>(position),
                              std::move(step));
        reindexAndStamp(document);
    });
    renderCache_->documentDidChange(document_.steps);
    setSelectedStepID(newID);
    schedulePersist();
}

void AppState::deleteStep(QUuid stepID) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    pushUndoSnapshot();
    // Noted before the step goes, since the choice of the next selection depends on it.
    const bool wasSelected = selectedStepID_ == stepID;
    modifyDocument([&](TutorialDocument& document) {
        document.steps.erase(document.steps.begin() + static_cast<std::ptrdiff_t>(*index));
        reindexAndStamp(document);
    });
    // A screenshot held only in memory stays, so undoing the deletion finds it.
    renderCache_->forgetStep(stepID, true);
    if (wasSelected) {
        const auto& steps = document_.steps;
        // After the erase the same index holds the following step. Deleting B from A B C selects
        // C, deleting C selects B, and deleting the only step clears the selection.
        if (*index < steps.size())
            setSelectedStepID(steps[*index].id);
        else if (!steps.empty())
            setSelectedStepID(steps.back().id);
        else
            setSelectedStepID(std::nullopt);
    }
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
}

// Looks only at the step that is last now: if an older step has been moved to the end, the answer
// is false although this recording did append steps.
bool AppState::lastStepIsFromThisRecording() const {
    if (recordingState_ == RecordingState::idle || document_.steps.empty()) return false;
    return std::ranges::find(stepsAppendedByCurrentRecording_, document_.steps.back().id) !=
           stepsAppendedByCurrentRecording_.end();
}

void AppState::removeLastStep() {
    // Only a step this recording appended is taken back: a step made before
    // it would be lost for good, since no undo step is recorded here.
    if (!lastStepIsFromThisRecording()) return;
    const QUuid stepID = document_.steps.back().id;
    const bool wasSelected = selectedStepID_ == stepID;
    // Redo brings back whole documents, so an entry kept from before would overwrite this removal.
    forgetRedo();
    modifyDocument([&](TutorialDocument& document) {
        document.steps.pop_back();
        reindexAndStamp(document);
    });
    // Unlike in deleteStep(), no undo entry can bring this step back, so the flag is false and a
    // screenshot held only in memory need not be kept.
    renderCache_->forgetStep(stepID, false);
    if (wasSelected)
        setSelectedStepID(document_.steps.empty() ? std::nullopt : std::optional(document_.steps.back().id));
    setLastCapturedFeedback(localizedString(StringTable::App, "已撤销上一步"));
    schedulePersist();
}

}  // namespace veltrana
