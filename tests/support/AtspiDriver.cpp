/*
 * Finds the widgets of one process over AT-SPI and operates them with synthetic input. Queries go
 * through walk, which starts at application, moves breadth first over the showing elements and
 * hands each to a visitor; waitFor simply repeats findAll. An element kept after the walk holds
 * its own reference to the accessible, so extentsOf and isChecked can ask it again later. Clicks
 * and keys are sent by runTool as external commands, to a display shared by all drivers in the
 * process.
 */
#include "AtspiDriver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

#include <atspi/atspi.h>

#include <deque>

namespace veltrana::test {

namespace {

// Adopts a reference the caller already holds and drops it when the last copy of the pointer goes.
// It adds none itself, so callers run g_object_ref first; without that, the g_object_unref in walk
// would leave the handle dangling.
std::shared_ptr<void> reference(AtspiAccessible* object) {
    return std::shared_ptr<void>(object, [](void* p) {
        if (p != nullptr) g_object_unref(p);
    });
}

// Takes ownership of the text, so it can wrap a libatspi call directly. Null becomes a null
// QString, and g_free accepts null.
QString takeString(gchar* text) {
    const QString value = text != nullptr ? QString::fromUtf8(text) : QString();
    g_free(text);
    return value;
}

// An unreadable state set counts as "state absent", so walk skips an element that vanished while
// it was queued.
bool hasState(AtspiAccessible* object, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    if (states == nullptr) return false;
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

bool isShowing(AtspiAccessible* object) {
    return hasState(object, ATSPI_STATE_SHOWING);
}

// A failed query gives nothing rather than an empty rectangle, which lets clickCentre fall back to
// the extents it already has.
std::optional<QRect> screenExtents(AtspiAccessible* object) {
    AtspiComponent* component = atspi_accessible_get_component_iface(object);
    if (component == nullptr) return std::nullopt;
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    if (rect == nullptr) return std::nullopt;
    const QRect extents(rect->x, rect->y, rect->width, rect->height);
    g_free(rect);
    return extents;
}

QString& inputDisplay() {
    static QString display;
    return display;
}

bool runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The child gets a copy of the whole environment with only DISPLAY replaced, so PATH and the
    // session bus address still reach it and this process keeps its own DISPLAY.
    if (!inputDisplay().isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), inputDisplay());
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    // waitForFinished is also false when the program could not be started or runs past 10 seconds.
    // The exit status comes before the code because the code means nothing after a crash.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

}  // namespace

AtspiDriver::AtspiDriver(qint64 pid) : pid_(pid) {
    atspi_init();
    atspi_set_timeout(3000, 15000);
}

AtspiDriver::~AtspiDriver() = default;

bool AtspiDriver::enableAccessibilityBus() {
    return runTool(QStringLiteral("gdbus"),
                   {"call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m",
                    "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<true>"});
}

// The caller owns the returned reference. Null also covers a process that has not registered on
// the bus yet, so waitFor may start before the program is up.
void* AtspiDriver::application() {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (desktop == nullptr) return nullptr;
    AtspiAccessible* found = nullptr;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count && found == nullptr; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app == nullptr) continue;
        if (static_cast<qint64>(atspi_accessible_get_process_id(app, nullptr)) == pid_) {
            // Always read fresh values: the program changes under us.
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            found = app;
        } else {
            g_object_unref(app);
        }
    }
    g_object_unref(desktop);
    return found;
}

// Each accessible in `pending` carries one reference, dropped after its visit or, when the limit
// stops the walk early, by the last loop. A visitor that keeps an object must take a reference of
// its own.
template <typename Visit>
void AtspiDriver::walk(Visit&& visit, bool activeWindowsOnly) {
    auto* app = static_cast<AtspiAccessible*>(application());
    if (app == nullptr) return;
    std::deque<AtspiAccessible*> pending{app};
    if (activeWindowsOnly) {
        std::deque<AtspiAccessible*> active;
        const gint count = atspi_accessible_get_child_count(app, nullptr);
        for (gint i = 0; i < count; ++i) {
            AtspiAccessible* window = atspi_accessible_get_child_at_index(app, i, nullptr);
            if (window == nullptr) continue;
            if (hasState(window, ATSPI_STATE_ACTIVE))
                active.push_back(window);
            else
                g_object_unref(window);
        }
        // Without an active window the walk still starts at the application and covers all its
        // windows. Otherwise `app` becomes null, so that the windows are treated as ordinary
        // elements below and get visited themselves.
        if (!active.empty()) {
            g_object_unref(app);
            pending = std::move(active);
            app = nullptr;
        }
    }
    int visited = 0;
    // The limits here and on the children end the walk even if the tree keeps growing or loops
    // back on itself.
    while (!pending.empty() && visited < 20000) {
        AtspiAccessible* object = pending.front();
        pending.pop_front();
        ++visited;
        // The application object is only a root: it is expanded without a showing check and not
        // visited. Children are queued only below showing elements, so a hidden one hides its
        // whole subtree.
        const bool showing = object == app || isShowing(object);
        if (showing) {
            if (object != app) visit(object);
            const gint count = atspi_accessible_get_child_count(object, nullptr);
            for (gint i = 0; i < count && i < 2000; ++i) {
                AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr);
                if (child != nullptr) pending.push_back(child);
            }
        }
        g_object_unref(object);
    }
    for (AtspiAccessible* rest : pending) g_object_unref(rest);
}

