#include "CaptureEngine/ScreenFrameGrabber.h"

#include "CaptureEngine/CoordinateMapper.h"
#include "CaptureEngine/ScreenGrabError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace veltrana {

namespace {

bool ownedBy(const CaptureWindow& window, qint64 ownProcessID) {
    return window.owningProcessID && *window.owningProcessID == ownProcessID;
}

QRectF grown(const QRectF& rect, double margin) { return rect.adjusted(-margin, -margin, margin, margin); }

}  // namespace

ScreenFrameGrabber::ScreenFrameGrabber(std::shared_ptr<ScreenCaptureSource> source)
    : source_(std::move(source)) {}

std::optional<CaptureDisplay> ScreenFrameGrabber::displayContaining(const std::vector<CaptureDisplay>& displays,
                                                                    const QPointF& point) {
    for (const auto& display : displays)
        if (CoordinateMapper::contains(display.frame, point)) return display;
    std::optional<CaptureDisplay> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& display : displays) {
        const QPointF centre = display.frame.center();
        const double distance = std::hypot(centre.x() - point.x(), centre.y() - point.y());
        if (distance < best) {
            best = distance;
            nearest = display;
        }
    }
    return nearest;
}

std::optional<CaptureWindow> ScreenFrameGrabber::mainWindowAt(const std::vector<CaptureWindow>& windows,
                                                              qint64 ownProcessID, const QPointF& point) {
    for (const auto& window : windows) {
        if (window.isOnScreen && window.layer == 0 && !ownedBy(window, ownProcessID) &&
            window.frame.width() >= kMainMinWidth && window.frame.height() >= kMainMinHeight &&
            CoordinateMapper::contains(window.frame, point))
            return window;
    }
    return std::nullopt;
}

QRectF ScreenFrameGrabber::captureRegion(const CaptureDisplay& display, const std::vector<CaptureWindow>& windows,
                                         qint64 ownProcessID, const QPointF& point) {
    const QRectF defaultRegion = CoordinateMapper::defaultCaptureRegion(
        point, display.frame, QSizeF(kDefaultRegionWidth, kDefaultRegionHeight));
    const double dy = point.y() - display.frame.top();

    std::optional<CaptureWindow> floating;
    for (const auto& window : windows) {
        if (window.isOnScreen && window.layer >= 1 && !ownedBy(window, ownProcessID) &&
            window.frame.width() >= kFloatingMinWidth && window.frame.height() >= kFloatingMinHeight &&
            CoordinateMapper::contains(window.frame, point)) {
            floating = window;
            break;
        }
    }
    const auto main = mainWindowAt(windows, ownProcessID, point);

    if (dy <= kTopZone) return defaultRegion;

    const auto acceptable = [](const std::optional<QRectF>& r) {
        return r && r->width() >= kMinRegionWidth && r->height() >= kMinRegionHeight;
    };

    if (floating) {
        if (!main) return defaultRegion;
        const QRectF both = grown(floating->frame, kFloatingMargin).united(grown(main->frame, kFloatingMargin));
        const auto region = CoordinateMapper::intersection(display.frame, both);
        return acceptable(region) ? *region : defaultRegion;
    }
    if (!main) return display.frame;
    const auto region = CoordinateMapper::intersection(grown(main->frame, kMainMargin), display.frame);
    return acceptable(region) ? *region : display.frame;
}

double ScreenFrameGrabber::outputScale(const CaptureDisplay& display) {
    if (!display.mode || display.mode->width < 1) return 2;
    const double ratio = display.mode->pixelWidth / display.mode->width;
    if (ratio <= 1) return 1;
    if (ratio > 2) return 2;
    return ratio;
}

GrabbedFrame ScreenFrameGrabber::grabFrame(const QPointF& clickPoint, qint64 ownProcessID,
                                                   bool useSmartRegion) const {
    const ShareableContent content = source_->shareableContent();
    const auto display = displayContaining(content.displays, clickPoint);
    if (!display) throw ScreenGrabError::noDisplayFound();

    std::vector<CaptureWindow> excluded;
    for (const auto& window : content.windows)
        if (ownedBy(window, ownProcessID)) excluded.push_back(window);

    const QRectF region =
        useSmartRegion ? captureRegion(*display, content.windows, ownProcessID, clickPoint) : display->frame;

    QRectF source(0, 0, display->frame.width(), display->frame.height());
    if (const auto overlap = CoordinateMapper::intersection(region, display->frame);
        overlap && overlap->width() > 1 && overlap->height() > 1) {
        source = overlap->translated(-display->frame.left(), -display->frame.top());
    }

    const double scale = outputScale(*display);
    const QSize outputSize(std::max(1, static_cast<int>(std::round(source.width() * scale))),
                           std::max(1, static_cast<int>(std::round(source.height() * scale))));

    QImage image;
    try {
        image = source_->captureImage(*display, excluded, source, outputSize);
    } catch (const ScreenCapturePlatformError& error) {
        throw ScreenGrabError::captureFailed(QString::fromUtf8(error.what()));
    }
    if (image.isNull()) throw ScreenGrabError::captureFailed(QStringLiteral("empty image"));
    return GrabbedFrame{image, region, CoordinateMapper::normalizedPoint(clickPoint, region)};
}

}  // namespace veltrana
