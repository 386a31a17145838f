#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace veltrana {

// The display mode: its width in points and in pixels.
struct DisplayMode {
    double width = 0;
    double pixelWidth = 0;
};

// One display that can be captured; `frame` in global points (top-left origin).
struct CaptureDisplay {
    quint32 displayID = 0;
    QRectF frame;
    std::optional<DisplayMode> mode;
};

// One window that can be captured, in global points.
struct CaptureWindow {
    quint64 windowID = 0;
    QRectF frame;
    bool isOnScreen = true;
    int layer = 0;                               // 0 normal; 1 or more floats above
    std::optional<qint64> owningProcessID;       // absent when the owner is unknown
};

// What can be captured now: every display and the on-screen windows, front-most first.
struct ShareableContent {
    std::vector<CaptureDisplay> displays;
    std::vector<CaptureWindow> windows;
};

// An error of the screen-capture service itself, passed on unchanged.
class ScreenCapturePlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stands in for the platform's shareable-content query and still screenshot.
// Implementations are safe to call from any thread.
class ScreenCaptureSource {
public:
    virtual ~ScreenCaptureSource() = default;

    // Throws ScreenCapturePlatformError when the content cannot be listed.
    virtual ShareableContent shareableContent() = 0;

    // One still image of `sourceRect` (display-local points) of `display`,
    // `outputSize` pixels, without the cursor and without any of `excluded`.
    // Throws ScreenCapturePlatformError on failure.
    virtual QImage captureImage(const CaptureDisplay& display, const std::vector<CaptureWindow>& excluded,
                                const QRectF& sourceRect, const QSize& outputSize) = 0;
};

}  // namespace veltrana
