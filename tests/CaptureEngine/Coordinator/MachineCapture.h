/*
 * Wires the real platform's mouse events, window inspection, screen grabber and pointer reader
 * into one set of coordinator services, so a test supplies only its startCapture callbacks.
 */
#pragma once

#include "CaptureEngine/AccessibilityInspector.h"
#include "CaptureEngine/CaptureCoordinator.h"
#include "Platform/Linux/LinuxServices.h"

#include <QCoreApplication>

#include <memory>

namespace veltrana::test {

// A recording on this machine's display and accessibility bus, as the
// application records.
inline CaptureCoordinator::Services machineCapture() {
    // The test process's own pid goes to both the inspector and the services, so windows a test
    // tags with getpid() stand for the recorder's own.
    const LinuxServices::Inspection& platform = LinuxServices::inspection();
    const qint64 pid = QCoreApplication::applicationPid();
    return CaptureCoordinator::platformServices(
        0.24, LinuxServices::mouseEventSource(),
        std::make_shared<AccessibilityInspector>(platform.windows, platform.applications, platform.accessibility,
                                                 static_cast<qint32>(pid)),
        &LinuxServices::screenCapture, pid, LinuxServices::pointerReader());
}

}  // namespace veltrana::test
