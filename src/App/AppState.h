#pragma once

// The one application state: the open tutorial, the selection, the canvas
// tool, recording, sheets, busy flags, messages, undo history, the open
// project store and the services the application owns. Views read its
// observed fields (Q_PROPERTYs with NOTIFY signals) and call its operations;
// it never includes a widget. Main thread only.
//
// The class is split by area. Members are declared below in sections, and
// each area's operations live in their own file:
//   AppState.cpp             fields, write rule, shared helpers, start-up
//   AppStatePersistence.cpp  saving the open document
//   AppStateSelection.cpp    canvas selection, undo and redo, document header
//   AppStateEditing.cpp      step edits and annotation transforms
//   AppStateProjects.cpp     new tutorial, project list, opening, deleting
//   AppStateRecording.cpp    recording control, captured steps, rewrites of their texts
//   DemoTutorial.cpp         the built-in demo tutorial
//   AppStatePrivacy.cpp      privacy edits and the start of the document-wide runs
//   AppStateCopy.cpp         rewriting step texts
//   AppStateBatch.cpp        fitting the contours of every step
//   AppStateTour.cpp         the interactive tour and the feedback sheet
//   AppStateLanguage.cpp     the interface language and the relaunch
//   AppStateLocalModel.cpp   whether the local model server answers
//   AppStateHistory.cpp      how the results of long runs meet the undo
//                            history and the disk
// The long runs are classes of their own in Runs/, owned by the state while
// they run: DocumentWideRun (with the specs of DocumentScanRun and
// ContourFittingRun), CopyRewriteRun, CapturedStepPipeline, ProjectLoadRun.
// They reach the state through its public face and RunHost (Runs/RunHost.h),
// which the state implements privately.
// Add a new area as a new section here and a new AppState<Area>.cpp.

#include "App/AppLanguage.h"
#include "App/AppTask.h"
#include "App/CanvasInteractionMode.h"
#include "App/DocumentPersistenceController.h"
#include "App/InspectorContext.h"
#include "App/InteractiveTour.h"
#include "App/RecordingState.h"
#include "App/Runs/RunHost.h"
#include "App/TimerSource.h"
#include "CaptureEngine/CapturedStepPayload.h"
#include "ExportEngine/ExportOptions.h"
#include "IntelligenceEngine/GeneratedStepCopy.h"
#include "Models/DocumentStore.h"
#include "Models/NormalizedPoint.h"
#include "Models/ProjectLibrary.h"
#include "Models/ProjectSummary.h"
#include "Models/RedactionRegion.h"
#include "Models/TextNoteAnnotation.h"
#include "Models/TutorialDocument.h"
#include "Models/TutorialStep.h"
#include "Models/UndoHistory.h"
#include "PrivacyEngine/BatchRedaction.h"

#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

struct DemoStepPlan;
struct DemoShot;

class AccessibilityInspector;
class ApplicationShell;
class CaptureCoordinator;
class CapturedStepPipeline;
class Clipboard;
class CopyRewriteRun;
class DocumentWideRun;
class FileManager;
class FloatingHUDController;
class GlobalHotkeyMonitor;
class HotkeyService;
class LanguageModel;
class PermissionManager;
class ProcessLauncher;
class ProjectLoadRun;
class SettingsStore;
class SmartButtonContourDetector;
class SmartStepCopyProvider;
class StepRenderCache;
class StepCopyGenerator;
class TextRecognizer;
class TextScanner;
class TourAnchorRegistry;
class TutorialExporter;

class AppState : public QObject, private RunHost {
    Q_OBJECT

