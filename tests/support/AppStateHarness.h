#pragma once

// A headless AppState for tests: a real ProjectLibrary and DocumentStore in a
// temporary data folder, settings in a temporary config folder (or in memory),
// and fakes for every service that would touch the desktop: clock and timers,
// application shell, hot keys, click source, permissions, HUD and language
// model. Every switch (hot keys, lifecycle observers, launch task, tour
// prompt) is off unless asked for.
//
//   veltrana::test::AppStateHarness h;                 // defaults
//   h.state().setDocumentTitle("x");                   // a save is now pending
//   h.advance(0.4);                                    // the debounce timer fires
//   auto saved = h.reloadManifest();                   // what is on disk
//
// Construct with Options to switch things on or to seed the settings before
// the state starts (settings are created first, then `beforeStart` runs, then
// the AppState).

#include "App/AppState.h"
#include "App/BlankDocument.h"
#include "App/FakeTimerSource.h"
#include "App/FloatingHUDController.h"
#include "App/PermissionManager.h"
#include "App/StepRenderCache.h"
#include "App/TourAnchorRegistry.h"
#include "CaptureEngine/CaptureCoordinator.h"
#include "Models/DocumentStore.h"
#include "Models/ProjectLibrary.h"
#include "Models/TutorialDocument.h"
#include "Models/TutorialStep.h"
#include "Platform/Application/FakeApplicationShell.h"
#include "Platform/Clipboard/FakeClipboard.h"
#include "Platform/Desktop/FakeFileManager.h"
#include "Platform/Input/HotkeyService.h"
#include "Platform/Input/MouseEventSource.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Permissions/FakePermissionPlatform.h"
#include "Platform/Process/FakeProcessLauncher.h"
#include "Platform/Settings/InMemorySettingsStore.h"
#include "Platform/Settings/SettingsStore.h"
#include "Platform/TextRecognition/TextRecognizer.h"
#include "Platform/Windows/FakeWindowList.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace veltrana::test {

// Global hot keys without the X server: records what is registered and lets a
// test press a registered key.
class FakeHotkeyService final : public HotkeyService {
public:
    struct State {
        bool handlerInstalled = false;
        Handler handler;
        std::map<Handle, HotkeyId> registered;
        Handle nextHandle = 1;
    };

    explicit FakeHotkeyService(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool installHandler(Handler handler) override;
    void removeHandler() override;
    std::optional<Handle> registerHotkey(char key, std::uint32_t modifiers, HotkeyId id) override;
    void unregisterHotkey(Handle handle) override;

    // Presses the registered hot key with `id`; false when it is not registered.
    static bool press(State& state, std::uint32_t id);

private:
    std::shared_ptr<State> state_;
};

// Mouse-down notices without the X server.
class FakeMouseSource final : public MouseEventSource {
public:
    struct State {
        bool installed = false;
        bool enabled = false;
        Handler handler;
        // The platform refuses the listener (the click monitor cannot start).
        bool refuseInstall = false;
    };

    explicit FakeMouseSource(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool install(Handler handler) override;
    void setEnabled(bool enabled) override { state_->enabled = enabled; }
    void uninstall() override;

    // Delivers a notice when a listener is installed and enabled.
    static void send(State& state, const MouseSourceEvent& event);

private:
    std::shared_ptr<State> state_;
};

class AppStateHarness {
public:
    struct Options {
        bool registerHotkeys = false;
        bool observeLifecycle = false;
        bool bootstrap = false;
        bool promptTour = false;
        bool moveDeletedProjectsToTrash = false;
        std::shared_ptr<StepCopyGenerator> customCopyGenerator;
        // True: the settings live in memory (writes are counted, the system
        // language order is systemLanguages). False: JSON files in the
        // temporary config folder, system languages from the environment.
        bool inMemorySettings = true;
        QStringList systemLanguages{QStringLiteral("zh-Hans-CN")};
        // The answers of the permission checks at start-up (they can be
        // changed later through permissionPlatform()).
        bool permissionsGranted = false;
        // Runs after the settings exist and before the AppState is made.
        std::function<void(SettingsStore&)> beforeStart;
        // Runs before the AppState is made, with the project library's root
        // (to lay projects there for the launch).
        std::function<void(const QString& projectsRoot)> prepareLibrary;
        // The clipboard; empty: a FakeClipboard (see fakeClipboard()).
        std::shared_ptr<Clipboard> clipboard;
        // Grabs the screenshot of a click; the default throws (no screen).
        CaptureCoordinator::GrabFunction grab;
        // Inspects the clicked element; the default finds nothing.
        CaptureCoordinator::InspectFunction inspect;
        // Reads text for everything the state recognises (the text scanner,
        // the contour detector's text stage, the text under a manual box).
        // Empty: the process-wide Tesseract recogniser. See
        // ScriptedTextRecognizer.h for a double that answers from a table,
        // holds its answers until released, or fails.
        std::shared_ptr<TextRecognizer> textRecognizer;
        // The real capture: the X11 click monitor, inspector and grabber and
        // this machine's window list for the ignore test (tests on the display).
        bool realCapture = false;
        // The local language model; null: none (templates only).
        std::shared_ptr<LanguageModel> languageModel;
        // The exporter of each format; empty: the export engine's own.
        AppState::ExporterTable exporters;
        // Makes the recording HUD; empty: a NullFloatingHUDController (see hud()).
        std::function<std::unique_ptr<FloatingHUDController>()> makeHud;
        // The application shell; empty: the FakeApplicationShell of shell()
        // (which the state then does not use).
        std::shared_ptr<ApplicationShell> applicationShell;
    };

