#pragma once

#include "Platform/Accessibility/AccessibilityService.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Clipboard/Clipboard.h"
#include "Platform/Desktop/FileManager.h"
#include "Platform/Input/HotkeyService.h"
#include "Platform/Input/MouseEventSource.h"
#include "Platform/Input/PointerPlace.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Permissions/PermissionPlatform.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"
#include "Platform/TextRecognition/TextRecognizer.h"
#include "Platform/Windows/ApplicationDirectory.h"
#include "Platform/Windows/WindowList.h"

#include <memory>

namespace veltrana {

// The one place that picks this machine's implementations: X11 for input,
// windows and screenshots, AT-SPI for accessibility, Tesseract for text
// recognition, the local model server for generated copy, and the Qt and
// freedesktop stand-ins for the desktop. Everything else takes the
// interfaces, so tests and another platform can hand in their own.
class LinuxServices {
public:
    // The XInput2 click source on its own X connection (opened at start).
    static std::unique_ptr<MouseEventSource> mouseEventSource();
    // Where the pointer is (root-window coordinates) and the top-level window
    // there (0: the root itself); each reader has its own X connection and
    // may be called from any thread.
    static PointerReader pointerReader();
    // The X server's key grabs.
    static std::unique_ptr<HotkeyService> hotkeyService();

    // What an accessibility inspector reads: the window list, the desktop
    // entries naming its applications and AT-SPI. One set per process, made
    // at the first call: the window list holds an X connection and AT-SPI
    // can be set up only once.
    struct Inspection {
        std::shared_ptr<const WindowList> windows;
        std::shared_ptr<const ApplicationDirectory> applications;
        std::shared_ptr<AccessibilityService> accessibility;
    };
    static const Inspection& inspection();

    // The process's one X11 screen source. Throws ScreenCapturePlatformError
    // while no X display can be opened (a later call tries again).
    static std::shared_ptr<ScreenCaptureSource> screenCapture();

    // The process-wide Tesseract recogniser (its engines are made on first use).
    static std::shared_ptr<const TextRecognizer> textRecognizer();
    // The local model server named by the environment (unavailable while
    // none is named there).
    static std::shared_ptr<LanguageModel> languageModel();

    static std::shared_ptr<ApplicationShell> applicationShell();
    static std::shared_ptr<Clipboard> clipboard();
    // The freedesktop FileManager1 service; the folder is opened without it.
    static std::shared_ptr<FileManager> fileManager();
    // QProcess and the running executable.
    static std::shared_ptr<ProcessLauncher> processLauncher();
    // This session's permissions: the accessibility bus switch and the X11 session.
    static std::shared_ptr<PermissionPlatform> permissionPlatform();
};

}  // namespace veltrana
