// Which project is open and what the project list holds: a new blank
// tutorial, the background listing, the launch, opening a saved project with
// its loading overlay (Runs/ProjectLoadRun), and deleting a project.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/Runs/ProjectLoadRun.h"
#include "App/StepRenderCache.h"
#include "Models/BackgroundPool.h"
#include "Models/DocumentStoreError.h"
#include "Models/Localization.h"
#include "Models/ManifestCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <utility>

namespace veltrana {

namespace {

// The one-thread pool of background listings (the lower priority).
QThreadPool* utilityPool() {
    static QThreadPool* pool = makeBackgroundPool(1);
    return pool;
}

}  // namespace

// ---- New tutorial and the project list ----------------------------------------------

void AppState::newBlankTutorial() {
    // A running recording ends before its tutorial is replaced.
    if (recordingState_ != RecordingState::idle) stopRecording();
    flushPendingPersist();
    const std::int64_t lostScreenshots = persistUnpersistedScreenshots();
    if (activeProjectLoadTask_) activeProjectLoadTask_->cancel();
    if (auto demo = std::exchange(demoLoadTask_, nullptr)) demo->cancel();
    renderCache_->stopThumbnails();

    TutorialDocument blank = makeBlankDocument(defaultCopyLanguage());
    const QUuid blankID = blank.id;
    setDocument(std::move(blank));
    documentAwaitingFolder_.reset();
    try {
        setDocumentStore(DocumentStore(blankID, projectLibrary_.rootURL()));
    } catch (...) {
        // The tutorial stays editable; the next save tries the folder again.
        setDocumentStore(std::nullopt);
        documentAwaitingFolder_ = blankID;
        setLastErrorMessage(describeFailure(std::current_exception()));
    }
    renderCache_->resetRenderCache();
    launchHoldsLoadingFlag_ = false;
    setIsLoadingProject(false);
    setSelectedTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    modifyUndoHistory([](DocumentUndoHistory& history) { history.clear(); });
    setSelectedStepID(std::nullopt);
    setStatusBanner(localizedString(StringTable::App, "已新建空白教程"));
    refreshProjectLibrary();
    // Shown last: of all errors here, the lost screenshots cannot be undone.
    reportLostScreenshots(lostScreenshots);
}

void AppState::refreshProjectLibrary() {
    flushPendingPersist();
    if (activeLibraryRefreshTask_) activeLibraryRefreshTask_->cancel();
    auto task = std::make_shared<AppTask>();
    const QPointer<AppState> self(this);
    task->completion = guarded(QtConcurrent::run(utilityPool(), [library = projectLibrary_] {
                           return library.loadSummaries();
                       })).then(this, [self, task](std::vector<ProjectSummary> list) {
        if (task->isCancelled() || !self) return;
        self->setRecentProjects(std::move(list));
    });
    setActiveLibraryRefreshTask(std::move(task));
}

void AppState::startLaunchTask() {
    // The start-up document has no folder yet: a save before the listing
    // arrives makes it.
    documentAwaitingFolder_ = document_.id;
    // A project is about to be opened: the window shows the loading overlay
    // from its first frame, not the empty tutorial first.
    if (projectLibrary_.mayHoldProjects()) showProjectOpening();
    launchHoldsLoadingFlag_ = isLoadingProject_;
    launchTask_ = loadLibraryAtLaunch();
}

void AppState::showProjectOpening() {
    setIsLoadingProject(true);
    setProjectLoadingTitle(localizedString(StringTable::App, "正在打开工程…"));
    setProjectLoadingProgress(0.08);
    setProjectLoadingDetail(localizedString(StringTable::App, "正在读取步骤清单…"));
}

QFuture<void> AppState::loadLibraryAtLaunch() {
    const TutorialDocument startDocument = document_;
    const QPointer<AppState> self(this);
    return guarded(QtConcurrent::run(QThreadPool::globalInstance(),
                                     [library = projectLibrary_] { return library.loadSummaries(); }))
        .then(this, [self, startDocument](std::vector<ProjectSummary> list) {
            if (!self) return;
            AppState& state = *self;
            state.setRecentProjects(list);
            // The flag raised for the listing is still up only when nothing
            // else set or cleared it meanwhile.
            const bool ownLoadingFlag = std::exchange(state.launchHoldsLoadingFlag_, false);
            // Whatever the user did meanwhile (an edit, a recording, another
            // project) stays: then only the list is applied.
            const bool untouched = state.document_ == startDocument && !state.documentStore_ &&
                                   state.recordingState_ == RecordingState::idle &&
                                   (ownLoadingFlag || !state.isLoadingProject_) &&
                                   !state.persistenceController_->hasPendingPersist();
            if (untouched && !list.empty()) {
                state.openProject(list.front().projectURL);
                return;
            }
            if (ownLoadingFlag) state.setIsLoadingProject(false);
            if (!untouched) return;
            state.createAwaitedProjectFolder();
        });
}

bool AppState::createAwaitedProjectFolder() {
    if (documentStore_ || documentAwaitingFolder_ != document_.id) return true;
    try {
        setDocumentStore(DocumentStore(document_.id, projectLibrary_.rootURL()));
        documentAwaitingFolder_.reset();
        return true;
    } catch (...) {
        setLastErrorMessage(describeFailure(std::current_exception()));
        return false;
    }
}

// ---- Screenshots held only in memory ------------------------------------------------

std::int64_t AppState::persistUnpersistedScreenshots() {
    const std::vector<StepRenderCache::UnpersistedImage> images = renderCache_->unpersistedImages();
    if (images.empty()) return 0;
    createAwaitedProjectFolder();
    std::int64_t lost = 0;
    for (const StepRenderCache::UnpersistedImage& image : images) {
        // Only screenshots of steps still in the document are worth keeping.
        const auto index = stepIndex(image.stepID);
        if (!index) continue;
        const QString& fileName = document_.steps[*index].imageFileName;
        bool written = false;
        if (documentStore_ && !fileName.isEmpty()) {
            try {
                documentStore_->writeImage(image.raw, fileName);
                written = true;
            } catch (...) {
            }
        }
        if (written)
            renderCache_->markImagePersisted(image.stepID);
        else
            ++lost;
    }
    return lost;
}

void AppState::rescueUnpersistedScreenshots() {
    reportLostScreenshots(persistUnpersistedScreenshots());
}

void AppState::reportLostScreenshots(std::int64_t lost) {
    if (lost > 0)
        setLastErrorMessage(localizedCountString(StringTable::App, "有 %1 张截图未能保存到磁盘，已无法恢复。",
                                                 static_cast<int>(lost), {QString::number(lost)}));
}

void AppState::reportUnsavedScreenshotsAtQuit(std::int64_t unsaved) {
    if (unsaved <= 0) return;
    const QString folder = documentStore_ ? documentStore_->imagesDirectoryURL() : projectLibrary_.rootURL();
    setLastErrorMessage(localizedCountString(
        StringTable::App,
        "有 %1 张截图尚未保存到「%2」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。",
        static_cast<int>(unsaved), {QString::number(unsaved), folder}));
}

// ---- Opening a project ---------------------------------------------------------------

void AppState::openProject(const QString& projectURL) {
    startProjectOpen(projectURL, false);
}

void AppState::startProjectOpen(const QString& projectURL, bool replacesDeletedProject) {
    // A running recording ends before its tutorial is replaced.
    if (recordingState_ != RecordingState::idle) stopRecording();
    flushPendingPersist();
    if (activeProjectLoadTask_) activeProjectLoadTask_->cancel();
    if (auto demo = std::exchange(demoLoadTask_, nullptr)) demo->cancel();
    setShowProjectLibrarySheet(false);
    launchHoldsLoadingFlag_ = false;
    showProjectOpening();
    setLastErrorMessage(std::nullopt);

    auto load =
        std::make_shared<ProjectLoadRun>(runHost(), DocumentStore(projectURL), replacesDeletedProject);
    projectLoad_ = load;
    load->start();
    setActiveProjectLoadTask(load->task());
}

void AppState::projectLoadEnded(const ProjectLoadRun& run) {
    if (projectLoad_.get() == &run) projectLoad_.reset();
}

// ---- Deleting a project -------------------------------------------------------------

QString AppState::comparableProjectPath(const QString& url) {
    QString path = url;
    if (path.startsWith(QLatin1String("file:"))) path = QUrl(path).toLocalFile();
    path = QDir::cleanPath(path);
    const QFileInfo info(path);
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty()) return canonical;
    }
    const QString parent = info.path();
    QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    if (canonicalParent.isEmpty()) canonicalParent = parent;
    if (canonicalParent.endsWith(QLatin1Char('/'))) return canonicalParent + info.fileName();
    return canonicalParent + QLatin1Char('/') + info.fileName();
}

