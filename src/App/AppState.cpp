/*
 * Builds the application state from its services and holds the setters and shared queries that its
 * other areas rely on. The constructor takes a service from the caller or falls back to the
 * platform's, reads the stored settings, makes a blank document, connects the derived undo query
 * and finally starts the optional parts its flags ask for. Field setters mostly go through one
 * helper that compares, stores and then emits, so listeners hear of real changes. Background work
 * takes a mark of the open document and compares it later to learn whether its result still
 * belongs to that document. The clock has to exist before the parts that are built with it.
 */
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/FloatingHUDController.h"
#include "App/PermissionManager.h"
#include "App/StepRenderCache.h"
#include "App/TourAnchorRegistry.h"
#include "CaptureEngine/CaptureCoordinator.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "Models/Labels.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Input/HotkeyService.h"
#include "Platform/Linux/LinuxServices.h"
#include "Platform/Settings/JsonFileSettingsStore.h"
#include "Platform/Settings/LocaleCode.h"
#include "Platform/Settings/SettingsStore.h"
#include "PrivacyEngine/SensitiveDetectionConfig.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"
#include "PrivacyEngine/TextScanner.h"
#include "RenderEngine/SmartButtonContourDetector.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace veltrana {

namespace {

// The detection categories of the scanner and both copy matchers.
SensitiveDetectionConfig defaultDetectionConfig() {
    return SensitiveDetectionConfig{{RedactionCategory::email, RedactionCategory::phone,
                                     RedactionCategory::apiKey, RedactionCategory::secretToken,
                                     RedactionCategory::passwordField, RedactionCategory::cardOrID}};
}

// Equality of the write rule: the type's own, where a NaN never equals anything.
template <typename T>
bool observedEqual(const T& a, const T& b) {
    // For a double field, writing 1.0 over 1.0 is no change, while writing NaN over NaN counts as
    // one and notifies again.
    return a == b;
}

// Whether `code` names a language the interface is localized in.
bool isLocalizedLanguage(const QString& code) {
    static const char* const languages[] = {"zh", "en", "ja", "ko", "de", "fr", "es", "pt", "it"};
    // The whole primary subtag is compared, not a prefix: "zh-Hant-TW" gives "zh" and matches,
    // "eng" matches nothing. An empty code gives an empty subtag and is refused too.
    const QString primary = code.section(QLatin1Char('-'), 0, 0).toLower();
    for (const char* language : languages)
        if (primary == QLatin1String(language)) return true;
    return false;
}

// The inspector of this machine's windows and accessibility, for this process.
std::shared_ptr<const AccessibilityInspector> platformInspector() {
    const LinuxServices::Inspection& platform = LinuxServices::inspection();
    return std::make_shared<AccessibilityInspector>(platform.windows, platform.applications,
                                                    platform.accessibility,
                                                    static_cast<qint32>(QCoreApplication::applicationPid()));
}

// A recording's clicks, inspections and screenshots on this machine.
CaptureCoordinator::Services platformCapture() {
    return CaptureCoordinator::platformServices(0.24, LinuxServices::mouseEventSource(), platformInspector(),
                                                &LinuxServices::screenCapture, QCoreApplication::applicationPid(),
                                                LinuxServices::pointerReader());
}

}  // namespace

// Because the body of this template is in a source file, another source file cannot instantiate it
// for a new field type from the header alone; a setter for a new type belongs here.
template <typename T>
void AppState::assignObserved(T& field, T value, void (AppState::*signal)()) {
    // The comparison has to come before the move, which overwrites the old value and leaves
    // `value` unspecified.
    const bool changed = !observedEqual(field, value);
    field = std::move(value);
    // Emitted after the store, so a slot that reads the getter already sees the new value. A slot
    // may write fields in turn; nothing here touches the field after the signal.
    if (changed) emit(this->*signal)();
}

// ---- Start-up ---------------------------------------------------------------

AppState::Services::Services() = default;
// Defined here and not in the header because the unique_ptr members point to types that are only
// forward-declared there; destroying or moving them needs the complete types included above.
AppState::Services::~Services() = default;
AppState::Services::Services(Services&&) noexcept = default;
AppState::Services& AppState::Services::operator=(Services&&) noexcept = default;