    // ---- Observed fields ------------------------------------------------
    // Write rule: a write of a value equal to the stored one stores it
    // silently; any other write emits the field's NOTIFY signal (a NaN is
    // never equal). documentStore and undoHistory notify on every write.
    Q_PROPERTY(veltrana::TutorialDocument document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(std::optional<QUuid> selectedStepID READ selectedStepID WRITE setSelectedStepID NOTIFY
                   selectedStepIDChanged)
    Q_PROPERTY(veltrana::RecordingState recordingState READ recordingState WRITE setRecordingState NOTIFY
                   recordingStateChanged)
    Q_PROPERTY(veltrana::CanvasInteractionMode canvasMode READ canvasMode WRITE setCanvasMode NOTIFY
                   canvasModeChanged)
    Q_PROPERTY(
        double canvasZoomScale READ canvasZoomScale WRITE setCanvasZoomScale NOTIFY canvasZoomScaleChanged)
    Q_PROPERTY(bool autoPrivacyRedactionEnabled READ autoPrivacyRedactionEnabled WRITE
                   setAutoPrivacyRedactionEnabled NOTIFY autoPrivacyRedactionEnabledChanged)
    Q_PROPERTY(bool hideMainWindowWhileRecording READ hideMainWindowWhileRecording WRITE
                   setHideMainWindowWhileRecording NOTIFY hideMainWindowWhileRecordingChanged)
    Q_PROPERTY(veltrana::AppLanguage interfaceLanguage READ interfaceLanguage WRITE setInterfaceLanguageField
                   NOTIFY interfaceLanguageChanged)
    Q_PROPERTY(bool showLanguageRestartAlert READ showLanguageRestartAlert WRITE setShowLanguageRestartAlert
                   NOTIFY showLanguageRestartAlertChanged)
    Q_PROPERTY(bool isRestartingForLanguage READ isRestartingForLanguage WRITE setIsRestartingForLanguage
                   NOTIFY isRestartingForLanguageChanged)
    Q_PROPERTY(
        bool isProcessingStep READ isProcessingStep WRITE setIsProcessingStep NOTIFY isProcessingStepChanged)
    Q_PROPERTY(
        bool isBatchRedacting READ isBatchRedacting WRITE setIsBatchRedacting NOTIFY isBatchRedactingChanged)
    Q_PROPERTY(std::optional<QString> batchRedactionProgress READ batchRedactionProgress WRITE
                   setBatchRedactionProgress NOTIFY batchRedactionProgressChanged)
    Q_PROPERTY(
        bool isLoadingProject READ isLoadingProject WRITE setIsLoadingProject NOTIFY isLoadingProjectChanged)
    Q_PROPERTY(QString projectLoadingTitle READ projectLoadingTitle WRITE setProjectLoadingTitle NOTIFY
                   projectLoadingTitleChanged)
    Q_PROPERTY(double projectLoadingProgress READ projectLoadingProgress WRITE setProjectLoadingProgress
                   NOTIFY projectLoadingProgressChanged)
    Q_PROPERTY(QString projectLoadingDetail READ projectLoadingDetail WRITE setProjectLoadingDetail NOTIFY
                   projectLoadingDetailChanged)
    Q_PROPERTY(
        bool isPolishingCopy READ isPolishingCopy WRITE setIsPolishingCopy NOTIFY isPolishingCopyChanged)
    Q_PROPERTY(bool isExporting READ isExporting WRITE setIsExporting NOTIFY isExportingChanged)
    Q_PROPERTY(bool showPermissionSheet READ showPermissionSheet WRITE setShowPermissionSheet NOTIFY
                   showPermissionSheetChanged)
    Q_PROPERTY(
        bool showExportSheet READ showExportSheet WRITE setShowExportSheet NOTIFY showExportSheetChanged)
    Q_PROPERTY(bool showProjectLibrarySheet READ showProjectLibrarySheet WRITE setShowProjectLibrarySheet
                   NOTIFY showProjectLibrarySheetChanged)
    Q_PROPERTY(bool showFeedbackSheet READ showFeedbackSheet WRITE setShowFeedbackSheet NOTIFY
                   showFeedbackSheetChanged)
    Q_PROPERTY(
        veltrana::InteractiveTourStage tourStage READ tourStage WRITE setTourStage NOTIFY tourStageChanged)
    Q_PROPERTY(bool showInspector READ showInspector WRITE setShowInspector NOTIFY showInspectorChanged)
    Q_PROPERTY(std::optional<QUuid> selectedTextNoteID READ selectedTextNoteID WRITE setSelectedTextNoteID
                   NOTIFY selectedTextNoteIDChanged)
    Q_PROPERTY(std::optional<QUuid> editingTextNoteID READ editingTextNoteID WRITE setEditingTextNoteID NOTIFY
                   editingTextNoteIDChanged)
    Q_PROPERTY(std::optional<QUuid> selectedRedactionID READ selectedRedactionID WRITE setSelectedRedactionID
                   NOTIFY selectedRedactionIDChanged)
    Q_PROPERTY(bool isContourSelected READ isContourSelected WRITE setIsContourSelected NOTIFY
                   isContourSelectedChanged)
    Q_PROPERTY(std::optional<QString> statusBanner READ statusBanner WRITE setStatusBanner NOTIFY
                   statusBannerChanged)
    Q_PROPERTY(std::optional<QString> lastErrorMessage READ lastErrorMessage WRITE setLastErrorMessage NOTIFY
                   lastErrorMessageChanged)
    Q_PROPERTY(
        QStringList lastExportURLs READ lastExportURLs WRITE setLastExportURLs NOTIFY lastExportURLsChanged)
    Q_PROPERTY(std::optional<QString> lastCapturedFeedback READ lastCapturedFeedback WRITE
                   setLastCapturedFeedback NOTIFY lastCapturedFeedbackChanged)
    Q_PROPERTY(QUuid lastCapturePulseID READ lastCapturePulseID WRITE setLastCapturePulseID NOTIFY
                   lastCapturePulseIDChanged)
    Q_PROPERTY(std::vector<veltrana::ProjectSummary> recentProjects READ recentProjects WRITE
                   setRecentProjects NOTIFY recentProjectsChanged)
    Q_PROPERTY(veltrana::AppTaskHandle activeProjectLoadTask READ activeProjectLoadTask WRITE
                   setActiveProjectLoadTask NOTIFY activeProjectLoadTaskChanged)
    Q_PROPERTY(veltrana::AppTaskHandle activeLibraryRefreshTask READ activeLibraryRefreshTask WRITE
                   setActiveLibraryRefreshTask NOTIFY activeLibraryRefreshTaskChanged)
    Q_PROPERTY(veltrana::AppTaskHandle copyRefinementTail READ copyRefinementTail WRITE setCopyRefinementTail
                   NOTIFY copyRefinementTailChanged)
    Q_PROPERTY(veltrana::UndoHistory<veltrana::TutorialDocument> undoHistory READ undoHistory NOTIFY
                   undoHistoryChanged)
    Q_PROPERTY(std::optional<veltrana::DocumentStore> documentStore READ documentStore WRITE setDocumentStore
                   NOTIFY documentStoreChanged)
    // Local model: whether the local model server answered the latest ask.
    Q_PROPERTY(bool isLocalModelAvailable READ isLocalModelAvailable NOTIFY isLocalModelAvailableChanged)
    // Recording: true while a start awaits its permission check (the start
    // commands are disabled meanwhile).
    Q_PROPERTY(bool isStartingRecording READ isStartingRecording NOTIFY isStartingRecordingChanged)
    // Recording: whether removeLastStep would act now (the document's last
    // step is one the running recording appended). Derived; follows the
    // document, the recording state and the recording's record of its steps.
    Q_PROPERTY(bool canRemoveLastStep READ canRemoveLastStep NOTIFY canRemoveLastStepChanged)

public:
    using DocumentUndoHistory = UndoHistory<TutorialDocument>;
    using StepTransform = std::function<void(TutorialStep&)>;
    // The exporter that writes a format.
    using ExporterTable = std::function<std::shared_ptr<const TutorialExporter>(ExportFormat)>;

    // The services the state works with. Every member left empty is made as
    // the application makes it; tests hand in fakes (tests/support/AppStateHarness.h).
    struct Services {
        Services();
        ~Services();
        Services(Services&&) noexcept;
        Services& operator=(Services&&) noexcept;

        // Empty: the X11 click monitor, inspector and grabber, 0.24 s same-spot interval.
        std::unique_ptr<CaptureCoordinator> captureCoordinator;
        // Empty: the X server's key grabs.
        std::unique_ptr<HotkeyService> hotkeys;
        // The text recogniser of the scanner and the contour detector. Empty:
        // the process-wide Tesseract recogniser.
        std::shared_ptr<const TextRecognizer> textRecognizer;
        // Absent: the local model server named by the environment. Present:
        // that model, or none at all (templates only) when it is null.
        std::optional<std::shared_ptr<LanguageModel>> languageModel;
        // Empty: the Qt application.
        std::shared_ptr<ApplicationShell> shell;
        // Empty: a HUD that shows nothing (until the HUD window exists).
        std::unique_ptr<FloatingHUDController> hud;
        // Empty: a permission manager with this session's permissions (the
        // accessibility switch and the X11 session) on the state's clock.
        std::unique_ptr<PermissionManager> permissions;
        // Empty: Qt timers and a monotonic clock.
        std::shared_ptr<TimerSource> clock;
        // The application's own settings domain (interface-language override).
        // Empty: the standard settings store.
        std::shared_ptr<SettingsStore> standardSettings;
        // Empty: the desktop's clipboard.
        std::shared_ptr<Clipboard> clipboard;
        // Starts the new instance of a relaunch. Empty: QProcess and the
        // running executable.
        std::shared_ptr<ProcessLauncher> processLauncher;
        // The desktop's file manager, for showing written files. Empty: the
        // freedesktop FileManager1 service, the folder opened without it.
        std::shared_ptr<FileManager> fileManager;
        // The exporter of each format. Empty: the export engine's own.
        ExporterTable exporters;
        // Tells whose window is topmost under a click (recording's ignore
        // test). Empty: this machine's window list and this process.
        std::shared_ptr<const AccessibilityInspector> windowInspector;
    };

    // ---- Start-up ------------------------------------------------------
    // The one state of the process. `userDefaults` holds the two settings and
    // the tour key. The flags switch on the hot keys, the save-on-deactivate
    // and save-on-quit observers, the launch task and the first-launch tour
    // prompt.
    AppState(ProjectLibrary projectLibrary, std::shared_ptr<StepCopyGenerator> customCopyGenerator,
             bool moveDeletedProjectsToTrash, bool registerHotkeys, bool observeLifecycle, bool bootstrap,
             std::shared_ptr<SettingsStore> userDefaults, bool promptTour, Services services = {},
             QObject* parent = nullptr);
    ~AppState() override;

    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // The output language of a new document: the running localization, once
    // one is installed; before that the first of the user's preferred
    // languages (interface-language override first, then the system's order)
    // that the application is localized in; en otherwise.
    CopyLanguage defaultCopyLanguage() const;

    // ---- Observed fields: read and write --------------------------------
    const TutorialDocument& document() const { return document_; }
    void setDocument(TutorialDocument value);
    // Changes the document in place as one write of the field.
    void modifyDocument(const std::function<void(TutorialDocument&)>& change);
    const std::optional<QUuid>& selectedStepID() const { return selectedStepID_; }
    void setSelectedStepID(std::optional<QUuid> value);
    RecordingState recordingState() const { return recordingState_; }
    void setRecordingState(RecordingState value);
    CanvasInteractionMode canvasMode() const { return canvasMode_; }
    void setCanvasMode(CanvasInteractionMode value);
    double canvasZoomScale() const { return canvasZoomScale_; }
    void setCanvasZoomScale(double value);
    // The two settings: every assignment is also written to userDefaults.
    bool autoPrivacyRedactionEnabled() const { return autoPrivacyRedactionEnabled_; }
    void setAutoPrivacyRedactionEnabled(bool value);
    bool hideMainWindowWhileRecording() const { return hideMainWindowWhileRecording_; }
    void setHideMainWindowWhileRecording(bool value);
    AppLanguage interfaceLanguage() const { return interfaceLanguage_; }
    // The field alone; the language menu's operation is setInterfaceLanguage.
    void setInterfaceLanguageField(AppLanguage value);
    bool showLanguageRestartAlert() const { return showLanguageRestartAlert_; }
    void setShowLanguageRestartAlert(bool value);
    bool isRestartingForLanguage() const { return isRestartingForLanguage_; }
    void setIsRestartingForLanguage(bool value);
    bool isProcessingStep() const { return isProcessingStep_; }
    void setIsProcessingStep(bool value);
    bool isBatchRedacting() const { return isBatchRedacting_; }
    void setIsBatchRedacting(bool value);
    const std::optional<QString>& batchRedactionProgress() const { return batchRedactionProgress_; }
    void setBatchRedactionProgress(std::optional<QString> value);
    bool isLoadingProject() const { return isLoadingProject_; }
    void setIsLoadingProject(bool value);
    const QString& projectLoadingTitle() const { return projectLoadingTitle_; }
    void setProjectLoadingTitle(QString value);
    double projectLoadingProgress() const { return projectLoadingProgress_; }
    void setProjectLoadingProgress(double value);
    const QString& projectLoadingDetail() const { return projectLoadingDetail_; }
    void setProjectLoadingDetail(QString value);
    bool isPolishingCopy() const { return isPolishingCopy_; }
    void setIsPolishingCopy(bool value);
    bool isExporting() const { return isExporting_; }
    void setIsExporting(bool value);
    bool showPermissionSheet() const { return showPermissionSheet_; }
    void setShowPermissionSheet(bool value);
    bool showExportSheet() const { return showExportSheet_; }
    void setShowExportSheet(bool value);
    bool showProjectLibrarySheet() const { return showProjectLibrarySheet_; }
    void setShowProjectLibrarySheet(bool value);
    bool showFeedbackSheet() const { return showFeedbackSheet_; }
    void setShowFeedbackSheet(bool value);
    const InteractiveTourStage& tourStage() const { return tourStage_; }
    void setTourStage(InteractiveTourStage value);
    bool showInspector() const { return showInspector_; }
    void setShowInspector(bool value);
    const std::optional<QUuid>& selectedTextNoteID() const { return selectedTextNoteID_; }
    void setSelectedTextNoteID(std::optional<QUuid> value);
    const std::optional<QUuid>& editingTextNoteID() const { return editingTextNoteID_; }
    void setEditingTextNoteID(std::optional<QUuid> value);
    const std::optional<QUuid>& selectedRedactionID() const { return selectedRedactionID_; }
    void setSelectedRedactionID(std::optional<QUuid> value);
    bool isContourSelected() const { return isContourSelected_; }
    void setIsContourSelected(bool value);
    const std::optional<QString>& statusBanner() const { return statusBanner_; }
    void setStatusBanner(std::optional<QString> value);
    const std::optional<QString>& lastErrorMessage() const { return lastErrorMessage_; }
    void setLastErrorMessage(std::optional<QString> value);
    // File paths of the last export's outputs.
    const QStringList& lastExportURLs() const { return lastExportURLs_; }
    void setLastExportURLs(QStringList value);
    const std::optional<QString>& lastCapturedFeedback() const { return lastCapturedFeedback_; }
    void setLastCapturedFeedback(std::optional<QString> value);
    const QUuid& lastCapturePulseID() const { return lastCapturePulseID_; }
    void setLastCapturePulseID(QUuid value);
    const std::vector<ProjectSummary>& recentProjects() const { return recentProjects_; }
    void setRecentProjects(std::vector<ProjectSummary> value);
    const AppTaskHandle& activeProjectLoadTask() const { return activeProjectLoadTask_; }
    void setActiveProjectLoadTask(AppTaskHandle value);
    const AppTaskHandle& activeLibraryRefreshTask() const { return activeLibraryRefreshTask_; }
    void setActiveLibraryRefreshTask(AppTaskHandle value);
    const AppTaskHandle& copyRefinementTail() const { return copyRefinementTail_; }
    void setCopyRefinementTail(AppTaskHandle value);
    const DocumentUndoHistory& undoHistory() const { return undoHistory_; }
    // Changes the history in place; always notifies.
    void modifyUndoHistory(const std::function<void(DocumentUndoHistory&)>& change);
    const std::optional<DocumentStore>& documentStore() const { return documentStore_; }
    // Always notifies.
    void setDocumentStore(std::optional<DocumentStore> value);

    // ---- Plain fields and services --------------------------------------
    // Installed by the editor window: opens a new main editor window.
    std::function<void()> presentMainWindow;
    // Time (TimerSource::now) of the last keyboard nudge; far in the past at first.
    double lastCanvasNudgeAt;

    PermissionManager& permissions() const { return *permissions_; }
    TourAnchorRegistry& tourAnchors() const { return *tourAnchors_; }
    // The one render cache; its environment reads this state's open
    // document, store and selection (and answers none once the state is gone).
    StepRenderCache& renderCache() const { return *renderCache_; }
    DocumentPersistenceController& persistenceController() const { return *persistenceController_; }
    const ProjectLibrary& projectLibrary() const { return projectLibrary_; }
    CaptureCoordinator& captureCoordinator() const { return *captureCoordinator_; }
    GlobalHotkeyMonitor& globalHotkeyMonitor() const { return *globalHotkeyMonitor_; }
    FloatingHUDController& hudController() const { return *hudController_; }
    const TextScanner& textScanner() const { return *textScanner_; }
    const SmartStepCopyProvider& copyProvider() const { return *copyProvider_; }
    const std::shared_ptr<StepCopyGenerator>& customCopyGenerator() const { return customCopyGenerator_; }
    const SmartButtonContourDetector& contourDetector() const { return *contourDetector_; }
    bool moveDeletedProjectsToTrash() const { return moveDeletedProjectsToTrash_; }
    SettingsStore& userDefaults() const { return *userDefaults_; }
    ApplicationShell& shell() const { return *shell_; }
    TimerSource& clock() const { return *clock_; }

    // ---- Shared queries and helpers --------------------------------------
    // Position of the selected step in document().steps, or nothing.
    std::optional<std::size_t> selectedStepIndex() const;
    // The selected redaction of the selected step, or nothing.
    std::optional<RedactionRegion> selectedRedaction() const;
    // Which inspector panel applies.
    InspectorContext inspectorContext() const;
    // True while a sheet, the language alert, the tour or a project load is up.
    bool isModalUIBlockingCommands() const;
    // Records the current document as one undo step (once per edit, before it).
    void pushUndoSnapshot();
    // Ends note editing (deleting a note left blank as one undo step) and
    // clears the note, redaction and contour selection; with `resetTool` the
    // canvas tool goes back to select.
    void clearAnnotationSelection(bool resetTool);
    // Brings the main editor window forward, opening one when none is there.
    void showMainWindow();
    // Renders the selected step's neighbours ahead (next first).
    void prefetchNeighbourSteps();

    // ---- Saving ----------------------------------------------------------
    // Asks for a save of the document (debounced).
    void schedulePersist();
    // Writes now when a save is pending and stops the timer. Returns false
    // when the write failed (the change stays pending).
    bool flushPendingPersist();
    // Writes the document to the open project now. False when the write
    // failed: lastErrorMessage then names the reason.
    bool persistDocument();

    // ---- Selection, undo and the document header -------------------------
    void selectContour();
    void selectRedaction(std::optional<QUuid> redactionID);
    void selectTextNote(std::optional<QUuid> noteID, bool beginEditing);
    // A new empty note at `point` (kept 0.08 from every edge) on the selected
    // step, selected and in edit mode; the tool goes back to select.
    void addTextNote(NormalizedPoint point);
    // Ends note editing; a note left blank is deleted.
    void finishEditingTextNote();
    void undo();
    void redo();
    // Copies the current title, subtitle and tone into `document`.
    void preserveDocumentHeader(TutorialDocument& document) const;
    // Keeps the step selection valid after the whole document was replaced.
    void reconcileSelectionAfterDocumentChange();
    void setDocumentTitle(const QString& text);
    void setDocumentSubtitle(const QString& text);
    void setDocumentTone(CopyTone tone);

    // ---- Step edits --------------------------------------------------------
    // The verbs that change the document take ids by value: a view naturally
    // passes `document().steps[i].id`, which the change itself frees.
    // Position of the first step with `stepID`, or nothing.
    std::optional<std::size_t> stepIndex(const QUuid& stepID) const;
    // Applies `transform` to the step with `stepID`: undo snapshot first when
    // asked, updatedAt stamped, the render cache told, a save scheduled.
    // Nothing at all when no step has that id.
    void updateStep(QUuid stepID, bool recordUndo, bool isLiveEdit, const StepTransform& transform);
    // Removes a note from the selected step (one undo step), clearing the note
    // selection when it holds it.
    void deleteTextNote(QUuid noteID);
    // The selection field that may hold a deleted object.
    enum class AnnotationSelection { textNote, redaction };
    // Removes the object from the selected step with `transform` (one undo
    // step), clearing the selection field when it holds exactly `objectID`.
    void deleteAnnotation(QUuid objectID, AnnotationSelection selection, const StepTransform& transform);
    // Fixed edits: updateStep with a built-in change.
    // Annotation back to its defaults, arrows and notes removed (redactions,
    // click point and click context kept).
    void resetStepAnnotation(QUuid stepID, bool recordUndo, bool isLiveEdit);
    // No fitted rectangle and no recorded element rectangle.
    void clearStepContour(QUuid stepID, bool recordUndo, bool isLiveEdit);
    // Highlight hidden; shape and rectangle kept.
    void hideStepHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit);
    void setStepTitle(QUuid stepID, bool recordUndo, bool isLiveEdit, const QString& text);
    void setStepDetail(QUuid stepID, bool recordUndo, bool isLiveEdit, const QString& text);
    void setShowStepBadge(QUuid stepID, bool recordUndo, bool isLiveEdit, bool show);
    void setShowZoomCallout(QUuid stepID, bool recordUndo, bool isLiveEdit, bool show);
    // Stored unclamped; a non-finite value is refused.
    void setRingRadiusRatio(QUuid stepID, bool recordUndo, bool isLiveEdit, double ratio);
    void setZoomScale(QUuid stepID, bool recordUndo, bool isLiveEdit, double scale);
    // Shows the highlight with `shape`.
    void setHighlightShape(QUuid stepID, bool recordUndo, bool isLiveEdit, HighlightShape shape);
    void useCircleHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit);
    void useSmartContourHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit);
    // The inspector's reset: the selected step's annotation (one undo step);
    // the banner shows in every case.
    void resetSelectedStepAnnotation();

    // ---- Canvas annotations ----------------------------------------------
    // A manual pixelated box on the selected step, selected; the text under it
    // is recognised afterwards into its matchedKeyword (no undo step, no stamp).
    void addManualRedaction(double x, double y, double width, double height);
    void deleteRedaction(QUuid redactionID);
    // An arrow of at least 0.025 on the selected step; clears the note and
    // redaction selection.
    void addArrow(double startX, double startY, double endX, double endY);
    // A copy of the note 0.04 right and 0.06 down (at most 0.92), selected.
    void duplicateTextNote(QUuid noteID);

    // ---- Canvas keys and zoom --------------------------------------------
    // Each answers whether the key was handled.
    bool deleteCanvasSelection();
    bool cancelCanvasSelection();
    // Moves the selected note, else box, else contour by (dx, dy); presses
    // less than 0.8 s apart are one undo step.
    bool nudgeCanvasSelection(double dx, double dy);
    void zoomInCanvas();
    void zoomOutCanvas();

    // ---- Highlight point and contour -------------------------------------
    // Moves the selected step's click point to `point`, fitting the contour
    // around it at once; with `allowAsyncDetection` a rectangle the pixel
    // detector missed is looked for with text recognition afterwards.
    void setHighlightPoint(bool recordUndo, bool allowAsyncDetection, bool isLiveEdit, NormalizedPoint point);
    // The selected step's contour, each side kept within 0.015 ... 0.96 and
    // the box inside the image; the click point moves to its centre.
    void setContourRect(bool recordUndo, bool isLiveEdit, NormalizedRect rect);
    void createEditableContour();
    void cancelContour();
    void hideHighlight();
    // Fits the contour at the selected step's click point in the background.
    void detectContourForSelectedStep();

    // ---- Export (AppStateExport.cpp) ----------------------------------------
    // Puts the tutorial's Markdown outline (image links, no files) on the
    // clipboard and confirms it in the banner; nothing on an empty document.
    void copyMarkdownOutline();
    // Writes the tutorial in `format` into `folder`: snapshots the document
    // and the render cache's images here, exports on the pool and applies the
    // outcome here (lastExportURLs, statusBanner, lastErrorMessage, which also
    // warns of steps exported without their image and of skipped files). The
    // future ends when the outcome is applied, at once when refused (an export
    // already running, an empty document). A state destroyed meanwhile
    // applies nothing.
    QFuture<void> exportDocument(ExportFormat format, const QString& folder, const ExportOptions& options);
    // The folder of the last export this run started (written or not); empty
    // before the first.
    const QString& lastExportFolder() const { return lastExportFolder_; }

    Clipboard& clipboard() const { return *clipboard_; }
    // Shows files in the desktop's file manager (the export sheet's outputs).
    const std::shared_ptr<FileManager>& fileManager() const { return fileManager_; }

    // ---- Projects --------------------------------------------------------
    // Closes the open tutorial (its pending changes written into its own
    // folder) and starts a new empty one in a new project folder.
    void newBlankTutorial();
    // Lists the saved projects again in the background; only the latest
    // refresh's list is applied.
    void refreshProjectLibrary();
    // Lists the projects once at start-up and opens the newest one, or gives
    // the untouched start-up document its own folder. Finishes when the list
    // has been applied. When the library holds a project folder, the loading
    // overlay's flag and texts are up from the start (before any window
    // shows) until the listing ends without opening one.
    QFuture<void> loadLibraryAtLaunch();
    // The launch task started by the initializer (finished once it ended).
    const QFuture<void>& launchTask() const { return launchTask_; }
    // Replaces the open tutorial by the saved one in `projectURL`; returns
    // once the load has started (the overlay fields follow it).
    void openProject(const QString& projectURL);
    // Removes a saved project (to the Trash when moveDeletedProjectsToTrash);
    // deleting the open one moves on to the newest other project or to a new
    // blank tutorial.
    void deleteProject(const QString& projectURL);
    // The path under which two project folder URLs compare: dot components
    // and trailing separators gone, links resolved (of the parent only, when
    // the item does not exist).
    static QString comparableProjectPath(const QString& url);
    // Writes the screenshots the render cache holds only in memory through the
    // open store once more; returns how many are still not on disk.
    std::int64_t persistUnpersistedScreenshots();

    // ---- Demo tutorial -----------------------------------------------------
    // A new project holding the three-step demo, first step selected.
    void loadDemoTutorial();
    // The same, its screenshots made in the background while the loading
    // overlay shows: the new blank project at once, the steps once painted.
    // A project opened or a new tutorial started meanwhile drops them: the
    // load then writes no file and makes no folder.
    void startDemoTutorialLoad();
    // That load while it runs (its completion ends after its last write).
    const AppTaskHandle& demoLoadTask() const { return demoLoadTask_; }

    // ---- Privacy edits (AppStatePrivacy.cpp) ---------------------------------
    // Recognises the text of every screenshot step, one at a time, and covers
    // what the sensitive-text rules find (adds regions, never removes any);
    // one undo step, one save at the end, the summary in the banner. Nothing
    // while a document-wide run is going or without a screenshot step.
    void scanAllStepsForSensitiveText();
    // Recognises the selected step's screenshot and replaces its automatic
    // regions by what is found now (manual and password-field regions stay).
    void scanSelectedStepForSensitiveText();
    // Covers every occurrence of `text` (trimmed, at least two characters) in
    // every screenshot with manual regions of `style`; a document-wide run.
    void redactTextInAllSteps(const QString& text, RedactionStyle style);
    // Fixed edit: replaceDetectedRedactions with `regions`. Returns the number
    // of regions added, nothing when no step has `stepID`.
    std::optional<int> addDetectedRedactions(QUuid stepID, bool recordUndo, bool isLiveEdit,
                                             const std::vector<RedactionRegion>& regions);
    // Copies `region` onto the other screenshot steps in `scope` (one undo step).
    void syncRedactionToOtherSteps(const RedactionRegion& region, BatchRedactionScope scope);
    // Gives every region `style` (one undo step; saved only when one changed).
    void setAllRedactionStyles(RedactionStyle style);
    // Removes every automatically found region (one undo step).
    void clearAutomaticRedactions();

    // The document-wide run over the screenshot steps, shared by the
    // sensitive-text scan, the text redaction and the contour fitting (its
    // course: Runs/DocumentWideRun.h). startBatchRun refuses (false) while
    // isBatchRedacting is set or when `steps` is empty; otherwise, before it
    // returns, it raises isBatchRedacting and records the run's undo entry.
    struct BatchStepOutcome {
        bool changed = false;  // the step was changed
        // What the summary counts for this step, read from the live step as
        // it is when the run ends.
        std::function<std::int64_t(const TutorialStep&)> recount;
    };
    using BatchStepApply = std::function<BatchStepOutcome(TutorialStep&)>;
    using BatchStepWork = std::function<QFuture<BatchStepApply>(const TutorialStep&, const QImage&)>;
    struct BatchRunTotals {
        std::int64_t steps = 0;          // the steps of the run
        std::int64_t checked = 0;        // steps whose result reached a live step
        std::int64_t unchecked = 0;      // no screenshot, or the work failed
        std::int64_t affectedSteps = 0;  // live steps with a counted outcome > 0
        std::int64_t counted = 0;        // the sum of the counted outcomes
    };
    struct BatchRun {
        std::vector<TutorialStep> steps;  // copies, in document order
        std::function<QString(std::int64_t position, std::int64_t count)> progressText;
        BatchStepWork work;
        std::function<void(const BatchRunTotals&)> finish;  // sets the summary
    };
    bool startBatchRun(BatchRun run);
    // Copies of the steps with a screenshot, in document order.
    std::vector<TutorialStep> screenshotSteps() const;
    // ---- Rewriting step texts (AppStateCopy.cpp) ------------------------------
    // Writes the selected step's title and detail again with the step-copy
    // engine (one undo step when the answer is applied); the banner names the
    // engine. Returns at once.
    void regenerateSelectedStepCopy();
    // Writes the title and detail of every screenshot step again, one request
    // after another in document order, tone and language read before each;
    // one undo step before the first request, no stamp. A step whose texts
    // changed meanwhile keeps them. One whole rewrite runs at a time: a newer
    // call stops the running one at its next step (it applies nothing more)
    // and starts once it has stopped. The future ends when this call's run
    // has ended, stopped or was replaced before it began.
    QFuture<void> regenerateAllStepCopy();
    // The custom generator when given, else the step-copy provider.
    const StepCopyGenerator& copyGenerator() const;

    // ---- Contour fitting (AppStateBatch.cpp) ----------------------------------
    // Fits the button contour of every screenshot step with a click point in
    // one document-wide run (the recorded element frame as it is, else the
    // detector); a step whose contour the user changed meanwhile keeps it.
    // Nothing while another document-wide run is going or without candidates.
    void detectContoursInAllSteps();
    // Copies of the screenshot steps with a click point, in document order.
    std::vector<TutorialStep> contourCandidates() const;

    // ---- Recording: the steps the running recording appended ---------------
    // Oldest first; emptied when a recording starts. removeLastStep takes back
    // only these.
    const std::vector<QUuid>& stepsAppendedByCurrentRecording() const {
        return stepsAppendedByCurrentRecording_;
    }
    void noteStepAppendedByRecording(QUuid stepID) {
        stepsAppendedByCurrentRecording_.push_back(stepID);
        refreshCanRemoveLastStep();
    }
    void forgetStepsAppendedByRecording() {
        stepsAppendedByCurrentRecording_.clear();
        refreshCanRemoveLastStep();
    }
    bool canRemoveLastStep() const { return canRemoveLastStep_; }

    // ---- Step list (AppStateStepList.cpp) ------------------------------------
    // Move the selection to the neighbouring step; nothing at the ends.
    void selectPreviousStep();
    void selectNextStep();
    // Moves a step by `offset` places (one undo step; an offset of 0 still
    // records one and saves). Nothing when the target is outside the list.
    void moveStep(QUuid stepID, std::int64_t offset);
    // Moves a step to `target`, a position counted after its removal; an undo
    // step only with `recordUndo` (the first move of a drag).
    void reorderStep(QUuid stepID, std::int64_t target, bool recordUndo);
    // A copy of the step with a new id right after it, selected, with its own
    // screenshot file (held in memory, with an error shown, when it cannot be
    // stored).
    void duplicateStep(QUuid stepID);
    // A text-only step after the selected one (at the end with none), selected.
    void insertTextOnlyStep();
    // Removes a step; the selection moves to the step that took its place.
    // A screenshot held only in memory stays in the cache for undo.
    void deleteStep(QUuid stepID);
    // Takes back the newest step the running recording appended, without an
    // undo step; nothing when the recording has not appended one.
    void removeLastStep();
    // Copies a screenshot file inside the open project's images folder. False
    // for a name that is not bare, an existing target, or any failure.
    bool copyStepImageFile(const QString& oldName, const QString& newName);
    // ---- Recording (AppStateRecording.cpp) ---------------------------------
    // Finishes a running or paused recording, or starts one (ignored while a
    // start is under way or the interface language is being switched).
    void toggleRecording();
    // Checks both permissions off the main thread, then opens the project
    // folder if needed, shows the HUD and starts the capture coordinator for
    // the open document. The future ends when the start has ended, whichever
    // way; a call while another start is under way ends at once.
    QFuture<void> startRecording();
    // Stops taking clicks (those already taken still arrive), removes the HUD,
    // schedules a save, shows the main window and reports the step count.
    void stopRecording();
    // Pauses or resumes a running recording; nothing while idle.
    void togglePause();
    // Whether a click at `point` (global, top-left origin, points) lands on
    // the recording HUD (grown by 6 points) or a window of this application.
    bool shouldIgnoreCapturePoint(QPointF point) const;
    // Shows a failed capture of the recording of `recordingDocumentID`; an
    // error of another document is dropped.
    void handleCaptureError(std::exception_ptr error, QUuid recordingDocumentID);
    // Turns one captured click into a new step of the recording document (or
    // merges a quick double click into the previous step). The future always
    // finishes, whatever fails on the way, with isProcessingStep false.
    QFuture<void> handleCapturedStep(const CapturedStepPayload& payload, QUuid recordingDocumentID);
    bool isStartingRecording() const { return isStartingRecording_; }

    // How long the parts of one captured step took (wall-clock seconds), for
    // measurements; called after the step was appended.
    struct CapturedStepTimings {
        double scan = 0;
        double contour = 0;
        double templates = 0;
        double write = 0;
        double total = 0;  // from the call of handleCapturedStep to the append
    };
    std::function<void(const CapturedStepTimings&)> capturedStepTimingsObserver;

    // ---- Tour and feedback (AppStateTour.cpp) -------------------------------
    // Ends text editing, closes the four sheets, lets the tour anchors report
    // and shows the tour's prompt; without `showPrompt` the tour starts at once.
    void openInteractiveTour(bool showPrompt = true);
    // Marks the tour seen, closes the sheets, loads the demo into a tutorial
    // without steps, clears the annotation selection and the tool, shows the
    // inspector at zoom 1.0 and spotlights the sidebar (anchors re-measured).
    void startInteractiveTour();
    // Marks the tour seen and ends it.
    void dismissInteractiveTour();
    // Ends the tour without marking it seen, closes the other sheets and shows
    // the feedback sheet.
    void openFeedbackSheet();

    // ---- Interface language and relaunch (AppStateLanguage.cpp) --------------
    // The language menu's choice, stored in the application's own settings
    // domain (standard settings). Ignored while recording or relaunching and
    // when it equals the stored choice; otherwise stored, shown in
    // interfaceLanguage, and the relaunch question is offered exactly when the
    // choice gives another localization than the running one. The running
    // process keeps its language until it starts again.
    void setInterfaceLanguage(AppLanguage language);
    void setInterfaceLanguage(AppLanguage language, const QString& domain, SettingsStore& settings);
    // The relaunch question's confirmation: refused while recording (banner)
    // or when the running executable cannot be started again (error);
    // otherwise isRestartingForLanguage is raised at once, and after capture
    // went idle the tutorial is saved and the application relaunched, unless
    // a step, an export or a document-wide run is still busy (banner). The
    // future ends when the request has been decided.
    QFuture<void> requestLanguageRelaunch();
    // Writes pending changes and then the manifest (also with nothing
    // pending). A tutorial without a project folder that holds steps or a
    // pending change gets its folder first. False, with the error shown, when
    // the tutorial is not safely on disk.
    bool saveBeforeRelaunch();
    // The relaunch itself, shared by every caller that restarts the
    // application: saveBeforeRelaunch, then the running executable checked and
    // started with the relaunch marker as its only argument (it waits for this
    // instance's lock), then the normal quit. Refuses nothing by itself: the
    // callers check recording and busy flags first. On failure nothing quits
    // and lastErrorMessage says why.
    enum class RelaunchOutcome { launched, notSaved, notLaunched };
    RelaunchOutcome relaunchApplication();
    // Whether the running executable can be started again (it still exists at
    // its path and may be executed).
    bool canRelaunchApplication() const;
    ProcessLauncher& processLauncher() const { return *processLauncher_; }

    // ---- Local model (AppStateLocalModel.cpp) --------------------------------
    // Whether the local model server answered the latest availability ask
    // (false until one has). The views ask again when the tone menu opens,
    // the welcome page appears and the application becomes active.
    bool isLocalModelAvailable() const { return isLocalModelAvailable_; }
    // Asks the model server off the main thread; the answer is applied here
    // when it comes, unless a newer ask was made meanwhile. The one answer of
    // the state: a recording asks when it starts, and the model rewrites of
    // its steps wait for the answer.
    void refreshLocalModelAvailability();

    // ---- Permissions (AppStatePermissions.cpp) --------------------------------
    // The permission sheet's "立即重启生效": during a recording only a banner
    // and nothing else; otherwise, once capture has gone idle and no step,
    // export or document-wide run is busy (else a banner), relaunchApplication
    // (save, start the new instance, quit; on failure nothing quits and the
    // error is shown). Nothing while a language relaunch is under way. The
    // future ends when the request has been decided.
    QFuture<void> relaunchForPermissions();