    AppStateHarness();
    explicit AppStateHarness(Options options);
    ~AppStateHarness();

    AppStateHarness(const AppStateHarness&) = delete;
    AppStateHarness& operator=(const AppStateHarness&) = delete;

    AppState& state() { return *state_; }
    FakeTimerSource& clock() { return *clock_; }
    FakeApplicationShell& shell() { return *shell_; }
    // The in-memory clipboard; null when Options.clipboard was given.
    FakeClipboard* fakeClipboard() { return fakeClipboard_.get(); }
    SettingsStore& settings() { return *settings_; }
    // The in-memory settings; null when the harness keeps them in files.
    InMemorySettingsStore* inMemorySettings() { return inMemorySettings_; }
    FakePermissionPlatform& permissionPlatform() { return *permissionPlatform_; }
    FakeHotkeyService::State& hotkeys() { return *hotkeys_; }
    FakeMouseSource::State& mouse() { return *mouse_; }
    // The null HUD; not to be called when Options.makeHud made another.
    NullFloatingHUDController& hud() { return *hud_; }
    // Starts nothing; its executable is the test program until a test sets another.
    FakeProcessLauncher& processLauncher() { return *processLauncher_; }
    // Records what the state's users show in the file manager.
    FakeFileManager& fileManager() { return *fileManager_; }
    // The windows on screen as the recording's ignore test sees them (none at
    // first); windows of this process count as the application's own.
    FakeWindowList& windows() { return *windows_; }

    // Folders: the projects root of the library and the settings folder.
    QString projectsRoot() const;
    QString configFolder() const;
    const ProjectLibrary& library() const { return library_; }

    // Moves the fake clock forward, running the timers that fall due.
    void advance(double seconds) { clock_->advance(seconds); }
    // The platform's lifecycle events.
    void fireResignActive() { shell_->fireResignActive(); }
    void fireWillTerminate() { shell_->fireWillTerminate(); }
    // Asks the shell to quit; true when the quit went through.
    bool requestQuit();

    // Gives the open document a project folder in the library root (as the
    // launch task does for the blank document) and returns its store.
    DocumentStore openProjectFolder();
    // The manifest of the open project as it is on disk.
    TutorialDocument reloadManifest() const;
    // Whether the open project has a manifest on disk.
    bool manifestExists() const;
    // Writes `image` as the screenshot of every step of the open document
    // into the open project (the project folder is made first when none is open).
    void writeStepImages(const QImage& image);

    // A document with `count` steps (images named but not written), each with
    // its own id, title "Step N" and no annotations.
    static TutorialDocument documentWithSteps(int count);
    // Installs `document` with the first step selected and an empty history.
    void loadDocument(const TutorialDocument& document);

private:
    QTemporaryDir root_;
    ProjectLibrary library_;
    std::shared_ptr<FakeTimerSource> clock_;
    std::shared_ptr<FakeApplicationShell> shell_;
    std::shared_ptr<FakeClipboard> fakeClipboard_;
    std::shared_ptr<SettingsStore> settings_;
    InMemorySettingsStore* inMemorySettings_ = nullptr;
    std::shared_ptr<FakePermissionPlatform> permissionPlatform_;
    std::shared_ptr<FakeHotkeyService::State> hotkeys_;
    std::shared_ptr<FakeMouseSource::State> mouse_;
    NullFloatingHUDController* hud_ = nullptr;
    std::shared_ptr<FakeProcessLauncher> processLauncher_;
    std::shared_ptr<FakeFileManager> fileManager_;
    std::shared_ptr<FakeWindowList> windows_ = std::make_shared<FakeWindowList>();
    std::unique_ptr<AppState> state_;
};

}  // namespace veltrana::test
