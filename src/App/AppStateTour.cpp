// The interactive tour over the editor and the feedback sheet.
#include "App/AppState.h"

#include "App/TourAnchorRegistry.h"
#include "Platform/Settings/SettingsStore.h"

namespace veltrana {

namespace {

void closeSheets(AppState& state, bool feedbackToo) {
    state.setShowPermissionSheet(false);
    state.setShowExportSheet(false);
    state.setShowProjectLibrarySheet(false);
    if (feedbackToo) state.setShowFeedbackSheet(false);
}

}  // namespace

void AppState::openInteractiveTour(bool showPrompt) {
    resignTextEditing();
    closeSheets(*this, true);
    tourAnchors_->setObserving(true);
    if (!showPrompt) {
        startInteractiveTour();
        return;
    }
    setTourStage(InteractiveTourStage::prompt());
}

void AppState::startInteractiveTour() {
    resignTextEditing();
    userDefaults_->setBool(QString::fromLatin1(kHasSeenInteractiveTourKey), true);
    closeSheets(*this, true);
    // The demo never replaces the tutorial of a running recording: its next
    // clicks would be dropped as belonging to another document.
    if (document_.steps.empty() && recordingState_ == RecordingState::idle) loadDemoTutorial();
    setStatusBanner(std::nullopt);
    clearAnnotationSelection(true);
    setShowInspector(true);
    setCanvasZoomScale(1.0);
    tourAnchors_->setObserving(true);
    setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::sidebar));
    tourAnchors_->scheduleRevision();
}

void AppState::dismissInteractiveTour() {
    userDefaults_->setBool(QString::fromLatin1(kHasSeenInteractiveTourKey), true);
    setTourStage(InteractiveTourStage::inactive());
    tourAnchors_->setObserving(false);
}

void AppState::openFeedbackSheet() {
    closeSheets(*this, false);
    // A first-launch prompt ended here is offered again at the next start:
    // the tour is not marked seen.
    setTourStage(InteractiveTourStage::inactive());
    tourAnchors_->setObserving(false);
    setShowFeedbackSheet(true);
}

}  // namespace veltrana
