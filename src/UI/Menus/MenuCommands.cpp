/*
 * Carries out menu commands as free functions that hold no state of their own and act on the
 * objects passed in. The editing commands try the focused text field first, then check for
 * blocking interface, and only then change the document.
 */
#include "UI/Menus/MenuCommands.h"

#include "App/AppState.h"
#include "App/MakerAddresses.h"
#include "App/UpdaterController.h"
#include "Platform/Desktop/UrlOpener.h"
#include "UI/Common/EditingRouting.h"

#include <cmath>

namespace veltrana {

void undoRouting(AppState& state) {
    // Asked before the modal check, so a field inside an open sheet can still undo its own typing
    // while document commands are blocked.
    if (forwardEditingAction(EditingAction::undo)) return;
    if (state.isModalUIBlockingCommands()) return;
    state.undo();
}

void redoRouting(AppState& state) {
    if (forwardEditingAction(EditingAction::redo)) return;
    if (state.isModalUIBlockingCommands()) return;
    state.redo();
}

void deleteRouting(AppState& state) {
    if (forwardEditingAction(EditingAction::deleteToBeginningOfLine)) return;
    if (state.isModalUIBlockingCommands()) return;
    // Works on a copy of the id, which stays valid while the deletion changes the state's
    // selection.
    if (const std::optional<QUuid> selected = state.selectedStepID()) state.deleteStep(*selected);
}

void selectPreviousStepFromMenu(AppState& state) {
    // In the other order the edit would end with a different step already selected.
    resignTextEditing();
    state.selectPreviousStep();
}

void selectNextStepFromMenu(AppState& state) {
    resignTextEditing();
    state.selectNextStep();
}

void chooseCanvasTool(AppState& state, CanvasInteractionMode mode) {
    if (state.canvasMode() != mode) state.setCanvasMode(mode);
}

void resetCanvasZoom(AppState& state) {
    // The write rule stores an equal 1 silently and notifies for anything
    // else, a NaN included.
    state.setCanvasZoomScale(1.0);
}

void toggleInspector(AppState& state) {
    state.setShowInspector(!state.showInspector());
}

void showProjectLibrary(AppState& state) {
    if (!state.showProjectLibrarySheet()) state.setShowProjectLibrarySheet(true);
}

void showPermissions(AppState& state) {
    if (!state.showPermissionSheet()) state.setShowPermissionSheet(true);
}

void showExportSheet(AppState& state) {
    if (!state.showExportSheet()) state.setShowExportSheet(true);
}

bool openMakerWebsite(const SettingsStore& settings, UrlOpener& opener) {
    const std::optional<QUrl> url = makerWebsiteUrl(settings);
    // Without a usable address the opener is not called at all.
    if (!url) return false;
    opener.openUrl(*url);
    return true;
}

void checkForUpdates(UpdaterController& updater) {
    updater.checkForUpdates();
}

}  // namespace veltrana