signals:
    void documentChanged();
    void selectedStepIDChanged();
    void recordingStateChanged();
    void canvasModeChanged();
    void canvasZoomScaleChanged();
    void autoPrivacyRedactionEnabledChanged();
    void hideMainWindowWhileRecordingChanged();
    void interfaceLanguageChanged();
    void showLanguageRestartAlertChanged();
    void isRestartingForLanguageChanged();
    void isProcessingStepChanged();
    void isBatchRedactingChanged();
    void batchRedactionProgressChanged();
    void isLoadingProjectChanged();
    void projectLoadingTitleChanged();
    void projectLoadingProgressChanged();
    void projectLoadingDetailChanged();
    void isPolishingCopyChanged();
    void isExportingChanged();
    void showPermissionSheetChanged();
    void showExportSheetChanged();
    void showProjectLibrarySheetChanged();
    void showFeedbackSheetChanged();
    void tourStageChanged();
    void showInspectorChanged();
    void selectedTextNoteIDChanged();
    void editingTextNoteIDChanged();
    void selectedRedactionIDChanged();
    void isContourSelectedChanged();
    void statusBannerChanged();
    void lastErrorMessageChanged();
    void lastExportURLsChanged();
    void lastCapturedFeedbackChanged();
    void lastCapturePulseIDChanged();
    void recentProjectsChanged();
    void activeProjectLoadTaskChanged();
    void activeLibraryRefreshTaskChanged();
    void copyRefinementTailChanged();
    void undoHistoryChanged();
    void documentStoreChanged();
    void isLocalModelAvailableChanged();
    void isStartingRecordingChanged();
    void canRemoveLastStepChanged();

