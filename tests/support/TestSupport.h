#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace veltrana::test {

// A QString of UTF-8 text written in the source: u("步骤 1").
inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Folder where tests save what they render, for a reviewer to open
// (<build>/test-artifacts/<suite>/...). Created on demand.
QString artifactDirectory(const QString& suite);

// Saves `image` as <artifacts>/<suite>/<name>.png and returns the path.
QString saveArtifact(const QImage& image, const QString& suite, const QString& name);

// How many pixels of `image` have exactly the colour `rgb` (alpha ignored).
int countPixelsOfColour(const QImage& image, QRgb rgb);

// The largest difference of one channel (alpha, red, green, blue) between
// two images of one size, within `within` (the whole image when empty).
int largestChannelDifference(const QImage& a, const QImage& b, QRect within = QRect());

// Runs the Qt event loop until `condition` holds or `timeoutMs` passes.
// Returns whether the condition held.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace veltrana::test
