/*
 * Builds the editor window around a stack of two pages and swaps them as the document changes.
 * Whether the document has steps decides the page; the window keeps no copy of that choice.
 */
#include "UI/MainWindow.h"

#include "App/AppState.h"
#include "UI/Window/EditorToolbar.h"
#include "UI/Window/WelcomePage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>

namespace veltrana {

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("main-editor");
    setWindowTitle(QStringLiteral("Veltrana"));
    setMinimumSize(1120, 680);
    setUnifiedTitleAndToolBarOnMac(true);

    toolbar_ = new EditorToolbar(state_, this);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    pages_ = new QStackedWidget(this);
    welcome_ = new WelcomePage(state_, pages_);
    editorPlaceholder_ = new QLabel(pages_);
    editorPlaceholder_->setObjectName(QStringLiteral("editorPlaceholder"));
    editorPlaceholder_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(welcome_);
    pages_->addWidget(editorPlaceholder_);
    setCentralWidget(pages_);

    connect(&state_, &AppState::documentChanged, this, &MainWindow::showPageForDocument);
    // The local model is asked again whenever the application becomes active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Other states, such as inactive or hidden, ask nothing.
        if (s == Qt::ApplicationActive) state_.refreshLocalModelAvailability();
    });
    // The signal reports only later changes, so the first page is chosen here, once the stack and
    // both pages exist.
    showPageForDocument();
}

void MainWindow::showPageForDocument() {
    const TutorialDocument& document = state_.document();
    if (document.steps.empty()) {
        // The placeholder may keep an old title while hidden; it is set again before that page
        // next shows.
        pages_->setCurrentWidget(welcome_);
        return;
    }
    // The step editor takes this place; until then the window names the tutorial.
    editorPlaceholder_->setText(document.title);
    pages_->setCurrentWidget(editorPlaceholder_);
}

}  // namespace veltrana
