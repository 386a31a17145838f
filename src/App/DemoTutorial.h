#pragma once

// The built-in demo tutorial: three steps whose screenshots are painted at run
// time as a mock application window (AppState::loadDemoTutorial).

#include <QImage>
#include <QString>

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

}  // namespace veltrana
