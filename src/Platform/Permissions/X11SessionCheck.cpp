// Qt first; Xlib last (its macros would break Qt headers after it).
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace veltrana {

bool runningInX11Session() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return false;
    // XWayland announces itself with an extension of that name.
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(x11->display(), "XWAYLAND", &opcode, &event, &error) == 0;
}

}  // namespace veltrana
