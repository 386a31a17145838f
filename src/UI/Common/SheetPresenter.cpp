#include "UI/Common/SheetPresenter.h"

#include "App/AppState.h"
#include "UI/Common/FocusKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace veltrana {

namespace {

constexpr EditorSheet kOrder[] = {EditorSheet::permissions, EditorSheet::exportSheet,
                                  EditorSheet::projectLibrary, EditorSheet::feedback,
                                  EditorSheet::languageRestartAlert};

}  // namespace

SheetPresenter::SheetPresenter(AppState& state, QWidget* window,
                               std::map<EditorSheet, SheetFactory> factories)
    : QObject(window), state_(state), window_(window), factories_(std::move(factories)) {
    connect(&state_, &AppState::showPermissionSheetChanged, this, &SheetPresenter::sync);
    connect(&state_, &AppState::showExportSheetChanged, this, &SheetPresenter::sync);
    connect(&state_, &AppState::showProjectLibrarySheetChanged, this, &SheetPresenter::sync);
    connect(&state_, &AppState::showFeedbackSheetChanged, this, &SheetPresenter::sync);
    connect(&state_, &AppState::showLanguageRestartAlertChanged, this, &SheetPresenter::sync);
    sync();
}

SheetPresenter::~SheetPresenter() {
    // A window going away takes its sheet with it; the flag stays as it is.
    if (current_) {
        QDialog* dialog = current_.data();
        current_ = nullptr;
        dialog->disconnect(this);
        delete dialog;
    }
}

QDialog* SheetPresenter::currentSheet() const {
    return current_.data();
}

std::optional<EditorSheet> SheetPresenter::currentKind() const {
    return current_ ? currentKind_ : std::nullopt;
}

bool SheetPresenter::isRequested(const AppState& state, EditorSheet sheet) {
    switch (sheet) {
        case EditorSheet::permissions:
            return state.showPermissionSheet();
        case EditorSheet::exportSheet:
            return state.showExportSheet();
        case EditorSheet::projectLibrary:
            return state.showProjectLibrarySheet();
        case EditorSheet::feedback:
            return state.showFeedbackSheet();
        case EditorSheet::languageRestartAlert:
            return state.showLanguageRestartAlert();
    }
    return false;
}

void SheetPresenter::setRequested(AppState& state, EditorSheet sheet, bool value) {
    switch (sheet) {
        case EditorSheet::permissions:
            state.setShowPermissionSheet(value);
            break;
        case EditorSheet::exportSheet:
            state.setShowExportSheet(value);
            break;
        case EditorSheet::projectLibrary:
            state.setShowProjectLibrarySheet(value);
            break;
        case EditorSheet::feedback:
            state.setShowFeedbackSheet(value);
            break;
        case EditorSheet::languageRestartAlert:
            state.setShowLanguageRestartAlert(value);
            break;
    }
}

void SheetPresenter::sync() {
    if (current_) {
        // Its flag cleared in code: close it (the close clears nothing more).
        if (!isRequested(state_, *currentKind_) && current_->isVisible()) current_->reject();
        return;
    }
    for (EditorSheet sheet : kOrder) {
        if (isRequested(state_, sheet)) {
            present(sheet);
            return;
        }
    }
}

void SheetPresenter::scheduleSync() {
    if (syncScheduled_) return;
    syncScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        syncScheduled_ = false;
        sync();
    });
}

void SheetPresenter::present(EditorSheet sheet) {
    if (!window_) return;
    const auto factory = factories_.find(sheet);
    if (factory == factories_.end() || !factory->second) return;
    QDialog* dialog = factory->second(state_, window_);
    if (!dialog) return;
    if (dialog->parentWidget() != window_) dialog->setParent(window_, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::WindowModal);
    current_ = dialog;
    currentKind_ = sheet;
    // The control that opened it (a menu opened from it leaves it the focus
    // widget), for the focus to go back to once it closes.
    QPointer<QWidget> opener;
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window_) opener = focus;
    connect(dialog, &QDialog::finished, this, [this, dialog, sheet, opener] {
        if (current_ != dialog) return;
        current_ = nullptr;
        currentKind_.reset();
        dialog->deleteLater();
        // Closed: the focus goes back where the sheet came from, never to a
        // control nobody chose (or to nothing); a sheet waiting to come up
        // takes it once it shows.
        if (window_) {
            returnFocus(window_, opener);
            // A window manager may leave no window active once the sheet is gone.
            if (window_->isVisible()) window_->activateWindow();
        }
        setRequested(state_, sheet, false);
        // A sheet that waited comes up once this one is gone.
        scheduleSync();
    });
    dialog->open();
    emit presented(sheet, dialog);
}

}  // namespace veltrana