// `services` is taken by value and emptied member by member, so a service handed in must not be
// read from it again after its line. A null `userDefaults` is replaced in the initializer list,
// which lets the body dereference userDefaults_ without a check.
AppState::AppState(ProjectLibrary projectLibrary, std::shared_ptr<StepCopyGenerator> customCopyGenerator,
                   bool moveDeletedProjectsToTrash, bool registerHotkeys, bool observeLifecycle,
                   bool bootstrap, std::shared_ptr<SettingsStore> userDefaults, bool promptTour,
                   Services services, QObject* parent)
    : QObject(parent),
      lastCanvasNudgeAt(-std::numeric_limits<double>::infinity()),
      lastCapturePulseID_(QUuid::createUuid()),
      projectLibrary_(std::move(projectLibrary)),
      customCopyGenerator_(std::move(customCopyGenerator)),
      moveDeletedProjectsToTrash_(moveDeletedProjectsToTrash),
      userDefaults_(userDefaults ? std::move(userDefaults) : std::make_shared<JsonFileSettingsStore>()) {
    // Services, in the order of the fields that hold them.
    clock_ = services.clock ? std::move(services.clock) : makeSystemTimerSource();
    shell_ = services.shell ? std::move(services.shell) : LinuxServices::applicationShell();
    // Without a store of its own the language choice shares the very object that holds the two
    // settings, so both go through one store. userDefaults_ is already set by the initializer list
    // at this point.
    standardSettings_ = services.standardSettings ? std::move(services.standardSettings) : userDefaults_;
    clipboard_ = services.clipboard ? std::move(services.clipboard) : LinuxServices::clipboard();
    fileManager_ = services.fileManager ? std::move(services.fileManager) : LinuxServices::fileManager();
    // Unlike the services around it, an empty exporter table gets no default here and stays empty.
    exporters_ = std::move(services.exporters);
    processLauncher_ =
        services.processLauncher ? std::move(services.processLauncher) : LinuxServices::processLauncher();
    // The stored interface-language choice (the running localization was
    // picked from it when the process started).
    interfaceLanguage_ =
        storedInterfaceLanguage(QString::fromLatin1(kApplicationSettingsDomain), *standardSettings_);
    // The manager runs its first cheap check as it is made.
    permissions_ = services.permissions ? std::move(services.permissions)
                                        : std::make_unique<PermissionManager>(LinuxServices::permissionPlatform(), clock_);
    // The render cache and the persistence controller below get the same clock_ as a default
    // permission manager, so a timer source handed in by a test drives them together. Moving these
    // lines above the assignment of clock_ would hand them a null clock.
    tourAnchors_ = std::make_unique<TourAnchorRegistry>();
    renderCache_ = std::make_unique<StepRenderCache>(clock_);
    persistenceController_ = std::make_unique<DocumentPersistenceController>(clock_);
    // platformCapture() is evaluated only when no coordinator was handed in, so a caller with its
    // own does not reach for this machine's mouse source and window inspector here.
    captureCoordinator_ = services.captureCoordinator ? std::move(services.captureCoordinator)
                                                      : std::make_unique<CaptureCoordinator>(platformCapture());
    // Made whether or not hot keys are wanted, because globalHotkeyMonitor() dereferences the
    // pointer unchecked. The flag decides further down whether startGlobalHotkeys runs.
    globalHotkeyMonitor_ = std::make_unique<GlobalHotkeyMonitor>(
        services.hotkeys ? std::move(services.hotkeys) : LinuxServices::hotkeyService());
    // A null object stands in for a missing HUD, so hudController() can return a reference in
    // either case.
    hudController_ = services.hud ? std::move(services.hud) : std::make_unique<NullFloatingHUDController>();
    const SensitiveDetectionConfig detection = defaultDetectionConfig();
    // One recogniser is shared by the text scanner and the contour detector, so a replacement
    // handed in through the services reaches both.
    const std::shared_ptr<const TextRecognizer> recognizer =
        services.textRecognizer ? std::move(services.textRecognizer) : LinuxServices::textRecognizer();
    textScanner_ = std::make_unique<TextScanner>(SensitivePatternMatcher(detection), recognizer);
    // The test is on the optional, not on the pointer inside it: a present but null model is
    // passed on as null and switches the model off, while an absent one selects the platform's.
    // Testing the pointer would merge the two cases.
    copyProvider_ = std::make_unique<SmartStepCopyProvider>(
        detection, services.languageModel ? *services.languageModel : LinuxServices::languageModel());
    contourDetector_ = std::make_unique<SmartButtonContourDetector>(recognizer);

    // The two settings, read without notifying and without writing back.
    readStoredSettings();

    // The blank document; it has no project folder until the launch task or
    // a later operation gives it one.
    document_ = makeBlankDocument(defaultCopyLanguage());

    // The undo query follows its inputs before any view hears of a change.
    connect(this, &AppState::documentChanged, this, &AppState::refreshCanRemoveLastStep);
    // Qt runs directly connected slots in the order of connection. Connecting in the constructor
    // puts this object's slot ahead of those of views, which can connect only once the state
    // exists.
    connect(this, &AppState::recordingStateChanged, this, &AppState::refreshCanRemoveLastStep);

    // The callbacks look the document, store and selection up when they are called, so the cache
    // needs no new environment when another project is opened.
    giveRenderCacheItsEnvironment();

    if (promptTour) offerTourPrompt();

    windowInspector_ = services.windowInspector ? std::move(services.windowInspector) : platformInspector();

    // The recording hot key (and, while a recording runs, the pause key).
    if (registerHotkeys) startGlobalHotkeys();

    if (observeLifecycle) installLifecycleObservers();

    // The launch task: list the library, open the newest project or give the
    // blank document a folder.
    if (bootstrap) startLaunchTask();
}

