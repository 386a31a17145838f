/*
 * Opens a project as a chain of continuations: start reads the manifest on a pool thread, install
 * swaps the document and its store into the state, makeNeighbourThumbnail calls itself once per
 * picture, and finish takes the overlay down. Each continuation first tests that the state is
 * alive and the task not cancelled, and leaves through end if not. imageSteps_, filled by install,
 * is the fixed list that the later stages index, whatever happens to the live steps meanwhile.
 */
#include "App/Runs/ProjectLoadRun.h"

#include "App/ContextContinuation.h"
#include "Models/DocumentStoreError.h"
#include "App/StepRenderCache.h"
#include "Models/Localization.h"
#include "RenderEngine/StepRenderSignature.h"

#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <utility>

namespace veltrana {

namespace {

// The neighbour thumbnails made while the overlay is up.
constexpr std::size_t kMaxNeighbourThumbnails = 6;

// The outcome of the read as a plain value: a document, or the text telling why there is none. A
// manifest that cannot be read thus reaches the ordinary continuation, which clears the loading
// flag and shows the text.
struct ManifestRead {
    std::optional<TutorialDocument> document;
    QString error;
};

}  // namespace

ProjectLoadRun::ProjectLoadRun(RunHost& host, DocumentStore store, bool replacesDeletedProject)
    : host_(host),
      state_(host.state()),
      stateAlive_(&state_),
      task_(std::make_shared<AppTask>()),
      store_(std::move(store)),
      replacesDeletedProject_(replacesDeletedProject) {
    done_.start();
    task_->completion = done_.future();
}

void ProjectLoadRun::end() {
    // Several paths lead here, so the promise is finished only if it is not already. It is
    // finished even when the state is gone, which releases whoever waits for the task's
    // completion.
    if (!done_.future().isFinished()) done_.finish();
    // Last: the state may hold the only reference.
    if (stateAlive_) host_.projectLoadEnded(*this);
}

void ProjectLoadRun::start() {
    const QPointer<AppState> alive(&state_);
    // The worker gets its own copy of the store and touches neither the run nor the state. Nothing
    // of the open document has been replaced yet, so a failed read can leave it as it is.
    guarded(QtConcurrent::run(QThreadPool::globalInstance(),
                              [store = store_]() -> ManifestRead {
                                  try {
                                      return {store.loadManifest(), QString()};
                                  } catch (...) {
                                      return {std::nullopt, describeFailure(std::current_exception())};
                                  }
                              }))
        .then(&state_,
              [alive, self = shared_from_this()](ManifestRead read) {
                  ProjectLoadRun& load = *self;
                  // A superseded or cancelled open ends silently, whatever its read gave.
                  if (!alive || load.task_->isCancelled()) return load.end();
                  AppState& state = load.state_;
                  if (!read.document) {
                      state.setIsLoadingProject(false);
                      if (load.replacesDeletedProject_) {
                          // The deleted tutorial has nowhere to be saved: start afresh.
                          state.newBlankTutorial();
                      } else {
                          std::vector<QUuid> imageStepIDs;
                          for (const TutorialStep& step : state.document().steps)
                              if (!step.imageFileName.isEmpty()) imageStepIDs.push_back(step.id);
                          state.renderCache().enqueueThumbnails(imageStepIDs);
                      }
                      state.setLastErrorMessage(read.error);
                      return load.end();
                  }
                  TutorialDocument document = std::move(*read.document);
                  // Only a tutorial with no steps, no subtitle and an untitled title is adapted to
                  // the current language; a single step or a title of its own is enough to keep
                  // title and language as stored.
                  if (document.steps.empty() && TutorialDocument::isUntitledTitle(document.title) &&
                      document.subtitle.isEmpty()) {
                      document.title = TutorialDocument::localizedUntitledTitle();
                      document.language = state.defaultCopyLanguage();
                  }
                  load.install(std::move(document));
              })
        .onCanceled([self = shared_from_this()] { self->end(); });
}

void ProjectLoadRun::install(TutorialDocument document) {
    AppState& state = state_;
    // A recording never goes on into a document it did not start on.
    if (state.recordingState() != RecordingState::idle) state.stopRecording();
    // Must come before the store and document are swapped below: pending changes belong to the old
    // document and have to be written while the state still points at its store.
    state.flushPendingPersist();
    host_.rescueUnpersistedScreenshots();
    host_.forgetAwaitedProjectFolder();
    state.setDocumentStore(store_);
    state.setDocument(std::move(document));
    // Moves the cache generation, which is how runs started on the previous document notice at
    // their next check that it was replaced.
    state.renderCache().resetRenderCache();
    state.setSelectedTextNoteID(std::nullopt);
    state.setSelectedRedactionID(std::nullopt);
    state.modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    const std::vector<TutorialStep>& steps = state.document().steps;
    state.setSelectedStepID(steps.empty() ? std::nullopt : std::optional<QUuid>(steps.front().id));
    state.setProjectLoadingTitle(state.document().title);

    // Steps without a picture are left out, so the first entry need not be the selected step: with
    // a text step followed by two pictures, the text step is selected and the second step is
    // settled first.
    for (const TutorialStep& step : steps)
        if (!step.imageFileName.isEmpty()) imageSteps_.push_back(step);
    // Also guards what follows, which takes the front of the list and subtracts one from its size.
    if (imageSteps_.empty()) return finish();

    state.setProjectLoadingProgress(0.35);
    state.setProjectLoadingDetail(localizedCountString(StringTable::App, "正在渲染首页高清画面（共 %1 步）…",
                                                       static_cast<int>(steps.size()),
                                                       {QString::number(steps.size())}));
    const QPointer<AppState> alive(&state_);
    // Attached to both outcomes below: a cancelled wait for the first picture does not stop the
    // open, only a cancelled task does. Index 0 is the picture just settled, so thumbnails begin
    // at 1.
    const auto afterSettle = [alive, self = shared_from_this()] {
        if (!alive || self->task_->isCancelled()) return self->end();
        self->makeNeighbourThumbnail(1);
    };
    guarded(state.renderCache().ensureSettled(imageSteps_.front()))
        .then(&state_, afterSettle)
        .onCanceled(afterSettle);
}

void ProjectLoadRun::makeNeighbourThumbnail(std::size_t k) {
    // With 10 image steps m is 6 and k runs from 1 to 6. With one image step m is 0 and k = 1
    // already ends the stage, which also keeps the division by m below from meeting zero.
    const std::size_t m = std::min(kMaxNeighbourThumbnails, imageSteps_.size() - 1);
    if (k > m) return finish();
    if (task_->isCancelled()) return end();
    // Fills the bar from 0.45 to 0.95, leaving the rest to finish: k = 3 of m = 6 gives 0.70.
    state_.setProjectLoadingProgress(0.45 + 0.5 * static_cast<double>(k) / static_cast<double>(m));
    state_.setProjectLoadingDetail(
        localizedString(StringTable::App, "正在生成缩略图 %1 / %2…",
                        {QString::number(k + 1), QString::number(imageSteps_.size())}));
    const TutorialStep step = imageSteps_[k];
    const QPointer<AppState> alive(&state_);
    // The worker renders from copies of the step and the store, so edits made to the live step
    // meanwhile cannot reach it.
    guarded(QtConcurrent::run(
                QThreadPool::globalInstance(),
                [step, store = store_] { return StepRenderCache::makeThumbnailImage(step, store); }))
        .then(&state_,
              [alive, self = shared_from_this(), step, k](std::optional<QImage> thumbnail) {
                  if (!alive || self->task_->isCancelled()) return self->end();
                  AppState& state = self->state_;
                  if (thumbnail) {
                      // Kept only while the step looks as it did when the thumbnail was made.
                      if (const auto index = state.stepIndex(step.id)) {
                          const TutorialStep& live = state.document().steps[*index];
                          if (StepRenderSignature(live, true) == StepRenderSignature(step, true))
                              state.renderCache().storeThumbnail(*thumbnail, live);
                      }
                  }
                  // Reached without a thumbnail too, so one that could not be made does not hold
                  // up the others.
                  self->makeNeighbourThumbnail(k + 1);
              })
        .onCanceled([self = shared_from_this()] { self->end(); });
}

void ProjectLoadRun::finish() {
    AppState& state = state_;
    const std::vector<TutorialStep>& steps = state.document().steps;
    state.setProjectLoadingProgress(1.0);
    state.setIsLoadingProject(false);
    state.setStatusBanner(localizedCountString(StringTable::App, "已打开工程「%1」（共 %2 步）",
                                               static_cast<int>(steps.size()),
                                               {state.document().title, QString::number(steps.size())}));
    state.refreshProjectLibrary();
    std::vector<QUuid> remaining;
    // Index 0 was settled and 1 to 6 had their turn under the overlay, so the queue starts at 7:
    // of 10 image steps the last three are queued, of seven or fewer none.
    for (std::size_t i = kMaxNeighbourThumbnails + 1; i < imageSteps_.size(); ++i)
        remaining.push_back(imageSteps_[i].id);
    state.renderCache().enqueueThumbnails(remaining);
    state.prefetchNeighbourSteps();
    end();
}

}  // namespace veltrana
