#pragma once

#include "Platform/Accessibility/AccessibilityService.h"

#include <memory>
#include <mutex>

namespace veltrana {

class AtspiWorker;

// AccessibilityService over AT-SPI 2 (libatspi). libatspi is not
// thread-safe, so every call runs on one worker thread of its own (shared
// by all instances, for the life of the process; see AtspiWorker); callers
// wait for it. Applications are found by process id among those registered
// on the accessibility bus, and the element at a point is searched in the
// application's showing windows that contain the point (see
// AtspiTreeSearch). Toolkits that give extents only relative to their window
// (GTK 4) are searched in window coordinates, from the window's position on
// the screen (its X window, found by process, size and title); their
// elements' frames come back in screen coordinates like all others.
class AtspiAccessibilityService final : public AccessibilityService {
public:
    AtspiAccessibilityService();
    ~AtspiAccessibilityService() override;

    // Whether libatspi could be set up (the accessibility bus is reachable).
    bool isAvailable() const;

    bool isTrusted() const override;
    bool requestTrust() override;
    void ensureMessagingTimeout(float seconds) override;
    std::optional<AccessibilityElementRef> elementAtPosition(qint32 pid, QPointF point) override;
    std::optional<AccessibilityElementRef> menuItemSelectedAt(QPointF point) override;
    std::optional<qint32> processIdentifier(const AccessibilityElementRef& element) override;
    std::optional<QString> toolkitName(const AccessibilityElementRef& element) override;
    std::optional<int> childCount(const AccessibilityElementRef& element) override;
    std::optional<AccessibilityValue> attributeValue(const AccessibilityElementRef& element,
                                                     const QString& attribute) override;

private:
    std::shared_ptr<AtspiWorker> worker() const;

    mutable std::once_flag workerOnce_;
    mutable std::shared_ptr<AtspiWorker> worker_;
};

}  // namespace veltrana
