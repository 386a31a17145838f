/*
 * Works out which application and control lie under a screen point from the window list, the
 * application directory and the accessibility service handed to the constructor. inspect reads the
 * window list once, then tries its sources in order: own window, selected menu item, element of
 * each candidate process, clicked window, frontmost application. The static helpers work only on
 * the window vectors passed to them and take their order as front to back. The private attribute
 * readers turn a missing, wrongly typed or blank value into an absent one, so a partial answer
 * still comes back. Those readers need accessibility_ to be set; inspect checks it before reaching
 * them.
 */
#include "CaptureEngine/AccessibilityInspector.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// The comparison is strict: a window at exactly this alpha is passed over and the next one below
// it is considered.
constexpr double kMinimumAlpha = 0.01;
constexpr int kHighestOrdinaryLayer = 999;
// Bounds only the owners found under the point. inspect may append the frontmost application, so
// up to four processes can be asked.
constexpr int kCandidateLimit = 3;
// Counts parents, not elements: with 3, the hit and at most three ancestors have their roles read.
constexpr int kAncestorsClimbed = 3;

const QString& windowRole() {
    static const QString role = QStringLiteral("AXWindow");
    return role;
}

const QString& windowServerName() {
    static const QString name = QStringLiteral("Window Server");
    return name;
}

// Half-open on both axes, so two windows side by side never both contain a point on their shared
// edge: a frame from x 0 with width 100 holds 0 but not 100.
bool frameContains(const QRectF& frame, QPointF point) {
    return point.x() >= frame.left() && point.x() < frame.left() + frame.width() &&
           point.y() >= frame.top() && point.y() < frame.top() + frame.height();
}

// Leaves the application and the window: what the element told is gone.
void forgetElement(AccessibilitySnapshot& snapshot) {
    ClickContext& context = snapshot.context;
    context.elementRole.reset();
    context.elementSubrole.reset();
    context.elementTitle.reset();
    context.elementDescription.reset();
    context.isSecureField = false;
    // CaptureCoordinator::makePayload derives its normalized rectangles from these two. A frame
    // left here would mark a control that the context no longer names.
    snapshot.elementGlobalRect.reset();
    snapshot.secureFieldGlobalRect.reset();
}

}  // namespace

const QString& AccessibilityInspector::fallbackAppName() {
    static const QString name = QStringLiteral("Linux");
    return name;
}

const QStringList& AccessibilityInspector::interactiveRoleList() {
    static const QStringList roles = {
        QStringLiteral("AXButton"),
        QStringLiteral("AXMenuItem"),
        QStringLiteral("AXMenuBarItem"),
        QStringLiteral("AXCheckBox"),
        QStringLiteral("AXRadioButton"),
        QStringLiteral("AXPopUpButton"),
        QStringLiteral("AXComboBox"),
        QStringLiteral("AXTextField"),
        QStringLiteral("AXSecureTextField"),
        QStringLiteral("AXTextArea"),
        QStringLiteral("AXLink"),
        QStringLiteral("AXTab"),
        QStringLiteral("AXRow"),
        QStringLiteral("AXCell"),
        QStringLiteral("AXToolbarButton"),
        QStringLiteral("AXDisclosureTriangle"),
        QStringLiteral("AXSlider"),
    };
    return roles;
}

// Built from the list, so the ordered form and the lookup form cannot drift apart. Both iterators
// come from the same static list, which is what makes them a valid range.
const QSet<QString>& AccessibilityInspector::interactiveRoles() {
    static const QSet<QString> roles(interactiveRoleList().begin(), interactiveRoleList().end());
    return roles;
}

AccessibilityInspector::AccessibilityInspector(std::shared_ptr<const WindowList> windows,
                                               std::shared_ptr<const ApplicationDirectory> applications,
                                               std::shared_ptr<AccessibilityService> accessibility,
                                               qint32 ownPID)
    : windows_(std::move(windows)),
      applications_(std::move(applications)),
      accessibility_(std::move(accessibility)),
      ownPID_(ownPID) {}

