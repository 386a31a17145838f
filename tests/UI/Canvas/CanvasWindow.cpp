/*
 * Builds a shown, activated window with the focus on a sentinel beside the step canvas, over a
 * harness loaded with screenshots. Tests call waitForImage() before they work with stage
 * positions, then aim their mouse events through the stage's own size. The chrome animation time
 * is process-wide state: 0 while a window lives, 200 once it is destroyed.
 */
#include "CanvasWindow.h"

#include "TestSupport.h"

#include "UI/Canvas/CanvasChrome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <cmath>

namespace veltrana::test {

CanvasWindow::CanvasWindow(int steps, QSize screenshot, QSize size) {
    setChromeAnimationMilliseconds(0);
    loadScreenshotSteps(h, steps, screenshot);
    window = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sentinel = new Sentinel(window.get());
    sentinel->setFixedWidth(220);
    row->addWidget(sentinel);
    view = new StepCanvasView(h.state(), window.get());
    row->addWidget(view, 1);
    window->resize(size);
    window->show();
    sentinel->setFocus();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    (void)QTest::qWaitForWindowActive(window.get());
    QApplication::processEvents();
}

CanvasWindow::~CanvasWindow() {
    // The view goes first, while the harness state it was built on still exists.
    window.reset();
    setChromeAnimationMilliseconds(200);
}

bool CanvasWindow::waitForImage() {
    return waitForCanvasImage(h) &&
           waitUntil([&] { return view->content() == StepCanvasView::Content::stage; }, 5000);
}

const TutorialStep& CanvasWindow::selected() {
    // Needs a selected step: the index is dereferenced unchecked.
    return h.state().document().steps[*h.state().selectedStepIndex()];
}

QPoint CanvasWindow::stagePoint(double x, double y) {
    const QSizeF stage = view->stage()->content().stageSize;
    return QPoint(static_cast<int>(std::lround(x * stage.width())),
                  static_cast<int>(std::lround(y * stage.height())));
}

}  // namespace veltrana::test