// Defaulted here for the same reason as the destructor of Services: the unique_ptr fields need
// complete types to be destroyed.
AppState::~AppState() = default;

// Runs after document and recording-state changes and whenever the recording's list of steps
// changes. Going through the write rule keeps it quiet on most edits: canRemoveLastStepChanged is
// emitted only when the answer flips.
void AppState::refreshCanRemoveLastStep() {
    assignObserved(canRemoveLastStep_, lastStepIsFromThisRecording(), &AppState::canRemoveLastStepChanged);
}

void AppState::readStoredSettings() {
    // A key that was never stored leaves the field at its declared default, which is true for both
    // settings. The fields are assigned directly because the setters would emit and would also
    // write that value back.
    if (const auto stored = userDefaults_->boolValue(QString::fromLatin1(kAutoPrivacyRedactionEnabledKey)))
        autoPrivacyRedactionEnabled_ = *stored;
    if (const auto stored = userDefaults_->boolValue(QString::fromLatin1(kHideMainWindowWhileRecordingKey)))
        hideMainWindowWhileRecording_ = *stored;
}

void AppState::giveRenderCacheItsEnvironment() {
    // The callbacks hold the state through a QPointer, which turns null when the object is
    // destroyed, so a copy of them that outlives the state answers nothing instead of following a
    // dangling pointer.
    const QPointer<AppState> self(this);
    StepRenderCache::Environment environment;
    // The step is returned as a copy, since a reference into document_.steps would dangle after an
    // edit that reallocates or replaces the list. An id that is no longer in the document gives
    // nothing.
    environment.liveStep = [self](const QUuid& stepID) -> std::optional<TutorialStep> {
        if (!self) return std::nullopt;
        const auto index = self->stepIndex(stepID);
        if (!index) return std::nullopt;
        return self->document_.steps[*index];
    };
    environment.store = [self]() -> std::optional<DocumentStore> {
        if (!self) return std::nullopt;
        return self->documentStore_;
    };
    environment.selectedStepID = [self]() -> std::optional<QUuid> {
        if (!self) return std::nullopt;
        return self->selectedStepID_;
    };
    renderCache_->setEnvironment(std::move(environment));
}

void AppState::offerTourPrompt() {
    const bool hasSeenTour =
        userDefaults_->boolValue(QString::fromLatin1(kHasSeenInteractiveTourKey)).value_or(false);
    // A missing key counts as not seen. The key is not written here, so showing the prompt does
    // not by itself mark the tour as seen.
    if (hasSeenTour) return;
    // From here on isModalUIBlockingCommands answers true, as the prompt is already a stage other
    // than inactive.
    setTourStage(InteractiveTourStage::prompt());
    tourAnchors_->setObserving(true);
}

