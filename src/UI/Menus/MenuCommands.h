#pragma once

// What the menu items do, apart from their widgets, so the menu bar and the
// tray menu share one behaviour. Main thread only.
//
// Undo, redo and delete first offer the action to a text field being edited
// (forwardEditingAction); when none takes it, they do nothing while a sheet,
// the language alert, the tour or a project load blocks commands; otherwise
// they act on the document.

#include "App/CanvasInteractionMode.h"

namespace veltrana {

class AppState;
class SettingsStore;
class UpdaterController;
class UrlOpener;

void undoRouting(AppState& state);
void redoRouting(AppState& state);
// Deletes the selected step (nothing without one).
void deleteRouting(AppState& state);

// "上一步" / "下一步": an edit in a text field ends before the selection moves.
void selectPreviousStepFromMenu(AppState& state);
void selectNextStepFromMenu(AppState& state);

// Writes the tool only when it differs from the current one.
void chooseCanvasTool(AppState& state, CanvasInteractionMode mode);
// Zoom back to exactly 1 (a value already 1 is stored without a notice).
void resetCanvasZoom(AppState& state);
// Flips the inspector.
void toggleInspector(AppState& state);

// The sheet flags are set only when they are down.
void showProjectLibrary(AppState& state);
void showPermissions(AppState& state);
void showExportSheet(AppState& state);

// Opens the maker's website from `settings` in the browser; nothing when the
// setting is not an http or https address with a host. True when it was handed on.
bool openMakerWebsite(const SettingsStore& settings, UrlOpener& opener);

// The update check (nothing without an updater).
void checkForUpdates(UpdaterController& updater);

}  // namespace veltrana