private:
    // Whether the document's last step is one the running recording appended.
    bool lastStepIsFromThisRecording() const;
    // Sets canRemoveLastStep from the state as it is now.
    void refreshCanRemoveLastStep();

    // The write rule: stores `value`; emits `signal` unless it equals the old value.
    template <typename T>
    void assignObserved(T& field, T value, void (AppState::*signal)());

    // The save action handed to the controller: flushes, holding the state weakly.
    DocumentPersistenceController::SaveAction saveAction();
    // Resigns text editing in the key window (a hook of the editor window).
    void resignTextEditing();

    // Start-up steps.
    void readStoredSettings();
    void giveRenderCacheItsEnvironment();
    void offerTourPrompt();
    void installLifecycleObservers();

    // Observed fields, in declaration order.
    TutorialDocument document_;
    std::optional<QUuid> selectedStepID_;
    RecordingState recordingState_ = RecordingState::idle;
    CanvasInteractionMode canvasMode_ = CanvasInteractionMode::select;
    double canvasZoomScale_ = 1.0;
    bool autoPrivacyRedactionEnabled_ = true;
    bool hideMainWindowWhileRecording_ = true;
    AppLanguage interfaceLanguage_ = AppLanguage::system;
    bool showLanguageRestartAlert_ = false;
    bool isRestartingForLanguage_ = false;
    bool isProcessingStep_ = false;
    bool isBatchRedacting_ = false;
    std::optional<QString> batchRedactionProgress_;
    bool isLoadingProject_ = false;
    QString projectLoadingTitle_;
    double projectLoadingProgress_ = 0;
    QString projectLoadingDetail_;
    bool isPolishingCopy_ = false;
    bool isExporting_ = false;
    bool showPermissionSheet_ = false;
    bool showExportSheet_ = false;
    bool showProjectLibrarySheet_ = false;
    bool showFeedbackSheet_ = false;
    InteractiveTourStage tourStage_ = InteractiveTourStage::inactive();
    bool showInspector_ = true;
    std::optional<QUuid> selectedTextNoteID_;
    std::optional<QUuid> editingTextNoteID_;
    std::optional<QUuid> selectedRedactionID_;
    bool isContourSelected_ = false;
    std::optional<QString> statusBanner_;
    std::optional<QString> lastErrorMessage_;
    QStringList lastExportURLs_;
    QString lastExportFolder_;
    std::optional<QString> lastCapturedFeedback_;
    QUuid lastCapturePulseID_;
    std::vector<ProjectSummary> recentProjects_;
    AppTaskHandle activeProjectLoadTask_;
    AppTaskHandle activeLibraryRefreshTask_;
    AppTaskHandle copyRefinementTail_;
    DocumentUndoHistory undoHistory_{50};
    std::optional<DocumentStore> documentStore_;

    // Services and constants.
    std::shared_ptr<TimerSource> clock_;
    std::shared_ptr<ApplicationShell> shell_;
    std::shared_ptr<SettingsStore> standardSettings_;
    std::shared_ptr<Clipboard> clipboard_;
    std::shared_ptr<FileManager> fileManager_;
    ExporterTable exporters_;
    std::unique_ptr<PermissionManager> permissions_;
    std::unique_ptr<TourAnchorRegistry> tourAnchors_;
    std::unique_ptr<StepRenderCache> renderCache_;
    std::unique_ptr<DocumentPersistenceController> persistenceController_;
    ProjectLibrary projectLibrary_;
    std::unique_ptr<CaptureCoordinator> captureCoordinator_;
    std::unique_ptr<GlobalHotkeyMonitor> globalHotkeyMonitor_;
    std::unique_ptr<FloatingHUDController> hudController_;
    std::unique_ptr<TextScanner> textScanner_;
    std::unique_ptr<SmartStepCopyProvider> copyProvider_;
    std::shared_ptr<StepCopyGenerator> customCopyGenerator_;
    std::unique_ptr<SmartButtonContourDetector> contourDetector_;
    bool moveDeletedProjectsToTrash_;
    std::shared_ptr<SettingsStore> userDefaults_;

    // Whether a failed write has already held one quit back.
    bool quitHeldBackForFailedSave_ = false;

    // ---- Background work (private) ----------------------------------------------
    // The runs' side of the state (Runs/RunHost.h); OpenDocumentMark tells
    // every background job whether the open document is still its own.
    RunHost& runHost() { return *this; }
    AppState& state() override { return *this; }
    OpenDocumentMark openDocumentMark() const override;
    bool isStillOpen(const OpenDocumentMark& mark) const override;

    // ---- Projects (private) -------------------------------------------------
    void startLaunchTask();
    // Creates the open document's project folder when it still needs one;
    // false when that failed (lastErrorMessage names the reason).
    bool createAwaitedProjectFolder();
    void rescueUnpersistedScreenshots() override;
    void forgetAwaitedProjectFolder() override { documentAwaitingFolder_.reset(); }
    void projectLoadEnded(const ProjectLoadRun& run) override;
    void reportLostScreenshots(std::int64_t lost);
    // Tells how many screenshots are still only in memory and which folder
    // they could not be written to, as a quit is held back for them.
    void reportUnsavedScreenshotsAtQuit(std::int64_t unsaved);
    void startProjectOpen(const QString& projectURL, bool replacesDeletedProject);
    // Raises the loading flag with the texts of a project being opened.
    void showProjectOpening();
    // The newest open while it runs.
    std::shared_ptr<ProjectLoadRun> projectLoad_;
    // The document whose project folder could not be created yet: the next
    // save creates it.
    std::optional<QUuid> documentAwaitingFolder_;
    // The launch task, while it runs.
    QFuture<void> launchTask_;
    // The demo being painted (startDemoTutorialLoad), while it is.
    AppTaskHandle demoLoadTask_;
    // A new blank project titled as the demo, and its steps without screenshots.
    std::vector<DemoStepPlan> beginDemoTutorial();
    // Puts the planned steps with their screenshots into the document.
    void finishDemoTutorial(std::vector<DemoStepPlan> plans, std::vector<DemoShot> shots);
    // The loading flag is up for the launch task's listing (until that ends
    // or something else sets or clears the flag).
    bool launchHoldsLoadingFlag_ = false;

    // ---- Background results and the undo history (AppStateHistory.cpp) --------
    // How the results of long runs meet the undo history and the disk: see
    // AppStateHistory.cpp. Each run (Runs/) records one entry when it starts
    // (openRunEntry) and applies every result through applyRunResult.
    std::shared_ptr<RunEntry> openRunEntry() override;
    std::optional<bool> applyRunResult(RunEntry& entry, QUuid stepID, const RunStepChange& change,
                                       bool rendered) override;
    // Applies `change` to the step in every history entry that holds it (for
    // results that check the step's own state, such as a model rewrite of a
    // recorded step's untouched template texts).
    void applyToHistoryEntries(QUuid stepID, const RunStepChange& change,
                               const std::function<bool(std::uint64_t serial, bool redo)>& which);
    // Forgets what could be redone: every change of the document without an
    // undo entry of its own (a slider, typing after the first key, a drag)
    // makes the redo states stale.
    void forgetRedo();
    std::vector<std::weak_ptr<RunEntry>> runEntries_;
    // The entry of the running nudge group; a nudge starts a new group when
    // another entry was recorded or undone meanwhile.
    std::optional<std::uint64_t> nudgeGroupSerial_;

    // ---- Privacy edits and the document-wide run (private) --------------------
    void documentWideRunEnded(const DocumentWideRun& run) override;
    // The document-wide run while it runs.
    std::shared_ptr<DocumentWideRun> documentWideRun_;

    // ---- Interface language and relaunch (private) ----------------------------
    void continueLanguageRelaunch();
    std::shared_ptr<ProcessLauncher> processLauncher_;

    // ---- Rewriting step texts (private) --------------------------------------
    void copyRewriteEnded(const CopyRewriteRun& run) override;
    // Starts `run` as the running rewrite.
    void startCopyRewrite(const std::shared_ptr<CopyRewriteRun>& run);
    // Starts the rewrite waiting for the running one, once none runs.
    void startWaitingCopyRewrite();
    // isPolishingCopy stays up while any rewrite is running or waiting.
    void beginPolishing();
    void endPolishing();
    std::shared_ptr<CopyRewriteRun> runningCopyRewrite_;
    std::shared_ptr<CopyRewriteRun> waitingCopyRewrite_;
    int polishingCount_ = 0;

    // ---- Recording (private) -------------------------------------------------
    std::vector<QUuid> stepsAppendedByCurrentRecording_;

    // ---- Local model (private) ------------------------------------------------
    bool isLocalModelAvailable_ = false;
    std::uint64_t localModelAskGeneration_ = 0;
    // The ask whose answer isLocalModelAvailable holds (0: none yet).
    std::uint64_t localModelAnsweredAsk_ = 0;
    // The answer is in and no newer ask is out.
    bool isLocalModelAnswerCurrent() const;
    // ---- Recording (private) -------------------------------------------------
    void setIsStartingRecording(bool value);
    void startGlobalHotkeys();
    void prewarmTextScanner();
    void beginRecording();
    // Turns captured clicks into steps; made with the first one.
    std::shared_ptr<CapturedStepPipeline> capturedStepPipeline_;
    // The undo entry of the recording's next change (steps recorded after an
    // undo or another edit are an entry of their own, and undoing them never
    // removes what came before).
    void recordRecordingEntry() override;
    std::optional<QDateTime> recordedStepTime(QUuid stepID) const override;
    void noteRecordedStepTime(QUuid stepID, const QDateTime& time) override {
        recordedStepTimes_[stepID] = time;
    }
    std::int64_t countFailedScan() override { return ++failedScanCount_; }
    // Tells the user why a recording does not start while a project opens.
    void refuseRecordingWhileLoading();
    // Queues the model rewrite of a recorded step's texts behind the previous one.
    void queueStepCopyRefinement(QUuid stepID, const OpenDocumentMark& mark, const ClickContext& context,
                                 CopyTone tone, CopyLanguage language, const GeneratedStepCopy& templateCopy);
    void queueStepCopyRefinementIfModel(QUuid stepID, const OpenDocumentMark& mark,
                                        const ClickContext& context, CopyTone tone, CopyLanguage language,
                                        const GeneratedStepCopy& templateCopy) override;
    const AccessibilityInspector& windowInspector() const;

    // A rewrite waiting for the answer whether the model is there.
    struct PendingRefinement {
        QUuid stepID;
        OpenDocumentMark mark;
        ClickContext context;
        CopyTone tone;
        CopyLanguage language;
        GeneratedStepCopy templateCopy;
    };
    std::vector<PendingRefinement> pendingRefinements_;
    bool isStartingRecording_ = false;
    bool canRemoveLastStep_ = false;
    // The exact capture times of recorded steps (the document keeps whole
    // seconds), for the double-click merge.
    std::map<QUuid, QDateTime> recordedStepTimes_;
    // The undo entry the running recording added its latest change to.
    std::optional<std::uint64_t> recordingEntrySerial_;
    // Steps of the current recording whose screenshot could not be read.
    std::int64_t failedScanCount_ = 0;
    // Whether the running recording told how to start Chromium programs so
    // that their controls are named.
    bool chromiumHintShown_ = false;
    mutable std::shared_ptr<const AccessibilityInspector> windowInspector_;
};

// Settings keys of the state.
inline constexpr const char* kAutoPrivacyRedactionEnabledKey = "com.veltrana.autoPrivacyRedactionEnabled.v1";
inline constexpr const char* kHideMainWindowWhileRecordingKey =
    "com.veltrana.hideMainWindowWhileRecording.v1";
inline constexpr const char* kHasSeenInteractiveTourKey = "com.veltrana.hasSeenInteractiveTour.v1";

}  // namespace veltrana