std::vector<OnScreenWindowDescriptor> AccessibilityInspector::descriptorsFrom(
    const std::vector<PlatformWindowInfo>& windows) {
    std::vector<OnScreenWindowDescriptor> result;
    result.reserve(windows.size());
    for (const auto& window : windows) {
        if (!window.ownerPID) continue;
        // Written as negated comparisons so that a NaN side is dropped too: NaN >= 1 is false,
        // whereas a plain "< 1" test would let it through.
        if (!(window.frame.width() >= 1) || !(window.frame.height() >= 1)) continue;
        OnScreenWindowDescriptor descriptor;
        descriptor.ownerPID = *window.ownerPID;
        descriptor.ownerName = window.ownerName;
        descriptor.frame = window.frame;
        descriptor.layer = window.layer;
        // An unknown alpha counts as opaque. Left as NaN it would fail the comparison in qualifies
        // and hide the window from the search.
        descriptor.alpha = std::isnan(window.alpha) ? 1.0 : window.alpha;
        result.push_back(std::move(descriptor));
    }
    return result;
}

std::vector<OnScreenWindowDescriptor> AccessibilityInspector::listOnScreenWindows() const {
    if (!windows_) return {};
    return descriptorsFrom(windows_->onScreenWindows(false));
}

// Tests the size again because callers may pass descriptors that did not come from
// descriptorsFrom. Layers 0 to 999 count, both ends included; a window at layer 1000 or -1 is
// looked through, and the one below it can become the topmost.
bool AccessibilityInspector::qualifies(const OnScreenWindowDescriptor& window, QPointF point) {
    return window.alpha > kMinimumAlpha && window.frame.width() >= 1 && window.frame.height() >= 1 &&
           window.layer >= 0 && window.layer <= kHighestOrdinaryLayer &&
           window.ownerName != windowServerName() && frameContains(window.frame, point);
}

std::optional<qint32> AccessibilityInspector::topmostWindowOwnerPID(
    const std::vector<OnScreenWindowDescriptor>& windows, QPointF point) {
    for (const auto& window : windows) {
        if (qualifies(window, point)) return window.ownerPID;
    }
    return std::nullopt;
}

bool AccessibilityInspector::isTopmostWindowOwned(
    qint32 pid, const std::optional<std::vector<OnScreenWindowDescriptor>>& windows, QPointF point) const {
    // A list that is given but empty is used as it is and yields false; only an absent one causes
    // a fresh read of the on-screen windows.
    const auto owner = topmostWindowOwnerPID(windows ? *windows : listOnScreenWindows(), point);
    return owner && *owner == pid;
}

std::vector<qint32> AccessibilityInspector::candidateOwnerPIDs(
    qint32 excluding, const std::vector<OnScreenWindowDescriptor>& windows, int limit, QPointF point) {
    std::vector<qint32> result;
    // The limit is tested after an owner has been added, so without this check a limit of 0 would
    // still return one.
    if (limit <= 0) return result;
    // Keeps the front-to-back order of first appearance. Qualifying owners 7, 5, 7, 9 with 5
    // excluded and a limit of 3 give 7, 9.
    for (const auto& window : windows) {
        if (window.ownerPID == excluding || !qualifies(window, point)) continue;
        if (std::find(result.begin(), result.end(), window.ownerPID) != result.end()) continue;
        result.push_back(window.ownerPID);
        if (static_cast<int>(result.size()) >= limit) break;
    }
    return result;
}

