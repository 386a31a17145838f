#pragma once

#include <glib-object.h>

#include <utility>

namespace veltrana {

// Owns one reference to a GObject. libatspi's objects are unreferenced on the
// accessibility worker thread only: one that leaves it does so inside an
// AtspiElement, which hands its reference back to that thread.
class GObjectRef {
public:
    GObjectRef() = default;
    explicit GObjectRef(gpointer object) : object(object) {}
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
    GObjectRef(GObjectRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    GObjectRef& operator=(GObjectRef&& other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~GObjectRef() {
        if (object != nullptr) g_object_unref(object);
    }
    gpointer release() { return std::exchange(object, nullptr); }

    gpointer object = nullptr;
};

}  // namespace veltrana
