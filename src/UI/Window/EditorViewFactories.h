#pragma once

// The table through which the editor window gets its views. MainEditorView
// builds none of the sidebar, canvas, inspector, sheets, tour overlay or tour
// probes itself: it asks this table, so tests can hand it views of their own.
// Every entry is set.
//
// Contracts:
// - A view factory returns a new widget with `parent` as its parent; the window
//   places it and deletes it (a switch between the welcome page and the editor
//   builds the canvas afresh; the inspector is built afresh each time
//   showInspector turns on). The view observes the state itself.
// - A sheet factory returns a new, unshown QDialog whose parent is `window`.
//   The SheetPresenter (UI/Common/SheetPresenter.h) makes it window-modal,
//   opens it with open(), clears the sheet's flag however it closes (Escape,
//   its own buttons calling accept()/reject()/close(), or the flag cleared in
//   code, which rejects it) and deletes it. A sheet closes itself by calling
//   accept(), reject() or close(); it need not touch its flag.
// - The tour overlay factory gets the whole window and a function that answers
//   the toolbar's bottom edge in window coordinates; the window keeps the
//   overlay over its whole area and raised above the content. It decides
//   itself whether it takes clicks (Qt::WA_TransparentForMouseEvents).
// - A probe factory gets the region the tour points at (the sidebar column or
//   the inspector pane) and returns an object that reports that region to the
//   registry; it is deleted with the region.

#include "App/InteractiveTour.h"
#include "UI/Common/SheetPresenter.h"

#include <functional>
#include <map>

class QDialog;
class QObject;
class QWidget;

namespace veltrana {

class AppState;
class TourAnchorRegistry;

struct EditorViewFactories {
    using ViewFactory = std::function<QWidget*(AppState& state, QWidget* parent)>;
    using SheetFactory = veltrana::SheetFactory;
    using TourOverlayFactory =
        std::function<QWidget*(AppState& state, QWidget* window, std::function<int()> toolbarBottomEdge)>;
    using ProbeFactory =
        std::function<QObject*(TourAnchorRegistry& anchors, InteractiveTourStep step, QWidget* region)>;

    ViewFactory sidebar;             // StepSidebarView
    ViewFactory canvas;              // StepCanvasView
    ViewFactory inspector;           // StepInspectorView
    TourOverlayFactory tourOverlay;  // InteractiveTourOverlay
    ProbeFactory probe;              // TourRegionProbe (steps sidebar and inspector)
    std::map<EditorSheet, SheetFactory> sheets;
};

// The program's table: the real views.
EditorViewFactories defaultEditorViewFactories();

}  // namespace veltrana
