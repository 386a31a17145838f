#pragma once

// Presents the editor window's sheets (permissions, export, project library,
// feedback) and the language-restart alert, each while its flag on AppState is
// true:
//
//   SheetPresenter presenter(state, window, factories.sheets);
//   state.setShowExportSheet(true);      // the export sheet opens
//   presenter.currentSheet();            // the QDialog on screen, or null
//
// - Each presentation builds a new dialog from its factory, window-modal over
//   `window`, shown with open() (never exec()), deleted once closed. A factory
//   returns a new, unshown QDialog whose parent is `window`; the sheet closes
//   itself with accept(), reject() or close() and need not touch its flag.
// - Any dismissal (Escape, the dialog's own buttons, its close button) clears
//   the flag; a flag cleared in code rejects its dialog.
// - Once a sheet closes, the window's focus goes back to the control that
//   had it when the sheet opened (see returnFocus in FocusKeeper.h).
// - One at a time: a flag raised while another sheet is up waits, and when that
//   one closes the first raised flag in EditorSheet's order is presented.
// Main thread only; a child of `window`.

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class QDialog;
class QWidget;

namespace veltrana {

class AppState;

// The window's sheets and the language alert, in the order in which waiting
// ones are presented.
enum class EditorSheet { permissions, exportSheet, projectLibrary, feedback, languageRestartAlert };

// Builds one sheet for the window (see above).
using SheetFactory = std::function<QDialog*(AppState& state, QWidget* window)>;

class SheetPresenter final : public QObject {
    Q_OBJECT
public:
    SheetPresenter(AppState& state, QWidget* window, std::map<EditorSheet, SheetFactory> factories);
    ~SheetPresenter() override;

    // The dialog on screen now and which sheet it is, or null / nothing.
    QDialog* currentSheet() const;
    std::optional<EditorSheet> currentKind() const;

    // The flag of a sheet on the state.
    static bool isRequested(const AppState& state, EditorSheet sheet);
    static void setRequested(AppState& state, EditorSheet sheet, bool value);

signals:
    // A sheet was opened; its dialog is on screen.
    void presented(veltrana::EditorSheet sheet, QDialog* dialog);

private:
    void sync();
    void present(EditorSheet sheet);
    void scheduleSync();

    AppState& state_;
    QPointer<QWidget> window_;
    std::map<EditorSheet, SheetFactory> factories_;
    QPointer<QDialog> current_;
    std::optional<EditorSheet> currentKind_;
    bool syncScheduled_ = false;
};

}  // namespace veltrana
