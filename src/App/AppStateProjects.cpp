// Which project is open and what the project list holds: a new blank
// tutorial, the background listing, the launch, opening a saved project with
// its loading overlay, and deleting a project.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"
#include "Models/BackgroundPool.h"
#include "Models/DocumentStoreError.h"
#include "Models/Localization.h"
#include "Models/ManifestCodec.h"
#include "RenderEngine/StepRenderSignature.h"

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

// The neighbour thumbnails made while the overlay is up.
constexpr std::size_t kMaxNeighbourThumbnails = 6;

struct ManifestRead {
    std::optional<TutorialDocument> document;
    QString error;
};

}  // namespace

// One open: its task, the store it reads, the image steps as installed.
struct AppState::ProjectLoad {
    AppTaskHandle task;
    DocumentStore store;
    // The open that follows deleting the open project: its failure must not
    // leave the deleted tutorial on screen without a store.
    bool replacesDeletedProject = false;
    std::vector<TutorialStep> imageSteps;
    std::shared_ptr<QPromise<void>> done;

    void end() const {
        if (done->future().isFinished()) return;
        done->finish();
    }
};

// ---- New tutorial and the project list ----------------------------------------------

void AppState::newBlankTutorial() {
    // A running recording ends before its tutorial is replaced.
    if (recordingState_ != RecordingState::idle) stopRecording();
    flushPendingPersist();
    const std::int64_t lostScreenshots = persistUnpersistedScreenshots();
    if (activeProjectLoadTask_) activeProjectLoadTask_->cancel();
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
    launchTask_ = loadLibraryAtLaunch();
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
            // Whatever the user did meanwhile (an edit, a recording, another
            // project) stays: then only the list is applied.
            const bool untouched = state.document_ == startDocument && !state.documentStore_ &&
                                   state.recordingState_ == RecordingState::idle &&
                                   !state.isLoadingProject_ &&
                                   !state.persistenceController_->hasPendingPersist();
            if (!untouched) return;
            if (!list.empty()) {
                state.openProject(list.front().projectURL);
                return;
            }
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
    setShowProjectLibrarySheet(false);
    setIsLoadingProject(true);
    setProjectLoadingTitle(localizedString(StringTable::App, "正在打开工程…"));
    setProjectLoadingProgress(0.08);
    setProjectLoadingDetail(localizedString(StringTable::App, "正在读取步骤清单…"));
    setLastErrorMessage(std::nullopt);

    auto load = std::make_shared<ProjectLoad>(
        ProjectLoad{std::make_shared<AppTask>(), DocumentStore(projectURL), false, {}, nullptr});
    load->done = std::make_shared<QPromise<void>>();
    load->done->start();
    load->task->completion = load->done->future();
    load->replacesDeletedProject = replacesDeletedProject;
    const QPointer<AppState> self(this);
    guarded(QtConcurrent::run(QThreadPool::globalInstance(),
                              [store = load->store]() -> ManifestRead {
                                  try {
                                      return {store.loadManifest(), QString()};
                                  } catch (...) {
                                      return {std::nullopt, describeFailure(std::current_exception())};
                                  }
                              }))
        .then(this,
              [self, load](ManifestRead read) {
                  // A superseded or cancelled open ends silently, whatever its read gave.
                  if (!self || load->task->isCancelled()) return load->end();
                  AppState& state = *self;
                  if (!read.document) {
                      state.setIsLoadingProject(false);
                      if (load->replacesDeletedProject) {
                          // The deleted tutorial has nowhere to be saved: start afresh.
                          state.newBlankTutorial();
                      } else {
                          std::vector<QUuid> imageStepIDs;
                          for (const TutorialStep& step : state.document_.steps)
                              if (!step.imageFileName.isEmpty()) imageStepIDs.push_back(step.id);
                          state.renderCache_->enqueueThumbnails(imageStepIDs);
                      }
                      state.setLastErrorMessage(read.error);
                      return load->end();
                  }
                  TutorialDocument document = std::move(*read.document);
                  if (document.steps.empty() && TutorialDocument::isUntitledTitle(document.title) &&
                      document.subtitle.isEmpty()) {
                      document.title = TutorialDocument::localizedUntitledTitle();
                      document.language = state.defaultCopyLanguage();
                  }
                  state.installLoadedProject(load, std::move(document));
              })
        .onCanceled([load] { load->end(); });
    setActiveProjectLoadTask(load->task);
}

