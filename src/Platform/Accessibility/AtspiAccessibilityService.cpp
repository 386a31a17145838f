// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include "Platform/Accessibility/AtspiAttributeReader.h"
#include "Platform/Accessibility/AtspiElement.h"
#include "Platform/Accessibility/AtspiObject.h"
#include "Platform/Accessibility/AtspiWorker.h"

#include "Platform/Accessibility/AtspiAccessibilityService.h"

#include "Platform/Accessibility/AccessibilityBusStatus.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace veltrana {

using namespace atspi;

AtspiAccessibilityService::AtspiAccessibilityService() = default;

// Started on first use, so that making a service never waits for the bus.
std::shared_ptr<AtspiWorker> AtspiAccessibilityService::worker() const {
    std::call_once(workerOnce_, [this] { worker_ = AtspiWorker::shared(); });
    return worker_;
}

AtspiAccessibilityService::~AtspiAccessibilityService() = default;

bool AtspiAccessibilityService::isAvailable() const {
    return worker()->isAvailable();
}

bool AtspiAccessibilityService::isTrusted() const {
    return AccessibilityBusStatus::isEnabled();
}

bool AtspiAccessibilityService::requestTrust() {
    return AccessibilityBusStatus::setEnabled(true);
}

void AtspiAccessibilityService::ensureMessagingTimeout(float seconds) {
    worker()->setTimeoutOnce(std::clamp(static_cast<int>(seconds * 1000.0f), 1, 600000));
}

std::optional<AccessibilityElementRef> AtspiAccessibilityService::elementAtPosition(qint32 pid,
                                                                                    QPointF point) {
    if (!worker()->isAvailable() || pid <= 0) return std::nullopt;
    auto worker = this->worker();
    return worker->call<std::optional<AccessibilityElementRef>>(
        [worker, pid, point]() -> std::optional<AccessibilityElementRef> {
            worker->handleIncomingTraffic();
            AtspiTreeSearch& search = worker->search();
            auto hit = search.elementAt(pid, point);
            if (!hit) return std::nullopt;
            return AtspiElement::make(std::move(*hit),
                                      AtspiElementFrame{search.coordinates(), search.origin(), std::nullopt},
                                      worker);
        });
}

std::optional<AccessibilityElementRef> AtspiAccessibilityService::menuItemSelectedAt(QPointF point) {
    if (!worker()->isAvailable()) return std::nullopt;
    const auto askedAt = std::chrono::steady_clock::now();
    auto worker = this->worker();
    return worker->call<std::optional<AccessibilityElementRef>>(
        [worker, point, askedAt]() -> std::optional<AccessibilityElementRef> {
            worker->handleIncomingTraffic();
            auto item = worker->menus().selectedMenuItemAt(point, askedAt);
            if (!item) return std::nullopt;
            return AtspiElement::make(std::move(item->first),
                                      AtspiElementFrame{ATSPI_COORD_TYPE_SCREEN, QPoint(), item->second},
                                      worker);
        });
}

std::optional<qint32> AtspiAccessibilityService::processIdentifier(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->isAvailable()) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<qint32>>([object]() -> std::optional<qint32> {
        GError* error = nullptr;
        const guint pid = atspi_accessible_get_process_id(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        if (pid == 0 || pid > 0x7fffffffU) return std::nullopt;
        return static_cast<qint32>(pid);
    });
}

std::optional<QString> AtspiAccessibilityService::toolkitName(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->isAvailable()) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<QString>>([object]() -> std::optional<QString> {
        GError* error = nullptr;
        GObjectRef application(atspi_accessible_get_application(object, &error));
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        if (application.object == nullptr) return std::nullopt;
        gchar* name = atspi_accessible_get_toolkit_name(asAccessible(application), &error);
        auto toolkit = takeString(name, error);
        if (toolkit && toolkit->trimmed().isEmpty()) return std::nullopt;
        return toolkit;
    });
}

std::optional<int> AtspiAccessibilityService::childCount(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->isAvailable()) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<int>>([object]() -> std::optional<int> {
        GError* error = nullptr;
        const gint count = atspi_accessible_get_child_count(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        return count < 0 ? std::nullopt : std::optional<int>(count);
    });
}

std::optional<AccessibilityValue> AtspiAccessibilityService::attributeValue(
    const AccessibilityElementRef& element, const QString& attribute) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->isAvailable()) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    const AtspiElementFrame frame = atspi->frame();
    auto worker = this->worker();
    // `element` keeps the object referenced until the call returns.
    return worker->call<std::optional<AccessibilityValue>>([worker, object, frame, attribute] {
        return AtspiAttributeReader::read(object, frame, attribute, worker);
    });
}

}  // namespace veltrana
