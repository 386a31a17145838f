#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/AccessibilityElement.h"
#include "Platform/Accessibility/AccessibilityRoleTable.h"
#include "Platform/Accessibility/AtspiElement.h"

#include <QString>

#include <memory>
#include <optional>

namespace veltrana {

class AtspiWorker;

// Answers an AX attribute request from a libatspi object: the role through
// the role table, texts, the parent and window as further elements, and the
// frame in screen coordinates. Runs on the worker thread only.
class AtspiAttributeReader {
public:
    // `worker` is handed to the elements the answer holds (parent, window).
    static std::optional<AccessibilityValue> read(AtspiAccessible* object, const AtspiElementFrame& frame,
                                                  const QString& name,
                                                  const std::shared_ptr<AtspiWorker>& worker);

    // The AX role and subrole of the object, absent when it does not answer.
    static std::optional<AccessibilityRoleTable::Names> axRole(AtspiAccessible* object);
};

}  // namespace veltrana
