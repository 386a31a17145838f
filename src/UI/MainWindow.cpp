#include "UI/MainWindow.h"

#include "Models/TutorialDocument.h"

#include <QLabel>

namespace veltrana {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("main-editor");
    setWindowTitle(QStringLiteral("Veltrana"));
    setMinimumSize(1120, 680);
    auto* placeholder = new QLabel(TutorialDocument::localizedUntitledTitle(), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
}

}  // namespace veltrana