void AppState::deleteProject(const QString& projectURL) {
    const QString deletedPath = comparableProjectPath(projectURL);
    const bool wasOpen = documentStore_ && comparableProjectPath(documentStore_->projectURL()) == deletedPath;
    try {
        projectLibrary_.deleteProject(projectURL, moveDeletedProjectsToTrash_);
    } catch (...) {
        setLastErrorMessage(describeFailure(std::current_exception()));
        return;
    }
    if (wasOpen) {
        persistenceController_->cancelPendingPersist();
        documentAwaitingFolder_.reset();
        // Its screenshots held only in memory went with it, as the user asked:
        // nothing is to be written, or reported lost, later.
        const auto unpersisted = renderCache_->unpersistedImageStepIDs();
        for (const QUuid& stepID : unpersisted) renderCache_->markImagePersisted(stepID);
    }
    std::vector<ProjectSummary> remaining = recentProjects_;
    std::erase_if(remaining, [&](const ProjectSummary& summary) {
        return comparableProjectPath(summary.projectURL) == deletedPath;
    });
    setRecentProjects(std::move(remaining));
    refreshProjectLibrary();
    if (!wasOpen) return;

    setDocumentStore(std::nullopt);
    for (const ProjectSummary& summary : recentProjects_) {
        if (comparableProjectPath(summary.projectURL) == deletedPath) continue;
        startProjectOpen(summary.projectURL, true);
        return;
    }
    newBlankTutorial();
}

}  // namespace veltrana