void AppState::installLifecycleObservers() {
    persistenceController_->installLifecycleObservers(*shell_, saveAction());
    // A quit whose save fails, or that would lose screenshots held only in
    // memory, is held back once, with the error shown, so an edit or a
    // screenshot is never lost without the user being told.
    QPointer<AppState> self(this);
    // The check answers whether the quit may go on. It writes as a side effect, so both writes are
    // tried again on each quit attempt, including the one after a quit was held back.
    shell_->setQuitCheck([self]() -> bool {
        if (!self) return true;
        // Screenshots held only in memory get one more write before they go.
        // Those still unwritten are named last, beside a failed save's error.
        const std::int64_t unsavedScreenshots = self->persistUnpersistedScreenshots();
        // Runs even when screenshots remain unwritten: the two kinds of loss are independent, and
        // a failure of one must not keep the other from being saved.
        const bool saved = self->flushPendingPersist();
        if (unsavedScreenshots > 0) {
            // The save's error is copied first because the screenshot report uses the same message
            // field. With save error "A" and report "B" the user sees "A", a line break and "B".
            // After a successful save the field may still hold an older, unrelated message, which
            // is therefore left out.
            const std::optional<QString> saveError = saved ? std::nullopt : self->lastErrorMessage_;
            self->reportUnsavedScreenshotsAtQuit(unsavedScreenshots);
            if (saveError && self->lastErrorMessage_)
                self->setLastErrorMessage(*saveError + u'\n' + *self->lastErrorMessage_);
        }
        if (saved && unsavedScreenshots == 0) return true;
        // The flag is not cleared here, so after one refusal the next quit goes through even if
        // the writes fail again; a full disk cannot trap the user in the application.
        if (self->quitHeldBackForFailedSave_) return true;
        self->quitHeldBackForFailedSave_ = true;
        return false;
    });
}

// Tries the running localization, then the stored override, then the system's languages in order,
// and ends at English. For example, with nothing running, no override and system codes
// "nl_NL.UTF-8" and "de_DE.UTF-8", "nl-NL" is passed over because its language is not localized,
// and "de-DE" decides.
CopyLanguage AppState::defaultCopyLanguage() const {
    // The localization the process runs with, once the application's entry
    // picked it: a language chosen later applies from the next start.
    if (const auto running = runningLocalization()) return fromLocaleIdentifier(*running);
    QStringList preferred;
    // The interface-language override of the application's own domain first.
    if (const auto stored = standardSettings_->domainValue(QString::fromLatin1(kApplicationSettingsDomain),
                                                           QString::fromLatin1(kInterfaceLanguagesKey));
        stored && stored->is_array() && !stored->empty() && stored->front().is_string()) {
        // The tests in the condition depend on their order: front() on an empty array is
        // undefined, and reading a value that is not a string as one throws. A malformed override
        // is skipped and the system's languages decide. Entries after the first are ignored.
        preferred.append(QString::fromStdString(stored->front().get<std::string>()));
    }
    preferred.append(standardSettings_->systemLanguages());
    for (const QString& code : preferred) {
        const QString normalized = normalizedLocaleCode(code);
        // The filter comes before the conversion so that an unsupported language falls through to
        // the user's next choice and does not end the search.
        if (!normalized.isEmpty() && isLocalizedLanguage(normalized)) return fromLocaleIdentifier(normalized);
    }
    return CopyLanguage::en;
}

// ---- Observed fields ---------------------------------------------------------

void AppState::setDocument(TutorialDocument value) {
    assignObserved(document_, std::move(value), &AppState::documentChanged);
}

// `change` works on a copy, because the write rule needs the old document to compare with. If it
// throws, the document stays as it was. Inside `change`, document() still returns the old state,
// and a write to the document made from there is overwritten by the final setDocument.
void AppState::modifyDocument(const std::function<void(TutorialDocument&)>& change) {
    TutorialDocument changed = document_;
    change(changed);
    setDocument(std::move(changed));
}

void AppState::setAutoPrivacyRedactionEnabled(bool value) {
    assignObserved(autoPrivacyRedactionEnabled_, value, &AppState::autoPrivacyRedactionEnabledChanged);
    // The store is written outside the write rule: assigning the value the field already has emits
    // nothing but still records it, which turns a default into an explicit choice.
    userDefaults_->setBool(QString::fromLatin1(kAutoPrivacyRedactionEnabledKey), value);
}

