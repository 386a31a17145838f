#pragma once

#include "CaptureEngine/GrabbedFrame.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// Chooses the region around a click (the clicked window, a floating panel with
// its main window, or a fixed-size region near the click) and takes one
// screenshot of it at the display's native scale, without our own windows.
class ScreenFrameGrabber {
public:
    static constexpr double kDefaultRegionWidth = 1120;
    static constexpr double kDefaultRegionHeight = 740;
    static constexpr double kTopZone = 38;
    static constexpr double kFloatingMinWidth = 60, kFloatingMinHeight = 24;
    static constexpr double kMainMinWidth = 260, kMainMinHeight = 160;
    static constexpr double kFloatingMargin = 16;
    static constexpr double kMainMargin = 20;
    static constexpr double kMinRegionWidth = 320, kMinRegionHeight = 200;

    explicit ScreenFrameGrabber(std::shared_ptr<ScreenCaptureSource> source);

    // Takes the screenshot. Blocks the calling thread on the display server, so
    // it runs on a worker (the capture coordinator runs it beside the
    // inspection). Throws ScreenGrabError or the source's
    // ScreenCapturePlatformError unchanged.
    GrabbedFrame grabFrame(const QPointF& clickPoint, qint64 ownProcessID, bool useSmartRegion) const;

    // The first display containing the point, else the one whose centre is nearest.
    static std::optional<CaptureDisplay> displayContaining(const std::vector<CaptureDisplay>& displays,
                                                           const QPointF& point);
    // The first on-screen, layer-0 window not owned by `ownProcessID`, at least
    // 260 × 160 points, that contains the point.
    static std::optional<CaptureWindow> mainWindowAt(const std::vector<CaptureWindow>& windows,
                                                     qint64 ownProcessID, const QPointF& point);
    // The smart capture region for a click.
    static QRectF captureRegion(const CaptureDisplay& display, const std::vector<CaptureWindow>& windows,
                                qint64 ownProcessID, const QPointF& point);
    // Pixels per point of the display's mode, clamped to 1...2; 2 without a mode.
    static double outputScale(const CaptureDisplay& display);

private:
    std::shared_ptr<ScreenCaptureSource> source_;
};

}  // namespace veltrana
