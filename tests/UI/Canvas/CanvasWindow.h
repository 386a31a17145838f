#pragma once

// A window as the editor has it, for the canvas's input tests: a sentinel
// widget standing in for the sidebar on the left (it takes the focus and
// records every key and wheel event that reaches it) and the step canvas on
// the right, over a harness whose project holds painted screenshots.

#include "AppStateHarness.h"
#include "CanvasFixtures.h"

#include "UI/Canvas/StepCanvasView.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

namespace veltrana::test {

// The view's stage layer of type `Layer`.
template <typename Layer>
Layer& layerOf(StepCanvasView& view) {
    for (const auto& candidate : view.stage()->layers())
        if (auto* layer = dynamic_cast<Layer*>(candidate.get())) return *layer;
    throw std::runtime_error("no such layer");
}

class Sentinel final : public QWidget {
public:
    explicit Sentinel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<int> keys;
    int wheels = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
    void wheelEvent(QWheelEvent* event) override {
        ++wheels;
        event->accept();
    }
};

struct CanvasWindow {
    explicit CanvasWindow(int steps = 2, QSize screenshot = QSize(1440, 900), QSize size = QSize(1280, 800));
    ~CanvasWindow();

    // Waits for the selected step's canvas image (the stage shows it).
    bool waitForImage();
    const TutorialStep& selected();
    // A point of the stage (its own coordinates) for a normalized image point.
    QPoint stagePoint(double x, double y);

    AppStateHarness h;
    std::unique_ptr<QWidget> window;
    Sentinel* sentinel = nullptr;
    StepCanvasView* view = nullptr;
};

}  // namespace veltrana::test
