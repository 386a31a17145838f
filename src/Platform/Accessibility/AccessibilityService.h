#pragma once

#include "Platform/Accessibility/AccessibilityElement.h"

#include <QPointF>
#include <QString>

#include <QtGlobal>
#include <optional>

namespace veltrana {

// Reads other applications' user interface through the desktop's
// accessibility interface. Every request may block on the other process, up
// to the messaging timeout; a failed or timed-out request answers absent.
// Callable from any thread except the GUI thread (an application that asks
// itself would wait for its own event loop).
class AccessibilityService {
public:
    virtual ~AccessibilityService() = default;

    // Whether applications publish their accessibility trees (the
    // accessibility bus is enabled).
    virtual bool isTrusted() const = 0;

    // Asks for it to be enabled; true when the request was accepted.
    virtual bool requestTrust() = 0;

    // The longest wait for any one request, in seconds. Set once per process:
    // later calls keep the first value.
    virtual void ensureMessagingTimeout(float seconds) = 0;

    // The deepest element of the application with process id `pid` at a
    // global point; absent when the application is unknown, has nothing
    // there, or does not answer.
    virtual std::optional<AccessibilityElementRef> elementAtPosition(qint32 pid, QPointF point) = 0;

    // The menu item of any application that was selected (the pointer
    // rested on it, or the keyboard chose it) at a global point when this
    // call was made, though its menu may have closed since: a tap closes the
    // menu a few milliseconds after the press. Its position and size are
    // those it had while shown. Absent when none was; platforms that cannot
    // tell answer absent.
    virtual std::optional<AccessibilityElementRef> menuItemSelectedAt(QPointF point) {
        (void)point;
        return std::nullopt;
    }

    // The process that owns the element.
    virtual std::optional<qint32> processIdentifier(const AccessibilityElementRef& element) = 0;

    // The name of the toolkit the element's application is built with, as
    // the application tells it ("GTK", "Qt", "Chromium"); absent when it
    // tells none or the platform cannot say.
    virtual std::optional<QString> toolkitName(const AccessibilityElementRef& element) {
        (void)element;
        return std::nullopt;
    }

    // How many children the element has; absent when the request fails.
    virtual std::optional<int> childCount(const AccessibilityElementRef& element) {
        (void)element;
        return std::nullopt;
    }

    // One attribute (see AccessibilityAttribute); absent when the request
    // fails or the element has no such attribute. A secure text field never
    // answers its "AXValue".
    virtual std::optional<AccessibilityValue> attributeValue(const AccessibilityElementRef& element,
                                                             const QString& attribute) = 0;
};

}  // namespace veltrana
