#include "Platform/Linux/LinuxServices.h"

#include "Platform/Accessibility/AtspiAccessibilityService.h"
#include "Platform/Application/QtApplicationShell.h"
#include "Platform/Clipboard/QtClipboard.h"
#include "Platform/Desktop/DBusFileManager.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Input/X11HotkeyService.h"
#include "Platform/Input/X11MouseEventSource.h"
#include "Platform/LanguageModel/LocalModelServer.h"
#include "Platform/Permissions/SystemPermissionPlatform.h"
#include "Platform/Process/QtProcessLauncher.h"
#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "Platform/Windows/DesktopApplicationDirectory.h"
#include "Platform/Windows/X11PointerPosition.h"
#include "Platform/Windows/X11WindowList.h"

#include <mutex>
#include <utility>

namespace veltrana {

std::unique_ptr<MouseEventSource> LinuxServices::mouseEventSource() {
    return createX11MouseEventSource();
}

std::unique_ptr<HotkeyService> LinuxServices::hotkeyService() {
    return createX11HotkeyService();
}

const LinuxServices::Inspection& LinuxServices::inspection() {
    static const Inspection platform = [] {
        Inspection result;
        auto windows = std::make_shared<X11WindowList>();
        result.windows = windows;
        result.applications = std::make_shared<DesktopApplicationDirectory>(windows);
        result.accessibility = std::make_shared<AtspiAccessibilityService>();
        return result;
    }();
    return platform;
}

PointerReader LinuxServices::pointerReader() {
    auto pointer = std::make_shared<std::pair<std::mutex, X11PointerPosition>>();
    return [pointer]() -> std::optional<PointerPlace> {
        std::lock_guard lock(pointer->first);
        const auto place = pointer->second.position();
        if (!place) return std::nullopt;
        return PointerPlace{place->location, place->window};
    };
}

std::shared_ptr<ScreenCaptureSource> LinuxServices::screenCapture() {
    return sharedX11ScreenCaptureSource();
}

std::shared_ptr<const TextRecognizer> LinuxServices::textRecognizer() {
    return TesseractTextRecognizer::shared();
}

std::shared_ptr<LanguageModel> LinuxServices::languageModel() {
    return LocalModelServer::fromEnvironment();
}

std::shared_ptr<ApplicationShell> LinuxServices::applicationShell() {
    return std::make_shared<QtApplicationShell>();
}

std::shared_ptr<Clipboard> LinuxServices::clipboard() {
    return std::make_shared<QtClipboard>();
}

std::shared_ptr<FileManager> LinuxServices::fileManager() {
    return std::make_shared<DBusFileManager>(std::make_shared<DesktopUrlOpener>());
}

std::shared_ptr<ProcessLauncher> LinuxServices::processLauncher() {
    return std::make_shared<QtProcessLauncher>();
}

std::shared_ptr<PermissionPlatform> LinuxServices::permissionPlatform() {
    return std::make_shared<SystemPermissionPlatform>();
}

}  // namespace veltrana
