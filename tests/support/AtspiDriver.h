#pragma once

// Drives a running program of ours through the accessibility bus, the way a
// user (or a screen reader) sees it: find a widget of that process by its
// AT-SPI role and accessible name, read its screen extents, and press it
// with real input (xdotool on the test display).
//
//   AtspiDriver::enableAccessibilityBus();          // once, before the program starts
//   AtspiDriver driver(process.processId());
//   auto demo = driver.waitFor("push button", "先看 3 步演示");
//   ASSERT_TRUE(demo) << driver.describeTree();
//   AtspiDriver::clickCentre(*demo);
//   AtspiDriver::pressKeys("ctrl+shift+z");
//
// Qt programs expose their widgets when QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 is
// in their environment or the bus is enabled. Roles are AT-SPI role names:
// "push button", "menu item", "check menu item", "radio menu item", "menu",
// "label", "tool bar", "separator", ... Only showing elements are found.
// Qt keeps popup menus out of the application's tree: open a menu by
// clicking its button, then choose an item with pressKeys ("Down", "Return").
// For tests labelled x11 (a display and a D-Bus session are needed).

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana::test {

class AtspiDriver {
public:
    struct Element {
        QString role;
        QString name;
        QRect extents;                 // screen coordinates
        std::shared_ptr<void> handle;  // the AtspiAccessible, referenced
    };

    explicit AtspiDriver(qint64 pid);
    ~AtspiDriver();

    // Switches the session's accessibility bus on (org.a11y.Status.IsEnabled).
    static bool enableAccessibilityBus();

    // Every showing element of the process with that role and name (exact
    // match; an empty role matches any role), in tree order.
    std::vector<Element> findAll(const QString& role, const QString& name);
    // Waits (running no event loop of the caller's) until such an element
    // shows, up to `timeoutMs`; the first one found.
    std::optional<Element> waitFor(const QString& role, const QString& name, int timeoutMs = 15000);
    // The element's current screen extents, read again.
    static std::optional<QRect> extentsOf(const Element& element);
    // Every showing element as "role 'name' x,y wxh" lines, for failure messages.
    QString describeTree();
    // The showing element that has the keyboard focus, if any.
    std::optional<Element> focused();

    // Real input goes to this X display (empty: $DISPLAY, the default).
    static void setInputDisplay(const QString& display);

    // Real input on the display the test runs on.
    static bool click(QPoint screenPoint);
    static bool clickCentre(const Element& element);
    // xdotool key syntax: "Escape", "ctrl+shift+z", "Return".
    static bool pressKeys(const QString& keys);
    // Types `text` into the focused widget, key by key.
    static bool typeText(const QString& text);
    // Whether a check box or radio button is checked now.
    static bool isChecked(const Element& element);

private:
    // The process's application object on the bus, or null.
    void* application();
    // Visits every showing element under the application (only under its
    // active windows when `activeWindowsOnly` and one is active).
    template <typename Visit>
    void walk(Visit&& visit, bool activeWindowsOnly = false);

    qint64 pid_;
};

}  // namespace veltrana::test