void AppState::setHideMainWindowWhileRecording(bool value) {
    assignObserved(hideMainWindowWhileRecording_, value, &AppState::hideMainWindowWhileRecordingChanged);
    userDefaults_->setBool(QString::fromLatin1(kHideMainWindowWhileRecordingKey), value);
}

// The history is edited in place and not compared afterwards, so listeners may be told of a call
// that changed nothing.
void AppState::modifyUndoHistory(const std::function<void(DocumentUndoHistory&)>& change) {
    change(undoHistory_);
    emit undoHistoryChanged();
}

void AppState::setDocumentStore(std::optional<DocumentStore> value) {
    documentStore_ = std::move(value);
    emit documentStoreChanged();
}

// Sets the field alone: the id is not checked against the document, and the note, redaction and
// contour selections are left as they are. An id without a step makes selectedStepIndex answer
// nothing.
void AppState::setSelectedStepID(std::optional<QUuid> value) {
    assignObserved(selectedStepID_, std::move(value), &AppState::selectedStepIDChanged);
}
void AppState::setRecordingState(RecordingState value) {
    assignObserved(recordingState_, std::move(value), &AppState::recordingStateChanged);
}
void AppState::setCanvasMode(CanvasInteractionMode value) {
    assignObserved(canvasMode_, std::move(value), &AppState::canvasModeChanged);
}
// Stored as given; no range is enforced here, so limits are up to the caller.
void AppState::setCanvasZoomScale(double value) {
    assignObserved(canvasZoomScale_, std::move(value), &AppState::canvasZoomScaleChanged);
}
void AppState::setInterfaceLanguageField(AppLanguage value) {
    assignObserved(interfaceLanguage_, std::move(value), &AppState::interfaceLanguageChanged);
}
void AppState::setShowLanguageRestartAlert(bool value) {
    assignObserved(showLanguageRestartAlert_, std::move(value), &AppState::showLanguageRestartAlertChanged);
}
void AppState::setIsRestartingForLanguage(bool value) {
    assignObserved(isRestartingForLanguage_, std::move(value), &AppState::isRestartingForLanguageChanged);
}
void AppState::setIsProcessingStep(bool value) {
    assignObserved(isProcessingStep_, std::move(value), &AppState::isProcessingStepChanged);
}
void AppState::setIsBatchRedacting(bool value) {
    assignObserved(isBatchRedacting_, std::move(value), &AppState::isBatchRedactingChanged);
}
void AppState::setBatchRedactionProgress(std::optional<QString> value) {
    assignObserved(batchRedactionProgress_, std::move(value), &AppState::batchRedactionProgressChanged);
}
void AppState::setIsLoadingProject(bool value) {
    assignObserved(isLoadingProject_, std::move(value), &AppState::isLoadingProjectChanged);
}
void AppState::setProjectLoadingTitle(QString value) {
    assignObserved(projectLoadingTitle_, std::move(value), &AppState::projectLoadingTitleChanged);
}
void AppState::setProjectLoadingProgress(double value) {
    assignObserved(projectLoadingProgress_, std::move(value), &AppState::projectLoadingProgressChanged);
}
void AppState::setProjectLoadingDetail(QString value) {
    assignObserved(projectLoadingDetail_, std::move(value), &AppState::projectLoadingDetailChanged);
}
void AppState::setIsPolishingCopy(bool value) {
    assignObserved(isPolishingCopy_, std::move(value), &AppState::isPolishingCopyChanged);
}
void AppState::setIsExporting(bool value) {
    assignObserved(isExporting_, std::move(value), &AppState::isExportingChanged);
}
void AppState::setShowPermissionSheet(bool value) {
    assignObserved(showPermissionSheet_, std::move(value), &AppState::showPermissionSheetChanged);
}
void AppState::setShowExportSheet(bool value) {
    assignObserved(showExportSheet_, std::move(value), &AppState::showExportSheetChanged);
}
void AppState::setShowProjectLibrarySheet(bool value) {
    assignObserved(showProjectLibrarySheet_, std::move(value), &AppState::showProjectLibrarySheetChanged);
}
void AppState::setShowFeedbackSheet(bool value) {
    assignObserved(showFeedbackSheet_, std::move(value), &AppState::showFeedbackSheetChanged);
}
void AppState::setTourStage(InteractiveTourStage value) {
    assignObserved(tourStage_, std::move(value), &AppState::tourStageChanged);
}
void AppState::setShowInspector(bool value) {
    assignObserved(showInspector_, std::move(value), &AppState::showInspectorChanged);
}
void AppState::setSelectedTextNoteID(std::optional<QUuid> value) {
    assignObserved(selectedTextNoteID_, std::move(value), &AppState::selectedTextNoteIDChanged);
}
void AppState::setEditingTextNoteID(std::optional<QUuid> value) {
    assignObserved(editingTextNoteID_, std::move(value), &AppState::editingTextNoteIDChanged);
}
void AppState::setSelectedRedactionID(std::optional<QUuid> value) {
    assignObserved(selectedRedactionID_, std::move(value), &AppState::selectedRedactionIDChanged);
}
void AppState::setIsContourSelected(bool value) {
    assignObserved(isContourSelected_, std::move(value), &AppState::isContourSelectedChanged);
}
void AppState::setStatusBanner(std::optional<QString> value) {
    assignObserved(statusBanner_, std::move(value), &AppState::statusBannerChanged);
}
void AppState::setLastErrorMessage(std::optional<QString> value) {
    assignObserved(lastErrorMessage_, std::move(value), &AppState::lastErrorMessageChanged);
}
void AppState::setLastExportURLs(QStringList value) {
    assignObserved(lastExportURLs_, std::move(value), &AppState::lastExportURLsChanged);
}
void AppState::setLastCapturedFeedback(std::optional<QString> value) {
    assignObserved(lastCapturedFeedback_, std::move(value), &AppState::lastCapturedFeedbackChanged);
}
void AppState::setLastCapturePulseID(QUuid value) {
    assignObserved(lastCapturePulseID_, std::move(value), &AppState::lastCapturePulseIDChanged);
}
void AppState::setRecentProjects(std::vector<ProjectSummary> value) {
    assignObserved(recentProjects_, std::move(value), &AppState::recentProjectsChanged);
}
void AppState::setActiveProjectLoadTask(AppTaskHandle value) {
    assignObserved(activeProjectLoadTask_, std::move(value), &AppState::activeProjectLoadTaskChanged);
}
void AppState::setActiveLibraryRefreshTask(AppTaskHandle value) {
    assignObserved(activeLibraryRefreshTask_, std::move(value), &AppState::activeLibraryRefreshTaskChanged);
}
void AppState::setCopyRefinementTail(AppTaskHandle value) {
    assignObserved(copyRefinementTail_, std::move(value), &AppState::copyRefinementTailChanged);
}