AccessibilitySnapshot AccessibilityInspector::inspect(const std::vector<ModifierKey>& modifiers,
                                                      QPointF point) const {
    const qint32 own = ownPID_;
    // This vector must stay alive and unchanged until the end of the method, since clickedWindow
    // points into it. Using one read for every step also keeps topmost and clickedWindow in
    // agreement.
    const auto platformWindows =
        windows_ ? windows_->onScreenWindows(false) : std::vector<PlatformWindowInfo>{};
    const auto windows = descriptorsFrom(platformWindows);
    const auto topmost = topmostWindowOwnerPID(windows, point);
    // Our own window is answered before any accessibility request is made. An absent topmost
    // compares unequal to own and goes on.
    if (topmost == own) return fallbackSnapshot(modifiers, own);
    // The window there. A popup menu whose items the program keeps out of
    // its accessibility tree is found only as a window; one with a corner
    // at the point was opened by this very press (a context menu).
    const PlatformWindowInfo* clickedWindow = nullptr;
    // Finds the same window as topmostWindowOwnerPID, but as the platform record, because the
    // title is needed later. Each record passes through the same conversion and filter, so
    // clickedWindow is set exactly when topmost is.
    for (const auto& window : platformWindows) {
        const auto descriptor = descriptorsFrom({window});
        if (descriptor.empty() || !qualifies(descriptor.front(), point)) continue;
        clickedWindow = &window;
        break;
    }
    // Allows two units on each axis. For a press at (100, 200), a menu whose top left is (99, 198)
    // matches, while one at (97, 200) does not.
    const auto hasCornerAt = [point](const QRectF& frame) {
        for (const QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            if (std::abs(corner.x() - point.x()) <= 2 && std::abs(corner.y() - point.y()) <= 2) return true;
        return false;
    };
    const bool isPopupMenu = clickedWindow && clickedWindow->layer == WindowLayer::popupMenu;
    const bool openedByPress = isPopupMenu && hasCornerAt(clickedWindow->frame);
    // A popup opened by the press is not what was clicked. Both flags then keep it out of the menu
    // item lookup and out of the conversion to an unexposed item, so an element found at the point
    // stands as read.
    const bool onPopupMenu = isPopupMenu && !openedByPress;

    // First the menu item selected there, while a tapped one may still be
    // known as such: its menu closes at the release, before a search at the
    // point could reach it. Only of the program whose window is there: an
    // item of a program gone since is nothing on the screen.
    if (accessibility_ && topmost && !openedByPress) {
        // Both an absent result and a null reference are skipped. A failed process read cannot
        // match either, since topmost holds a value here.
        if (const auto item = accessibility_->menuItemSelectedAt(point);
            item && *item && accessibility_->processIdentifier(*item) == topmost)
            return withProgramWindowTitle(snapshotFromHit(*item, *topmost, modifiers), platformWindows, *topmost,
                                          point);
    }

    auto candidates = candidateOwnerPIDs(own, windows, kCandidateLimit, point);
    if (applications_) {
        if (const auto front = applications_->frontmostApplication();
            front && front->processIdentifier != own &&
            std::find(candidates.begin(), candidates.end(), front->processIdentifier) == candidates.end()) {
            // Goes last, so processes with a window under the point are asked first. The search
            // above keeps a process from being asked twice.
            candidates.push_back(front->processIdentifier);
        }
    }

    if (accessibility_) {
        for (const qint32 candidate : candidates) {
            accessibility_->ensureMessagingTimeout(messagingTimeout);
            const auto hit = accessibility_->elementAtPosition(candidate, point);
            if (!hit || !*hit) continue;
            // A failed read leaves no process, as the platform's own lookup
            // does: the element still decides the answer.
            const qint32 hitPID = accessibility_->processIdentifier(*hit).value_or(0);
            // Moves on instead of giving up: a later candidate may still have an element of
            // another application at this point.
            if (hitPID == own) continue;
            // The element's own process is used, which need not be the candidate asked. The popup
            // test below grows the menu frame by one unit on each side: for a menu spanning x 100
            // to 300, an element spanning 99 to 301 still counts as inside. An element without a
            // frame is kept, unless it is the window itself.
            AccessibilitySnapshot snapshot = snapshotFromHit(*hit, hitPID, modifiers);
            // The window itself: the program exposes no control there.
            const bool bareWindow = snapshot.context.elementRole == windowRole();
            // An element not inside the program's popup menu there lies
            // below it: the menu's item is all that can be told.
            if (onPopupMenu && clickedWindow->ownerPID == hitPID &&
                (bareWindow || (snapshot.elementGlobalRect &&
                                !clickedWindow->frame.adjusted(-1, -1, 1, 1).contains(*snapshot.elementGlobalRect))))
                return unexposedMenuItem(std::move(snapshot));
            // AXWindow is not an interactive role, so the role can be AXWindow only when
            // interactiveAncestor returned the hit itself. That is why the hit can be passed as
            // the window.
            if (bareWindow) return withoutControl(std::move(snapshot), *hit);
            return snapshot;
        }
    }
    // No element: the clicked window still tells its application and title,
    // whichever application has the focus.
    if (clickedWindow) {
        AccessibilitySnapshot snapshot = windowSnapshot(modifiers, *clickedWindow);
        return onPopupMenu ? unexposedMenuItem(std::move(snapshot)) : snapshot;
    }
    return fallbackSnapshot(modifiers, own);
}

AccessibilitySnapshot AccessibilityInspector::withProgramWindowTitle(AccessibilitySnapshot snapshot,
                                                                   const std::vector<PlatformWindowInfo>& windows,
                                                                   qint32 pid, QPointF point) {
    // A title read through accessibility wins; the window list only fills a gap.
    if (snapshot.context.windowTitle) return snapshot;
    // The program's ordinary window below the popup, else its topmost one.
    const PlatformWindowInfo* found = nullptr;
    // The first titled window is remembered, but the search goes on, since one further back may
    // contain the point. With "Notes" in front but elsewhere and "Draft" under the point, "Draft"
    // is taken; if neither contains it, "Notes" is.
    for (const auto& window : windows) {
        if (window.ownerPID != pid || window.layer != WindowLayer::normal || window.title.trimmed().isEmpty())
            continue;
        if (frameContains(window.frame, point)) {
            found = &window;
            break;
        }
        if (!found) found = &window;
    }
    if (found) snapshot.context.windowTitle = found->title.trimmed();
    return snapshot;
}

AccessibilitySnapshot AccessibilityInspector::unexposedMenuItem(AccessibilitySnapshot snapshot) {
    // Must come before the role is set, because it clears the role as well.
    forgetElement(snapshot);
    snapshot.context.elementRole = QStringLiteral("AXMenuItem");
    return snapshot;
}

AccessibilitySnapshot AccessibilityInspector::withoutControl(AccessibilitySnapshot snapshot,
                                                             const AccessibilityElementRef& window) const {
    // The element is the window, so its own title serves when its window attribute led to none.
    if (!snapshot.context.windowTitle)
        snapshot.context.windowTitle = stringAttribute(window, AccessibilityAttribute::title);
    forgetElement(snapshot);
    // Chromium (and every program built on it) publishes only its windows,
    // without a single child, unless it was started with its accessibility
    // switch.
    const auto toolkit = accessibility_->toolkitName(window);
    snapshot.chromiumAccessibilityOff =
        toolkit && toolkit->compare(QStringLiteral("Chromium"), Qt::CaseInsensitive) == 0 &&
        accessibility_->childCount(window) == 0;
    return snapshot;
}

AccessibilitySnapshot AccessibilityInspector::windowSnapshot(const std::vector<ModifierKey>& modifiers,
                                                             const PlatformWindowInfo& window) const {
    AccessibilitySnapshot snapshot;
    ClickContext& context = snapshot.context;
    // The name comes from the directory, then from the window's trimmed owner name, then from the
    // fallback, so appName is never left empty.
    const auto app =
        applications_ && window.ownerPID ? applications_->runningApplication(*window.ownerPID) : std::nullopt;
    if (app && app->localizedName && !app->localizedName->isEmpty())
        context.appName = *app->localizedName;
    else if (!window.ownerName.trimmed().isEmpty())
        context.appName = window.ownerName.trimmed();
    else
        context.appName = fallbackAppName();
    context.appBundleIdentifier = app ? app->bundleIdentifier : std::nullopt;
    if (const QString title = window.title.trimmed(); !title.isEmpty()) context.windowTitle = title;
    context.modifiers = modifiers;
    context.actionKind = ClickActionKind::leftClick;
    return snapshot;
}

AccessibilitySnapshot AccessibilityInspector::snapshotFromHit(
    const AccessibilityElementRef& hit, qint32 hitPID, const std::vector<ModifierKey>& modifiers) const {
    namespace A = AccessibilityAttribute;
    AccessibilitySnapshot snapshot;
    ClickContext& context = snapshot.context;

    // A hitPID of 0 stands for a failed process read. It skips the directory and leaves the
    // fallback name without a bundle identifier.
    const auto app = applications_ && hitPID > 0 ? applications_->runningApplication(hitPID) : std::nullopt;
    context.appName =
        app && app->localizedName && !app->localizedName->isEmpty() ? *app->localizedName : fallbackAppName();
    context.appBundleIdentifier = app ? app->bundleIdentifier : std::nullopt;

    // For a press on a label inside a button, hit is the label and target the button. Role,
    // subrole, window and frame come from the target; the hit only fills in a missing title or
    // description.
    const AccessibilityElementRef target = interactiveAncestor(hit);
    const bool targetIsHit = target == hit;
    context.elementRole = stringAttribute(target, A::role);
    context.elementSubrole = stringAttribute(target, A::subrole);
    const QString secure = QStringLiteral("AXSecureTextField");
    context.isSecureField = context.elementRole == secure || context.elementSubrole == secure;

    context.elementTitle = stringAttribute(target, A::title);
    // Asking the hit makes sense only when it differs from the target; otherwise the same request
    // would be repeated.
    if (!context.elementTitle && !targetIsHit) context.elementTitle = stringAttribute(hit, A::title);

    context.elementDescription = stringAttribute(target, A::description);
    if (!context.elementDescription && !targetIsHit)
        context.elementDescription = stringAttribute(hit, A::description);
    if (!context.elementDescription) context.elementDescription = stringAttribute(target, A::help);
    // The last resort, after the target's description, the hit's description and the target's
    // help. The secure check is on the target, so static text inside a secure field is not read
    // either.
    if (!context.elementDescription && !context.isSecureField) {
        const auto hitRole = targetIsHit ? context.elementRole : stringAttribute(hit, A::role);
        // The value of a secure field is never read.
        if (hitRole == QStringLiteral("AXStaticText"))
            context.elementDescription = stringAttribute(hit, A::value);
    }

    context.windowTitle = windowTitle(target);
    const auto frame = elementFrame(target);
    context.modifiers = modifiers;
    context.actionKind = ClickActionKind::leftClick;
    snapshot.secureFieldGlobalRect = context.isSecureField ? frame : std::nullopt;
    snapshot.elementGlobalRect = frame;
    return snapshot;
}

AccessibilitySnapshot AccessibilityInspector::fallbackSnapshot(const std::vector<ModifierKey>& modifiers,
                                                               qint32 own) const {
    AccessibilitySnapshot snapshot;
    snapshot.context.appName = fallbackAppName();
    if (applications_) {
        if (const auto front = applications_->frontmostApplication();
            front && front->processIdentifier != own) {
            // An empty name keeps the fallback name, yet the bundle identifier is still taken.
            if (front->localizedName && !front->localizedName->isEmpty())
                snapshot.context.appName = *front->localizedName;
            snapshot.context.appBundleIdentifier = front->bundleIdentifier;
        }
    }
    snapshot.context.modifiers = modifiers;
    snapshot.context.actionKind = ClickActionKind::leftClick;
    return snapshot;
}

AccessibilityElementRef AccessibilityInspector::interactiveAncestor(
    const AccessibilityElementRef& element) const {
    AccessibilityElementRef current = element;
    for (int level = 0; level <= kAncestorsClimbed; ++level) {
        const auto role = stringAttribute(current, AccessibilityAttribute::role);
        if (role && interactiveRoles().contains(*role)) return current;
        // Stops before asking for a parent whose role would not be looked at.
        if (level == kAncestorsClimbed) break;
        const auto parent = accessibility_->attributeValue(current, AccessibilityAttribute::parent);
        const auto* parentElement = parent ? std::get_if<AccessibilityElementRef>(&*parent) : nullptr;
        // When the chain ends early, the original element is returned, not the last ancestor
        // reached, so a plain container never replaces what was hit.
        if (parentElement == nullptr || !*parentElement) return element;
        current = *parentElement;
    }
    return element;
}

std::optional<QString> AccessibilityInspector::stringAttribute(const AccessibilityElementRef& element,
                                                               const QString& attribute) const {
    const auto value = accessibility_->attributeValue(element, attribute);
    const auto* text = value ? std::get_if<QString>(&*value) : nullptr;
    if (text == nullptr) return std::nullopt;
    QString trimmed = text->trimmed();
    // Blank text counts as absent, so that the fallbacks in snapshotFromHit go on to the next
    // source.
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

std::optional<QString> AccessibilityInspector::windowTitle(const AccessibilityElementRef& element) const {
    const auto value = accessibility_->attributeValue(element, AccessibilityAttribute::window);
    const auto* window = value ? std::get_if<AccessibilityElementRef>(&*value) : nullptr;
    if (window == nullptr || !*window) return std::nullopt;
    return stringAttribute(*window, AccessibilityAttribute::title);
}

std::optional<QRectF> AccessibilityInspector::elementFrame(const AccessibilityElementRef& element) const {
    const auto position = accessibility_->attributeValue(element, AccessibilityAttribute::position);
    const auto size = accessibility_->attributeValue(element, AccessibilityAttribute::size);
    const auto* origin = position ? std::get_if<QPointF>(&*position) : nullptr;
    const auto* extent = size ? std::get_if<QSizeF>(&*size) : nullptr;
    if (origin == nullptr || extent == nullptr) return std::nullopt;
    // Stricter than for windows: a side of exactly 1 is rejected, as is NaN. The caller then has
    // an element without a frame.
    if (!(extent->width() > 1) || !(extent->height() > 1)) return std::nullopt;
    return QRectF(*origin, *extent);
}

}  // namespace veltrana
