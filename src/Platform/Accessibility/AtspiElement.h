#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/AccessibilityElement.h"
#include "Platform/Accessibility/GObjectRef.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

namespace veltrana {

class AtspiWorker;

// How an element's extents become screen coordinates: asked in these
// coordinates, then moved by this origin.
struct AtspiElementFrame {
    AtspiCoordType coordinates = ATSPI_COORD_TYPE_SCREEN;
    QPoint origin;
    // Screen extents read earlier, for an element that may have left the
    // screen since (a menu item whose menu closed at the release).
    std::optional<QRect> known;
};

// An element handed out to callers: one libatspi object with the frame it
// was found in. Its reference is dropped on the worker thread.
class AtspiElement final : public AccessibilityElement {
public:
    // Takes the reference `object` holds; made on the worker thread.
    static AccessibilityElementRef make(GObjectRef object, const AtspiElementFrame& frame,
                                        const std::shared_ptr<AtspiWorker>& worker);

    AtspiElement(AtspiAccessible* object, AtspiElementFrame frame, std::shared_ptr<AtspiWorker> worker);
    ~AtspiElement() override;
    AtspiElement(const AtspiElement&) = delete;
    AtspiElement& operator=(const AtspiElement&) = delete;

    AtspiAccessible* object() const { return object_; }
    const AtspiElementFrame& frame() const { return frame_; }

private:
    AtspiAccessible* object_;
    AtspiElementFrame frame_;
    std::shared_ptr<AtspiWorker> worker_;
};

}  // namespace veltrana
