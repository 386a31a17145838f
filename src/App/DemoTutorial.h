#pragma once

// The built-in demo tutorial: three steps whose screenshots are painted at run
// time as a mock application window (AppState::loadDemoTutorial).

#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "Models/TutorialStep.h"

#include <QImage>
#include <QString>

#include <optional>

namespace veltrana {

// The demo's sample key, shown on the key panel of the second step.
inline constexpr const char* kDemoSampleKey = "tq-blum-lark1357924680HIDDENVAL";

// A mock application window of `width` × `height` pixels (premultiplied RGBA,
// 1 pt = 1 px): title bar with window buttons and the application name, a
// sidebar, a blue 180 × 48 button with `buttonLabel` centred on the
// normalized click point (origin top-left), and, with `drawKeyPanel`, a white
// panel at (0.16, 0.62, 0.44, 0.08) holding "API_KEY: " and the sample key.
QImage renderDemoScreenshot(int width, int height, const QString& applicationName, const QString& buttonLabel,
                            double clickX, double clickY, bool drawKeyPanel);

// One demo step before its screenshot exists (made on the main thread), and
// its screenshot once painted and fitted, and whether it is on disk.
struct DemoStepPlan {
    TutorialStep step;
    QString applicationName;
    QString buttonLabel;
    NormalizedPoint click;
    bool keyPanel = false;
};
struct DemoShot {
    QImage image;
    std::optional<NormalizedRect> detected;
    bool written = false;
};

class SmartButtonContourDetector;

// Paints the plan's screenshot and fits the clicked button's contour; writes
// nothing. Runs on any thread.
DemoShot paintDemoShot(const DemoStepPlan& plan, const SmartButtonContourDetector& detector);

}  // namespace veltrana