void AppState::installLoadedProject(const std::shared_ptr<ProjectLoad>& load, TutorialDocument document) {
    // A recording never goes on into a document it did not start on.
    if (recordingState_ != RecordingState::idle) stopRecording();
    flushPendingPersist();
    rescueUnpersistedScreenshots();
    documentAwaitingFolder_.reset();
    setDocumentStore(load->store);
    setDocument(std::move(document));
    renderCache_->resetRenderCache();
    setSelectedTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    modifyUndoHistory([](DocumentUndoHistory& history) { history.clear(); });
    setSelectedStepID(document_.steps.empty() ? std::nullopt
                                              : std::optional<QUuid>(document_.steps.front().id));
    setProjectLoadingTitle(document_.title);

    for (const TutorialStep& step : document_.steps)
        if (!step.imageFileName.isEmpty()) load->imageSteps.push_back(step);
    if (load->imageSteps.empty()) return finishProjectLoad(load);

    setProjectLoadingProgress(0.35);
    setProjectLoadingDetail(localizedCountString(StringTable::App, "正在渲染首页高清画面（共 %1 步）…",
                                                 static_cast<int>(document_.steps.size()),
                                                 {QString::number(document_.steps.size())}));
    const QPointer<AppState> self(this);
    const auto afterSettle = [self, load] {
        if (!self || load->task->isCancelled()) return load->end();
        self->makeNeighbourThumbnail(load, 1);
    };
    guarded(renderCache_->ensureSettled(load->imageSteps.front()))
        .then(this, afterSettle)
        .onCanceled(afterSettle);
}

void AppState::makeNeighbourThumbnail(const std::shared_ptr<ProjectLoad>& load, std::size_t k) {
    const std::size_t m = std::min(kMaxNeighbourThumbnails, load->imageSteps.size() - 1);
    if (k > m) return finishProjectLoad(load);
    if (load->task->isCancelled()) return load->end();
    setProjectLoadingProgress(0.45 + 0.5 * static_cast<double>(k) / static_cast<double>(m));
    setProjectLoadingDetail(
        localizedString(StringTable::App, "正在生成缩略图 %1 / %2…",
                        {QString::number(k + 1), QString::number(load->imageSteps.size())}));
    const TutorialStep step = load->imageSteps[k];
    const QPointer<AppState> self(this);
    guarded(QtConcurrent::run(
                QThreadPool::globalInstance(),
                [step, store = load->store] { return StepRenderCache::makeThumbnailImage(step, store); }))
        .then(this,
              [self, load, step, k](std::optional<QImage> thumbnail) {
                  if (!self || load->task->isCancelled()) return load->end();
                  AppState& state = *self;
                  if (thumbnail) {
                      // Kept only while the step looks as it did when the thumbnail was made.
                      if (const auto index = state.stepIndex(step.id)) {
                          const TutorialStep& live = state.document_.steps[*index];
                          if (StepRenderSignature(live, true) == StepRenderSignature(step, true))
                              state.renderCache_->storeThumbnail(*thumbnail, live);
                      }
                  }
                  state.makeNeighbourThumbnail(load, k + 1);
              })
        .onCanceled([load] { load->end(); });
}

void AppState::finishProjectLoad(const std::shared_ptr<ProjectLoad>& load) {
    setProjectLoadingProgress(1.0);
    setIsLoadingProject(false);
    setStatusBanner(localizedCountString(StringTable::App, "已打开工程「%1」（共 %2 步）",
                                         static_cast<int>(document_.steps.size()),
                                         {document_.title, QString::number(document_.steps.size())}));
    refreshProjectLibrary();
    std::vector<QUuid> remaining;
    for (std::size_t i = kMaxNeighbourThumbnails + 1; i < load->imageSteps.size(); ++i)
        remaining.push_back(load->imageSteps[i].id);
    renderCache_->enqueueThumbnails(remaining);
    prefetchNeighbourSteps();
    load->end();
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
