#pragma once

#include "CaptureEngine/AccessibilitySnapshot.h"
#include "CaptureEngine/OnScreenWindowDescriptor.h"
#include "Models/Enums.h"
#include "Platform/Accessibility/AccessibilityService.h"
#include "Platform/Windows/ApplicationDirectory.h"
#include "Platform/Windows/WindowList.h"

#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// Answers two questions about a point on screen: which process owns the
// topmost window there, and which control of another application was
// clicked. Keeps no state of its own; every failed request leaves its value
// absent. `inspect` blocks on other processes (up to the messaging timeout
// per request) and must not run on the GUI thread.
class AccessibilityInspector {
public:
    // The longest wait for any one accessibility request, in seconds.
    static constexpr float messagingTimeout = 1.0f;

    // The name used when no application can be named.
    static const QString& fallbackAppName();

    // The roles that count as a clickable control, in their documented order.
    static const QStringList& interactiveRoleList();
    // The same roles, for lookups.
    static const QSet<QString>& interactiveRoles();

    AccessibilityInspector(std::shared_ptr<const WindowList> windows,
                           std::shared_ptr<const ApplicationDirectory> applications,
                           std::shared_ptr<AccessibilityService> accessibility, qint32 ownPID);

    // The on-screen windows, front to back. Makes no accessibility request.
    std::vector<OnScreenWindowDescriptor> listOnScreenWindows() const;

    // Whether a window counts under a point: visible, at least 1x1, in an
    // ordinary layer, not the window server's, and containing the point
    // (right and bottom edges outside).
    static bool qualifies(const OnScreenWindowDescriptor& window, QPointF point);

    // The owner of the topmost qualifying window containing the point.
    static std::optional<qint32> topmostWindowOwnerPID(const std::vector<OnScreenWindowDescriptor>& windows,
                                                       QPointF point);

    // Whether topmostWindowOwnerPID at the point is `pid`; the current window
    // list when `windows` is absent.
    bool isTopmostWindowOwned(qint32 pid, const std::optional<std::vector<OnScreenWindowDescriptor>>& windows,
                              QPointF point) const;

    // The owners of qualifying windows under the point, front to back, each
    // once, without `excluding`, at most `limit`.
    static std::vector<qint32> candidateOwnerPIDs(qint32 excluding,
                                                  const std::vector<OnScreenWindowDescriptor>& windows,
                                                  int limit, QPointF point);

    // What was clicked at the point. Never fails. Without an element, the
    // window under the point names the application and the window title.
    AccessibilitySnapshot inspect(const std::vector<ModifierKey>& modifiers, QPointF point) const;

    // The answer when no window and no element can be reached (or the window
    // is our own): the frontmost other application, else the fallback name.
    AccessibilitySnapshot fallbackSnapshot(const std::vector<ModifierKey>& modifiers, qint32 own) const;

    // The title of the program's window below a popup menu, for an item
    // whose menu stands outside any window of its accessibility tree.
    static AccessibilitySnapshot withProgramWindowTitle(AccessibilitySnapshot snapshot,
                                                        const std::vector<PlatformWindowInfo>& windows,
                                                        qint32 pid, QPointF point);

    // A click on a popup menu whose items the program does not expose: an
    // item of it, without a name or a frame, in the application and window
    // `snapshot` tells.
    static AccessibilitySnapshot unexposedMenuItem(AccessibilitySnapshot snapshot);

    // The answer when another application's window lies under the click but
    // no element of it can be reached: that window's application and title.
    AccessibilitySnapshot windowSnapshot(const std::vector<ModifierKey>& modifiers,
                                         const PlatformWindowInfo& window) const;

    // Converts the platform's window records (drops those without a process
    // or smaller than 1x1).
    static std::vector<OnScreenWindowDescriptor> descriptorsFrom(
        const std::vector<PlatformWindowInfo>& windows);

    qint32 ownPID() const { return ownPID_; }

private:
    AccessibilityElementRef interactiveAncestor(const AccessibilityElementRef& element) const;
    std::optional<QString> stringAttribute(const AccessibilityElementRef& element,
                                           const QString& attribute) const;
    std::optional<QString> windowTitle(const AccessibilityElementRef& element) const;
    std::optional<QRectF> elementFrame(const AccessibilityElementRef& element) const;
    // A click whose element is the window itself: no control is exposed
    // there, so the click has no element, only its application and window.
    AccessibilitySnapshot withoutControl(AccessibilitySnapshot snapshot,
                                         const AccessibilityElementRef& window) const;
    AccessibilitySnapshot snapshotFromHit(const AccessibilityElementRef& hit, qint32 hitPID,
                                          const std::vector<ModifierKey>& modifiers) const;

    std::shared_ptr<const WindowList> windows_;
    std::shared_ptr<const ApplicationDirectory> applications_;
    std::shared_ptr<AccessibilityService> accessibility_;
    qint32 ownPID_ = 0;
};

}  // namespace veltrana