std::vector<AtspiDriver::Element> AtspiDriver::findAll(const QString& role, const QString& name) {
    std::vector<Element> found;
    walk([&](AtspiAccessible* object) {
        const QString objectName = takeString(atspi_accessible_get_name(object, nullptr));
        // Comparing the name first spares a bus call for the role of nearly every element.
        if (objectName != name) return;
        const QString objectRole = takeString(atspi_accessible_get_role_name(object, nullptr));
        if (!role.isEmpty() && objectRole != role) return;
        g_object_ref(object);
        // Unreadable extents are stored as an empty rectangle; waitFor passes over such an element
        // and tries again.
        found.push_back({objectRole, objectName, screenExtents(object).value_or(QRect()), reference(object)});
    });
    return found;
}

std::optional<AtspiDriver::Element> AtspiDriver::waitFor(const QString& role, const QString& name,
                                                         int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        auto found = findAll(role, name);
        for (Element& element : found)
            if (element.extents.width() > 0 && element.extents.height() > 0) return std::move(element);
        // Tested after the search, so a timeout of 0 still searches once.
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(100);
    }
}

std::optional<QRect> AtspiDriver::extentsOf(const Element& element) {
    return screenExtents(static_cast<AtspiAccessible*>(element.handle.get()));
}

QString AtspiDriver::describeTree() {
    QStringList lines;
    walk([&](AtspiAccessible* object) {
        const QRect r = screenExtents(object).value_or(QRect());
        lines << QStringLiteral("%1 '%2' %3,%4 %5x%6")
                     .arg(takeString(atspi_accessible_get_role_name(object, nullptr)),
                          takeString(atspi_accessible_get_name(object, nullptr)))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    });
    return lines.join(QLatin1Char('\n'));
}

std::optional<AtspiDriver::Element> AtspiDriver::focused() {
    std::optional<Element> found;
    // The focus is in the active window.
    walk(
        [&](AtspiAccessible* object) {
            // walk cannot be stopped from a visitor, so later visits return at once and the first
            // match stands.
            if (found || !hasState(object, ATSPI_STATE_FOCUSED)) return;
            g_object_ref(object);
            found = Element{takeString(atspi_accessible_get_role_name(object, nullptr)),
                            takeString(atspi_accessible_get_name(object, nullptr)),
                            screenExtents(object).value_or(QRect()), reference(object)};
        },
        true);
    return found;
}

void AtspiDriver::setInputDisplay(const QString& display) {
    inputDisplay() = display;
}

bool AtspiDriver::click(QPoint screenPoint) {
    // "mousemove --sync" waits for the pointer to move: it never returns when
    // the pointer is already there, so it first goes one pixel aside.
    return runTool(
        QStringLiteral("xdotool"),
        {"mousemove", QString::number(screenPoint.x() + 1), QString::number(screenPoint.y()), "mousemove",
         "--sync", QString::number(screenPoint.x()), QString::number(screenPoint.y()), "click", "1"});
}

bool AtspiDriver::clickCentre(const Element& element) {
    // The widget may have moved since it was found, so its place is read again. Extents of 100 x
    // 40 at (10, 20) give a click at (59, 39), as QRect's right and bottom edges are 109 and 59.
    const QRect extents = extentsOf(element).value_or(element.extents);
    if (extents.isEmpty()) return false;
    return click(extents.center());
}

bool AtspiDriver::pressKeys(const QString& keys) {
    return runTool(QStringLiteral("xdotool"), {"key", "--clearmodifiers", keys});
}

bool AtspiDriver::typeText(const QString& text) {
    // At 30 ms a key, 300 characters take about 9 of the 10 seconds runTool allows.
    return runTool(QStringLiteral("xdotool"), {"type", "--clearmodifiers", "--delay", "30", text});
}

bool AtspiDriver::isChecked(const Element& element) {
    AtspiStateSet* states =
        atspi_accessible_get_state_set(static_cast<AtspiAccessible*>(element.handle.get()));
    if (states == nullptr) return false;
    const bool checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED);
    g_object_unref(states);
    return checked;
}

}  // namespace veltrana::test