// ---- Shared queries and helpers ------------------------------------------

std::optional<std::size_t> AppState::selectedStepIndex() const {
    // The position is looked up from the id on each call, since reordering, inserting or deleting
    // steps shifts positions. Do not keep the result across a change of the document.
    if (!selectedStepID_) return std::nullopt;
    return stepIndex(*selectedStepID_);
}

std::optional<RedactionRegion> AppState::selectedRedaction() const {
    const auto index = selectedStepIndex();
    if (!index || !selectedRedactionID_) return std::nullopt;
    // The id is searched only in the selected step, so one left over from another step or a
    // deleted region gives nothing. The result is a copy; changing it does not change the
    // document.
    for (const RedactionRegion& region : document_.steps[*index].redactions)
        if (region.id == *selectedRedactionID_) return region;
    return std::nullopt;
}

// The first match wins: selected note, selected redaction, redaction tool, contour or highlight
// tool, arrow tool, overview. So a selected contour with the redaction tool active still shows the
// redaction panel.
InspectorContext AppState::inspectorContext() const {
    // A note counts only if the selected step holds it; a stale id falls through to the tests
    // below. The redaction test that follows looks at the id alone.
    if (selectedTextNoteID_) {
        if (const auto index = selectedStepIndex()) {
            for (const TextNoteAnnotation& note : document_.steps[*index].notes)
                if (note.id == *selectedTextNoteID_) return InspectorContext::textNote(note.id);
        }
    }
    if (selectedRedactionID_) return InspectorContext::redaction();
    if (canvasMode_ == CanvasInteractionMode::drawRedaction) return InspectorContext::redaction();
    if (isContourSelected_ || canvasMode_ == CanvasInteractionMode::setHighlight)
        return InspectorContext::contour();
    if (canvasMode_ == CanvasInteractionMode::drawArrow) return InspectorContext::arrows();
    return InspectorContext::stepOverview();
}

