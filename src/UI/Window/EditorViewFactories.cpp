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

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrana {

namespace {

QString stepName(InteractiveTourStep step) {
    switch (step) {
        case InteractiveTourStep::sidebar:
            return QStringLiteral("sidebar");
        case InteractiveTourStep::stepHeader:
            return QStringLiteral("stepHeader");
        case InteractiveTourStep::canvas:
            return QStringLiteral("canvas");
        case InteractiveTourStep::toolDock:
            return QStringLiteral("toolDock");
        case InteractiveTourStep::inspector:
            return QStringLiteral("inspector");
        case InteractiveTourStep::toolbarOverview:
            return QStringLiteral("toolbarOverview");
    }
    return QString();
}

QString sheetName(EditorSheet sheet) {
    switch (sheet) {
        case EditorSheet::permissions:
            return QStringLiteral("PermissionOnboardingView");
        case EditorSheet::exportSheet:
            return QStringLiteral("ExportSheetView");
        case EditorSheet::projectLibrary:
            return QStringLiteral("ProjectLibrarySheetView");
        case EditorSheet::feedback:
            return QStringLiteral("FeedbackSheetView");
        case EditorSheet::languageRestartAlert:
            return QStringLiteral("LanguageRestartAlert");
    }
    return QString();
}

}  // namespace

namespace placeholders {

// Placeholders are developer scaffolding, not part of the finished
// interface: their texts are deliberately plain English and untranslated.
QWidget* view(const QString& what, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("placeholder-") + what);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAccessibleName(QStringLiteral("placeholder ") + what);
    auto* layout = new QVBoxLayout(frame);
    auto* label = new QLabel(QStringLiteral("[placeholder] ") + what, frame);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addWidget(label);
    return frame;
}

QDialog* sheet(const QString& what, AppState&, QWidget* window) {
    auto* dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("placeholder-") + what);
    dialog->setWindowTitle(QStringLiteral("[placeholder] ") + what);
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(QStringLiteral("[placeholder] ") + what, dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->resize(420, 200);
    return dialog;
}

QWidget* tourOverlay(QWidget* window) {
    auto* overlay = new QWidget(window);
    overlay->setObjectName(QStringLiteral("placeholder-InteractiveTourOverlay"));
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    return overlay;
}

QObject* probe(InteractiveTourStep step, QWidget* region) {
    auto* probe = new QObject(region);
    probe->setObjectName(QStringLiteral("placeholder-TourRegionProbe-") + stepName(step));
    return probe;
}

}  // namespace placeholders

EditorViewFactories& EditorViewFactories::withPlaceholders() {
    if (!sidebar)
        sidebar = [](AppState&, QWidget* parent) { return placeholders::view("StepSidebarView", parent); };
    if (!canvas)
        canvas = [](AppState&, QWidget* parent) { return placeholders::view("StepCanvasView", parent); };
    if (!inspector)
        inspector = [](AppState&, QWidget* parent) {
            return placeholders::view("StepInspectorView", parent);
        };
    if (!tourOverlay)
        tourOverlay = [](AppState&, QWidget* window, std::function<int()>) {
            return placeholders::tourOverlay(window);
        };
    if (!probe)
        probe = [](TourAnchorRegistry&, InteractiveTourStep step, QWidget* region) {
            return placeholders::probe(step, region);
        };
    for (EditorSheet kind : {EditorSheet::permissions, EditorSheet::exportSheet, EditorSheet::projectLibrary,
                             EditorSheet::feedback, EditorSheet::languageRestartAlert}) {
        SheetFactory& factory = sheets[kind];
        if (!factory)
            factory = [kind](AppState& state, QWidget* window) {
                return placeholders::sheet(sheetName(kind), state, window);
            };
    }
    return *this;
}

EditorViewFactories defaultEditorViewFactories() {
    EditorViewFactories factories;

    // ---- Each view plugs in here (one entry per view). ----
    factories.sidebar = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepSidebarView(state, parent);
    };
    factories.canvas = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepCanvasView(state, parent);
    };
    factories.inspector = [](AppState& state, QWidget* parent) -> QWidget* {
        return new StepInspectorView(state, parent);
    };
    factories.tourOverlay = [](AppState& state, QWidget* window,
                               std::function<int()> toolbarBottomEdge) -> QWidget* {
        return new InteractiveTourOverlay(state, window, std::move(toolbarBottomEdge));
    };
    factories.probe = [](TourAnchorRegistry& anchors, InteractiveTourStep step, QWidget* region) -> QObject* {
        return new TourRegionProbe(region, step, anchors);
    };
    factories.sheets[EditorSheet::exportSheet] = [](AppState& state, QWidget* window) -> QDialog* {
        return new ExportSheetView(state, window);
    };
    factories.sheets[EditorSheet::projectLibrary] = [](AppState& state, QWidget* window) -> QDialog* {
        return new ProjectLibrarySheetView(state, window);
    };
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

    return factories.withPlaceholders();
}

}  // namespace veltrana
