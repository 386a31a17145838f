#include "Platform/Accessibility/AtspiElement.h"

#include "Platform/Accessibility/AtspiWorker.h"

#include <utility>

namespace veltrana {

AccessibilityElementRef AtspiElement::make(GObjectRef object, const AtspiElementFrame& frame,
                                           const std::shared_ptr<AtspiWorker>& worker) {
    return std::make_shared<AtspiElement>(static_cast<AtspiAccessible*>(object.release()), frame, worker);
}

AtspiElement::AtspiElement(AtspiAccessible* object, AtspiElementFrame frame,
                           std::shared_ptr<AtspiWorker> worker)
    : object_(object), frame_(std::move(frame)), worker_(std::move(worker)) {}

AtspiElement::~AtspiElement() {
    gpointer object = object_;
    worker_->post([object] { g_object_unref(object); });
}

}  // namespace veltrana