// Busy flags such as isExporting or isBatchRedacting do not count; callers that must wait for
// those have to test them separately.
bool AppState::isModalUIBlockingCommands() const {
    return showPermissionSheet_ || showExportSheet_ || showProjectLibrarySheet_ || showFeedbackSheet_ ||
           showLanguageRestartAlert_ || !tourStage_.isInactive() || isLoadingProject_;
}

// Take the mark before background work starts and pass it to isStillOpen before applying the
// result. The document id alone would also accept the same document after the render cache has
// moved on to another generation.
AppState::OpenDocumentMark AppState::openDocumentMark() const {
    return {document_.id, renderCache_->generation()};
}

bool AppState::isStillOpen(const OpenDocumentMark& mark) const {
    return document_.id == mark.documentID && renderCache_->generation() == mark.generation;
}

void AppState::pushUndoSnapshot() {
    TutorialDocument snapshot = document_;
    // A run whose results have not arrived yet leaves the document as its
    // entry holds it; an edit made now is still an entry of its own.
    const std::optional<std::uint64_t> newest = undoHistory_.newestUndoSerial();
    // runEntries_ holds weak pointers, so entries of finished and released runs are skipped. If a
    // live run owns serial 7 and 7 is the newest, record gets true; once a later edit has added
    // serial 8, it gets false although the run goes on. With an empty history no serial matches.
    const bool newestIsRunning = std::ranges::any_of(runEntries_, [&](const std::weak_ptr<RunEntry>& weak) {
        const auto entry = weak.lock();
        return entry && entry->liveAfterRun && entry->serial == newest;
    });
    modifyUndoHistory(
        [&](DocumentUndoHistory& history) { history.record(std::move(snapshot), newestIsRunning); });
}

void AppState::clearAnnotationSelection(bool resetTool) {
    // Comes first so that whatever a text field commits when it loses focus is already in the note
    // when its text is tested for being blank.
    resignTextEditing();
    if (editingTextNoteID_) {
        if (const auto index = selectedStepIndex()) {
            const auto& notes = document_.steps[*index].notes;
            // The id is copied because deleting the note may clear the field it came from. The
            // deletion also invalidates `notes` and `note`, so neither may be used after it.
            const QUuid editing = *editingTextNoteID_;
            const auto note = std::find_if(notes.begin(), notes.end(),
                                           [&](const TextNoteAnnotation& n) { return n.id == editing; });
            // Text of spaces or line breaks alone counts as blank. The deletion comes before the
            // selection fields are cleared.
            if (note != notes.end() && note->text.trimmed().isEmpty()) deleteTextNote(editing);
        }
    }
    setSelectedTextNoteID(std::nullopt);
    setEditingTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    setIsContourSelected(false);
    if (resetTool && canvasMode_ != CanvasInteractionMode::select)
        setCanvasMode(CanvasInteractionMode::select);
}

void AppState::showMainWindow() {
    shell_->unhideApplication();
    if (!shell_->showMainEditorWindow()) {
        if (presentMainWindow) {
            // The callback is copied before the call, so it can replace or clear presentMainWindow
            // while it runs without destroying the function being executed.
            const auto present = presentMainWindow;
            present();
        } else {
            shell_->presentMainWindow();
        }
    }
    // Activation comes last, after a window was found or requested, and happens on each of the
    // three paths.
    shell_->activateApplication();
}

void AppState::prefetchNeighbourSteps() {
    const auto index = selectedStepIndex();
    if (!index) return;
    std::vector<TutorialStep> neighbours;
    // At the ends just one neighbour exists: with three steps and the first selected, only the
    // second is rendered ahead. The index is unsigned, so the test below for a position above 0
    // also keeps the subtraction from wrapping around.
    if (*index + 1 < document_.steps.size()) neighbours.push_back(document_.steps[*index + 1]);
    if (*index > 0) neighbours.push_back(document_.steps[*index - 1]);
    renderCache_->prewarmSettles(neighbours);
}

void AppState::resignTextEditing() {
    shell_->resignTextEditing();
}

}  // namespace veltrana
