/*
 * Builds an AppState whose desktop services are fakes by default, and keeps hold of those fakes so
 * that a test can steer them and read what they recorded. The hot key and mouse fakes keep their
 * data in shared State objects: the service itself moves into the AppState, while the harness
 * keeps the State and delivers input through the static press and send. Construction runs in a
 * fixed order: temporary folder, permission answers, settings, the caller's seeding hooks,
 * services, and the AppState last. The remaining methods work on the open document and its project
 * folder.
 */
#include "AppStateHarness.h"

#include "App/PermissionManager.h"
#include "CaptureEngine/AccessibilityInspector.h"
#include "CaptureEngine/EventTapMonitor.h"
#include "CaptureEngine/ScreenGrabError.h"
#include "Models/DocumentStore.h"
#include "Platform/Settings/JsonFileSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

namespace veltrana::test {

bool FakeHotkeyService::installHandler(Handler handler) {
    state_->handlerInstalled = true;
    state_->handler = std::move(handler);
    return true;
}

void FakeHotkeyService::removeHandler() {
    state_->handlerInstalled = false;
    state_->handler = nullptr;
}

// Key and modifiers are ignored and no combination is refused. Handles count up from 1 and are not
// reused, so registering one id twice gives two entries that must be removed separately.
std::optional<HotkeyService::Handle> FakeHotkeyService::registerHotkey(char, std::uint32_t, HotkeyId id) {
    const Handle handle = state_->nextHandle++;
    state_->registered[handle] = id;
    return handle;
}

void FakeHotkeyService::unregisterHotkey(Handle handle) {
    state_->registered.erase(handle);
}

// Looks up by id, not by handle, and needs an installed handler as well as a registration;
// otherwise nothing is called and the result is false.
bool FakeHotkeyService::press(State& state, std::uint32_t id) {
    for (const auto& [handle, registered] : state.registered) {
        if (registered.id != id || !state.handlerInstalled || !state.handler) continue;
        // Called through a copy, because the handler may remove or replace itself while running.
        // Returning straight afterwards also means that changes it makes to the map cannot upset
        // the loop.
        const Handler handler = state.handler;
        handler(registered);
        return true;
    }
    return false;
}

bool FakeMouseSource::install(Handler handler) {
    // A refusal leaves the earlier state untouched, including any handler already there.
    if (state_->refuseInstall) return false;
    state_->installed = true;
    state_->handler = std::move(handler);
    return true;
}

void FakeMouseSource::uninstall() {
    state_->installed = false;
    state_->handler = nullptr;
}

void FakeMouseSource::send(State& state, const MouseSourceEvent& event) {
    // Installing is not enough: enabled starts out false, so a notice sent before setEnabled(true)
    // is dropped silently.
    if (!state.installed || !state.enabled || !state.handler) return;
    const Handler handler = state.handler;
    handler(event);
}

AppStateHarness::AppStateHarness() : AppStateHarness(Options{}) {}

// The initialisers rely on root_ being declared before library_, whose path is made from it.
AppStateHarness::AppStateHarness(Options options)
    : library_(root_.filePath(QStringLiteral("data/Veltrana/Projects"))),
      clock_(std::make_shared<FakeTimerSource>()),
      shell_(std::make_shared<FakeApplicationShell>()),
      permissionPlatform_(std::make_shared<FakePermissionPlatform>()),
      hotkeys_(std::make_shared<FakeHotkeyService::State>()),
      mouse_(std::make_shared<FakeMouseSource::State>()) {
    // Checked before settings are made or projects are laid in the folder.
    if (!root_.isValid()) throw std::runtime_error("no temporary folder for the harness");
    // Set before the PermissionManager is made, so the first check already sees these answers.
    permissionPlatform_->accessibility = options.permissionsGranted;
    permissionPlatform_->preflight = options.permissionsGranted;
    if (options.permissionsGranted) permissionPlatform_->setProbeDisplays(1);
    if (options.inMemorySettings) {
        auto store = std::make_shared<InMemorySettingsStore>();
        store->setSystemLanguages(options.systemLanguages);
        // The typed pointer is taken before ownership moves to settings_, which knows only the
        // base class. It stays null when settings are kept in files.
        inMemorySettings_ = store.get();
        settings_ = std::move(store);
    } else {
        settings_ = std::make_shared<JsonFileSettingsStore>(configFolder());
    }
    if (options.beforeStart) options.beforeStart(*settings_);
    if (options.prepareLibrary) options.prepareLibrary(library_.rootURL());
    // Forgets the writes made by beforeStart, so a test counts only those from the state's start
    // onwards.
    if (inMemorySettings_) inMemorySettings_->clearWrites();

    AppState::Services services;
    services.clock = clock_;
    services.shell = options.applicationShell ? options.applicationShell : shell_;
    services.standardSettings = settings_;
    if (options.clipboard) {
        services.clipboard = options.clipboard;
    } else {
        fakeClipboard_ = std::make_shared<FakeClipboard>();
        services.clipboard = fakeClipboard_;
    }
    services.permissions = std::make_unique<PermissionManager>(permissionPlatform_, clock_);
    if (options.makeHud) {
        services.hud = options.makeHud();
    } else {
        auto hud = std::make_unique<NullFloatingHUDController>();
        // The AppState will own the HUD; this plain pointer is valid only as long as state_ lives,
        // and stays null when makeHud is given.
        hud_ = hud.get();
        services.hud = std::move(hud);
    }
    services.hotkeys = std::make_unique<FakeHotkeyService>(hotkeys_);
    services.languageModel = options.languageModel;  // null: templates only
    services.textRecognizer = options.textRecognizer;
    processLauncher_ = std::make_shared<FakeProcessLauncher>();
    processLauncher_->setExecutablePath(QCoreApplication::applicationFilePath());
    services.processLauncher = processLauncher_;
    fileManager_ = std::make_shared<FakeFileManager>();
    services.fileManager = fileManager_;
    services.exporters = options.exporters;
    if (!options.realCapture)
        services.windowInspector = std::make_shared<AccessibilityInspector>(
            windows_, nullptr, nullptr, static_cast<qint32>(QCoreApplication::applicationPid()));

    CaptureCoordinator::Services capture;
    capture.eventTap =
        std::make_unique<EventTapMonitor>(0.24, 0.14, 0.36, std::make_unique<FakeMouseSource>(mouse_));
    capture.inspect = options.inspect ? options.inspect : [](const std::vector<ModifierKey>&, QPointF) {
        return AccessibilitySnapshot{};
    };
    capture.grab = options.grab ? options.grab : [](QPointF, qint64, bool) -> GrabbedFrame {
        throw std::runtime_error("the test harness has no screen");
    };
    if (!options.realCapture) services.captureCoordinator = std::make_unique<CaptureCoordinator>(std::move(capture));

    // Comes last because start-up may use any service at once. After the move the harness reaches
    // the fakes only through its own shared pointers.
    state_ = std::make_unique<AppState>(
        library_, options.customCopyGenerator, options.moveDeletedProjectsToTrash, options.registerHotkeys,
        options.observeLifecycle, options.bootstrap, settings_, options.promptTour, std::move(services));
}

// state_ is also the last member declared and would be destroyed first anyway; the explicit reset
// keeps that order if the members are rearranged.
AppStateHarness::~AppStateHarness() {
    // The state goes first: its services still point at the fakes.
    state_.reset();
}

QString AppStateHarness::projectsRoot() const {
    return library_.rootURL();
}

QString AppStateHarness::configFolder() const {
    return root_.filePath(QStringLiteral("config/Veltrana"));
}

// A refused quit leaves the count as it was, so a count going from 0 to 1 gives true and one
// staying at 0 gives false. It asks the harness's own fake shell, even when Options supplied
// another.
bool AppStateHarness::requestQuit() {
    const int before = shell_->quitCount();
    shell_->quit();
    return shell_->quitCount() > before;
}

// The store is made from the current document's id, so load the document first. A store already
// open is replaced.
DocumentStore AppStateHarness::openProjectFolder() {
    DocumentStore store(state_->document().id, library_.rootURL());
    state_->setDocumentStore(store);
    return store;
}

TutorialDocument AppStateHarness::reloadManifest() const {
    if (!state_->documentStore()) throw std::runtime_error("no project is open");
    return state_->documentStore()->loadManifest();
}

// Answers false when no project is open, where reloadManifest throws, so it can be asked first.
bool AppStateHarness::manifestExists() const {
    return state_->documentStore() && QFileInfo::exists(state_->documentStore()->manifestURL());
}

void AppStateHarness::writeStepImages(const QImage& image) {
    if (!state_->documentStore()) openProjectFolder();
    // Steps without an image name are skipped; the others all get the same picture under their own
    // names.
    for (const TutorialStep& step : state_->document().steps)
        if (!step.imageFileName.isEmpty()) state_->documentStore()->writeImage(image, step.imageFileName);
}

TutorialDocument AppStateHarness::documentWithSteps(int count) {
    TutorialDocument document = makeBlankDocument(CopyLanguage::en);
    for (int i = 0; i < count; ++i) {
        TutorialStep step;
        step.id = QUuid::createUuid();
        // Indexes start at 1: the first pass gives index 1 and "Step 1". The pixel size below is
        // only declared, as no image file exists until writeStepImages is called.
        step.index = i + 1;
        step.timestamp = document.createdAt;
        step.title = QStringLiteral("Step %1").arg(i + 1);
        step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        step.imagePixelWidth = 800;
        step.imagePixelHeight = 600;
        document.steps.push_back(std::move(step));
    }
    return document;
}

void AppStateHarness::loadDocument(const TutorialDocument& document) {
    state_->setDocument(document);
    // An empty document has no first step to read, so the selection is cleared instead.
    state_->setSelectedStepID(document.steps.empty() ? std::nullopt
                                                     : std::optional(document.steps.front().id));
    // Last, so that nothing recorded by the two setters remains and undo cannot go back past the
    // load.
    state_->modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
}

}  // namespace veltrana::test
