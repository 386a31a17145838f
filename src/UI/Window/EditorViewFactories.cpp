/*
 * Fills the table from which the editor window gets its real views, tying each slot to a concrete
 * class. Nothing is built while the table is filled: a lambda allocates its view only when it is
 * called, with the state and parent handed in by that call.
 */
#include "UI/Window/EditorViewFactories.h"

#include "App/AppState.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/TourRegionProbe.h"
#include "UI/Export/ExportSheetView.h"
#include "UI/Inspector/StepInspectorView.h"
#include "UI/Library/ProjectLibrarySheetView.h"
#include "UI/Sheets/FeedbackSheetView.h"
#include "UI/Sheets/PermissionOnboardingView.h"
#include "UI/Sidebar/StepSidebarView.h"
#include "UI/Tour/InteractiveTourOverlay.h"
#include "UI/Window/LanguageRestartAlert.h"

namespace veltrana {

EditorViewFactories defaultEditorViewFactories() {
    EditorViewFactories factories;

    factories.sidebar = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepSidebarView(state, parent);
    };
    factories.canvas = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepCanvasView(state, parent);
    };
    factories.inspector = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepInspectorView(state, parent);
    };
    // The function is passed on rather than its answer, so the overlay can ask again after the
    // toolbar's edge has moved.
    factories.tourOverlay = [](AppState& state, QWidget* window,
                               std::function<int()> toolbarBottomEdge) -> QWidget* {
        return new InteractiveTourOverlay(state, window, std::move(toolbarBottomEdge));
    };
    // The slot takes the registry first and the probe takes the region first, so the arguments
    // change places here.
    factories.probe = [](TourAnchorRegistry& anchors, InteractiveTourStep step, QWidget* region) -> QObject* {
        return new TourRegionProbe(region, step, anchors);
    };
    factories.sheets[EditorSheet::exportSheet] = [](AppState& state, QWidget* window) -> QDialog* {
        return new ExportSheetView(state, window);
    };
    factories.sheets[EditorSheet::projectLibrary] = [](AppState& state, QWidget* window) -> QDialog* {
        return new ProjectLibrarySheetView(state, window);
    };
    // Both callbacks hold the state by reference, so it must outlive the sheet. The first one only
    // clears the flag, and the presenter then closes the sheet.
    factories.sheets[EditorSheet::permissions] = [](AppState& state, QWidget* window) -> QDialog* {
        // Its continue button dismisses; its relaunch saves, starts the new
        // instance and quits.
        return new PermissionOnboardingView(
            state.permissions(), [&state] { state.setShowPermissionSheet(false); },
            [&state] { state.relaunchForPermissions(); }, window);
    };
    factories.sheets[EditorSheet::feedback] = [](AppState& state, QWidget* window) -> QDialog* {
        return new FeedbackSheetView(state, window);
    };
    factories.sheets[EditorSheet::languageRestartAlert] = [](AppState& state, QWidget* window) -> QDialog* {
        return new LanguageRestartAlert(state, window);
    };

    return factories;
}

}  // namespace veltrana
