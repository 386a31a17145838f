#pragma once

// Shared set-up of the canvas tests: painted screenshots that look like a
// desktop application, tutorials with their screenshots on disk, and a
// canvas view shown at a fixed size.

#include "AppStateHarness.h"

#include "Models/TutorialDocument.h"

#include <QImage>
#include <QSize>

#include <cmath>
#include <memory>

namespace veltrana {
class StepCanvasView;
}

namespace veltrana::test {

// A window with a sidebar, a toolbar, text lines and a blue button, drawn at
// `size` (so 2880 × 1800 looks like 1440 × 900 at twice the density), with
// `label` written large on it.
QImage paintedScreenshot(QSize size, const QString& label);

// `count` steps of `size` screenshots (each a painted screenshot numbered by
// its step) written into the harness's open project; the first selected.
TutorialDocument loadScreenshotSteps(AppStateHarness& harness, int count, QSize size);

// Waits until the render cache has published the selected step's canvas image.
bool waitForCanvasImage(AppStateHarness& harness, int timeoutMs = 20000);

// Whether two rectangles agree in every side to within `tolerance`.
inline bool closeTo(const NormalizedRect& a, const NormalizedRect& b, double tolerance = 1e-9) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

}  // namespace veltrana::test
