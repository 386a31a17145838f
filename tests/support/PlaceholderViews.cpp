#include "PlaceholderViews.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace veltrana::test {

namespace {

// Without a default label the compiler can warn when a new step lacks a name. A value outside the
// list gives an empty string, and the probe's name then ends in its dash.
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

// The result becomes part of the dialog's object name and title: exportSheet leads to
// "placeholder-ExportSheetView".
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

// Returns the dialog without showing it; that is left to the caller.
QDialog* placeholderSheet(const QString& what, QWidget* window) {
    auto* dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("placeholder-") + what);
    dialog->setWindowTitle(QStringLiteral("[placeholder] ") + what);
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(QStringLiteral("[placeholder] ") + what, dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so the box emits rejected() for it. Without this connection the
    // button would leave the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog->resize(420, 200);
    return dialog;
}

QWidget* placeholderTourOverlay(QWidget* window) {
    auto* overlay = new QWidget(window);
    overlay->setObjectName(QStringLiteral("placeholder-InteractiveTourOverlay"));
    // Lets clicks through to the widgets beneath; otherwise the overlay would take them wherever
    // it covers the window.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    return overlay;
}

// A bare QObject that dies with its region. It only marks the region by name and enters nothing
// into the anchor registry.
QObject* placeholderProbe(InteractiveTourStep step, QWidget* region) {
    auto* probe = new QObject(region);
    probe->setObjectName(QStringLiteral("placeholder-TourRegionProbe-") + stepName(step));
    return probe;
}

}  // namespace

QWidget* placeholderView(const QString& what, QWidget* parent) {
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

// Works on its own copy of the table, so the caller has to use the returned one.
EditorViewFactories withPlaceholders(EditorViewFactories factories) {
    if (!factories.sidebar)
        factories.sidebar = [](AppState&, QWidget* parent) {
            return placeholderView("StepSidebarView", parent);
        };
    if (!factories.canvas)
        factories.canvas = [](AppState&, QWidget* parent) {
            return placeholderView("StepCanvasView", parent);
        };
    if (!factories.inspector)
        factories.inspector = [](AppState&, QWidget* parent) {
            return placeholderView("StepInspectorView", parent);
        };
    if (!factories.tourOverlay)
        factories.tourOverlay = [](AppState&, QWidget* window, std::function<int()>) {
            return placeholderTourOverlay(window);
        };
    if (!factories.probe)
        factories.probe = [](TourAnchorRegistry&, InteractiveTourStep step, QWidget* region) {
            return placeholderProbe(step, region);
        };
    // A new sheet kind has to be added to this list as well as to sheetName(), or its entry stays
    // as the caller left it.
    for (EditorSheet kind : {EditorSheet::permissions, EditorSheet::exportSheet, EditorSheet::projectLibrary,
                             EditorSheet::feedback, EditorSheet::languageRestartAlert}) {
        EditorViewFactories::SheetFactory& factory = factories.sheets[kind];
        // The lambda captures the kind by value because it runs after the loop variable is gone.
        if (!factory)
            factory = [kind](AppState&, QWidget* window) {
                return placeholderSheet(sheetName(kind), window);
            };
    }
    return factories;
}

}  // namespace veltrana::test
