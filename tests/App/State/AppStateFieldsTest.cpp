// The observed fields of the application state: initial values, the write
// rule (an equal value is stored silently, a NaN is always a change, the
// store and the history always notify) and the two settings' write-through.
#include "AppStateHarness.h"

#include "App/CanvasInteractionMode.h"
#include "Models/Localization.h"
#include "Platform/Settings/SettingsStore.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace veltrana {
namespace {

using test::AppStateHarness;

// A row names a property and brings two writers. The name is looked up in the meta-object to find
// the signal to watch, so it must match the declared property name exactly. Except for
// isStartingRecording, writeSame passes on what the state holds at the moment it runs, so the same
// function serves both before and after writeOther.
struct WriteCase {
    const char* property;
    // Writes the value the field already holds.
    std::function<void(AppState&)> writeSame;
    // Writes a value different from the stored one.
    std::function<void(AppState&)> writeOther;
    // documentStore and undoHistory notify on every write.
    bool alwaysNotifies = false;
};

// The table is built anew on each call and feeds two tests: one runs the writers, the other
// compares the names with the declared properties. A new observed property therefore needs a row
// here, or an explicit insert in the coverage test, or that test fails.
std::vector<WriteCase> writeCases() {
    // A freshly created id differs from whatever the field holds, be it none or another id, so the
    // write must count as a change.
    const auto uuid = [] { return std::optional<QUuid>(QUuid::createUuid()); };
    // For a bool the other value is the negation of the current one, read at call time. The row
    // thus works whatever the field starts with: showInspector starts true and is written false,
    // isExporting starts false and is written true.
    const auto flag = [](const char* name, void (AppState::*setter)(bool), bool (AppState::*getter)() const) {
        // The member pointers are captured by value because the lambdas are stored in the row and
        // run long after this helper has returned; captured references would dangle.
        return WriteCase{name, [=](AppState& s) { (s.*setter)((s.*getter)()); },
                         [=](AppState& s) { (s.*setter)(!(s.*getter)()); }};
    };
    // Each fixed value below has to differ from the field's initial value, or writeOther would be
    // a silent write and the count would stay at 0. The zoom, for example, starts at 1.0 and is
    // written as 2.0, the loading progress starts at 0.0 and is written as 0.5. When an initial
    // value changes, check its row too.
    return {
        {"document", [](AppState& s) { s.setDocument(s.document()); },
         [](AppState& s) {
             // The edit is made on a copy, so the setter compares it with the untouched stored
             // document.
             TutorialDocument d = s.document();
             // Appending changes the title even when it is empty.
             d.title += QStringLiteral("!");
             s.setDocument(d);
         }},
        {"selectedStepID", [](AppState& s) { s.setSelectedStepID(s.selectedStepID()); },
         [=](AppState& s) { s.setSelectedStepID(uuid()); }},
        {"recordingState", [](AppState& s) { s.setRecordingState(s.recordingState()); },
         [](AppState& s) { s.setRecordingState(RecordingState::paused); }},
        {"canvasMode", [](AppState& s) { s.setCanvasMode(s.canvasMode()); },
         [](AppState& s) { s.setCanvasMode(CanvasInteractionMode::drawArrow); }},
        {"canvasZoomScale", [](AppState& s) { s.setCanvasZoomScale(s.canvasZoomScale()); },
         [](AppState& s) { s.setCanvasZoomScale(2.0); }},
        flag("autoPrivacyRedactionEnabled", &AppState::setAutoPrivacyRedactionEnabled,
             &AppState::autoPrivacyRedactionEnabled),
        flag("hideMainWindowWhileRecording", &AppState::setHideMainWindowWhileRecording,
             &AppState::hideMainWindowWhileRecording),
        {"interfaceLanguage", [](AppState& s) { s.setInterfaceLanguageField(s.interfaceLanguage()); },
         [](AppState& s) { s.setInterfaceLanguageField(AppLanguage::english); }},
        flag("showLanguageRestartAlert", &AppState::setShowLanguageRestartAlert,
             &AppState::showLanguageRestartAlert),
        flag("isRestartingForLanguage", &AppState::setIsRestartingForLanguage,
             &AppState::isRestartingForLanguage),
        flag("isProcessingStep", &AppState::setIsProcessingStep, &AppState::isProcessingStep),
        flag("isBatchRedacting", &AppState::setIsBatchRedacting, &AppState::isBatchRedacting),
        {"batchRedactionProgress",
         [](AppState& s) { s.setBatchRedactionProgress(s.batchRedactionProgress()); },
         [](AppState& s) { s.setBatchRedactionProgress(QStringLiteral("1/3")); }},
        flag("isLoadingProject", &AppState::setIsLoadingProject, &AppState::isLoadingProject),
        {"projectLoadingTitle", [](AppState& s) { s.setProjectLoadingTitle(s.projectLoadingTitle()); },
         [](AppState& s) { s.setProjectLoadingTitle(QStringLiteral("Demo")); }},
        {"projectLoadingProgress",
         [](AppState& s) { s.setProjectLoadingProgress(s.projectLoadingProgress()); },
         [](AppState& s) { s.setProjectLoadingProgress(0.5); }},
        {"projectLoadingDetail", [](AppState& s) { s.setProjectLoadingDetail(s.projectLoadingDetail()); },
         [](AppState& s) { s.setProjectLoadingDetail(QStringLiteral("3/9")); }},
        flag("isPolishingCopy", &AppState::setIsPolishingCopy, &AppState::isPolishingCopy),
        flag("isExporting", &AppState::setIsExporting, &AppState::isExporting),
        flag("showPermissionSheet", &AppState::setShowPermissionSheet, &AppState::showPermissionSheet),
        flag("showExportSheet", &AppState::setShowExportSheet, &AppState::showExportSheet),
        flag("showProjectLibrarySheet", &AppState::setShowProjectLibrarySheet,
             &AppState::showProjectLibrarySheet),
        flag("showFeedbackSheet", &AppState::setShowFeedbackSheet, &AppState::showFeedbackSheet),
        {"tourStage", [](AppState& s) { s.setTourStage(s.tourStage()); },
         [](AppState& s) { s.setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::canvas)); }},
        flag("showInspector", &AppState::setShowInspector, &AppState::showInspector),
        {"selectedTextNoteID", [](AppState& s) { s.setSelectedTextNoteID(s.selectedTextNoteID()); },
         [=](AppState& s) { s.setSelectedTextNoteID(uuid()); }},
        {"editingTextNoteID", [](AppState& s) { s.setEditingTextNoteID(s.editingTextNoteID()); },
         [=](AppState& s) { s.setEditingTextNoteID(uuid()); }},
        {"selectedRedactionID", [](AppState& s) { s.setSelectedRedactionID(s.selectedRedactionID()); },
         [=](AppState& s) { s.setSelectedRedactionID(uuid()); }},
        flag("isContourSelected", &AppState::setIsContourSelected, &AppState::isContourSelected),
        {"statusBanner", [](AppState& s) { s.setStatusBanner(s.statusBanner()); },
         [](AppState& s) { s.setStatusBanner(QStringLiteral("saved")); }},
        {"lastErrorMessage", [](AppState& s) { s.setLastErrorMessage(s.lastErrorMessage()); },
         [](AppState& s) { s.setLastErrorMessage(QStringLiteral("failed")); }},
        {"lastExportURLs", [](AppState& s) { s.setLastExportURLs(s.lastExportURLs()); },
         [](AppState& s) { s.setLastExportURLs({QStringLiteral("/tmp/a.md")}); }},
        {"lastCapturedFeedback", [](AppState& s) { s.setLastCapturedFeedback(s.lastCapturedFeedback()); },
         [](AppState& s) { s.setLastCapturedFeedback(QStringLiteral("#1")); }},
        {"lastCapturePulseID", [](AppState& s) { s.setLastCapturePulseID(s.lastCapturePulseID()); },
         [](AppState& s) { s.setLastCapturePulseID(QUuid::createUuid()); }},
        {"recentProjects", [](AppState& s) { s.setRecentProjects(s.recentProjects()); },
         [](AppState& s) {
             // The list starts empty, so one summary is enough to make it different; the new id
             // keeps it from equalling an entry already there.
             ProjectSummary summary;
             summary.id = QUuid::createUuid();
             s.setRecentProjects({summary});
         }},
        {"activeProjectLoadTask", [](AppState& s) { s.setActiveProjectLoadTask(s.activeProjectLoadTask()); },
         [](AppState& s) { s.setActiveProjectLoadTask(std::make_shared<AppTask>()); }},
        {"activeLibraryRefreshTask",
         [](AppState& s) { s.setActiveLibraryRefreshTask(s.activeLibraryRefreshTask()); },
         [](AppState& s) { s.setActiveLibraryRefreshTask(std::make_shared<AppTask>()); }},
        {"copyRefinementTail", [](AppState& s) { s.setCopyRefinementTail(s.copyRefinementTail()); },
         [](AppState& s) { s.setCopyRefinementTail(std::make_shared<AppTask>()); }},
        {"undoHistory", [](AppState& s) { s.modifyUndoHistory([](auto&) {}); },
         [](AppState& s) { s.pushUndoSnapshot(); }, true},
        {"documentStore", [](AppState& s) { s.setDocumentStore(s.documentStore()); },
         [](AppState& s) { s.setDocumentStore(DocumentStore(QStringLiteral("/nonexistent/x.veltproj"))); },
         true},
        // Read-only: raised by a start that awaits its permission check.
        {"isStartingRecording", [](AppState&) {}, [](AppState& s) { s.startRecording(); }},
    };
}

// Turns a property name into its notify signal, so that one loop can watch fields of different
// types. An unknown name records a failure and yields an invalid method, which the caller catches
// through the spy's isValid().
QMetaMethod notifySignal(const AppState& state, const char* property) {
    const QMetaObject* meta = state.metaObject();
    const int index = meta->indexOfProperty(property);
    // EXPECT rather than ASSERT, because the fatal macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_GE(index, 0) << property;
    // indexOfProperty gives -1 for a name it does not find; that index must not be used for the
    // lookup.
    return index >= 0 ? meta->property(index).notifySignal() : QMetaMethod();
}

// Runs every row through three writes: the stored value, another value, then the stored value
// again.
TEST(AppStateFields, EveryObservedFieldFollowsTheWriteRule) {
    const auto cases = writeCases();
    for (const WriteCase& c : cases) {
        // Adds the property name to failures inside the loop, which otherwise would all point to
        // the same few lines.
        SCOPED_TRACE(c.property);
        // Each row gets its own state, so the values written by one row cannot become the starting
        // values of the next.
        AppStateHarness h;
        AppState& state = h.state();
        QSignalSpy spy(&state, notifySignal(state, c.property));
        // A fatal failure here leaves the whole test, so the rows after the failing one do not
        // run.
        ASSERT_TRUE(spy.isValid());

        // The spy is not cleared between the writes, so the expected counts add up. An ordinary
        // field goes 0, 1, 1; one that always notifies goes 1, 2, 3.
        c.writeSame(state);
        EXPECT_EQ(spy.count(), c.alwaysNotifies ? 1 : 0) << "writing the stored value";
        c.writeOther(state);
        EXPECT_EQ(spy.count(), c.alwaysNotifies ? 2 : 1) << "writing another value";
        // The new value was stored: writing it again is silent.
        c.writeSame(state);
        EXPECT_EQ(spy.count(), c.alwaysNotifies ? 3 : 1) << "writing the new value again";
    }
}

// Keeps the table honest: the declared names come from the meta-object, the tested ones from the
// rows plus the two exceptions inserted by hand.
TEST(AppStateFields, TheTableCoversEveryObservedField) {
    AppStateHarness h;
    const QMetaObject* meta = h.state().metaObject();
    std::set<std::string> declared;
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName,
    // which have no row in the table.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // A property without a notify signal could not be watched by the write test, so it is
        // reported here by name.
        EXPECT_TRUE(meta->property(i).hasNotifySignal()) << meta->property(i).name();
        declared.insert(meta->property(i).name());
    }
    std::set<std::string> tested;
    for (const WriteCase& c : writeCases()) tested.insert(c.property);
    // Set only by the model server's answer: AppStateLocalModelTest.cpp.
    tested.insert("isLocalModelAvailable");
    // Derived from the document and the recording: tests/UI/Hud.
    tested.insert("canRemoveLastStep");
    // Set equality works in both directions: a declared property without a row fails, and so does
    // a row whose property was renamed or removed.
    EXPECT_EQ(declared, tested);
}

// NaN does not equal itself, so a comparison with == sees a difference on every NaN write. Two
// writes therefore give two signals, where two writes of an ordinary number would give one.
TEST(AppStateFields, ANaNIsAlwaysAChange) {
    AppStateHarness h;
    AppState& state = h.state();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QSignalSpy zoom(&state, &AppState::canvasZoomScaleChanged);
    QSignalSpy progress(&state, &AppState::projectLoadingProgressChanged);
    state.setCanvasZoomScale(nan);
    state.setCanvasZoomScale(nan);
    state.setProjectLoadingProgress(nan);
    state.setProjectLoadingProgress(nan);
    EXPECT_EQ(zoom.count(), 2);
    EXPECT_EQ(progress.count(), 2);
    // An EXPECT_EQ against NaN could not pass, hence isnan.
    EXPECT_TRUE(std::isnan(state.canvasZoomScale()));
    // Leaving NaN is a change and brings the count from 2 to 3; the second 1.5 equals the stored
    // value and adds nothing.
    state.setCanvasZoomScale(1.5);
    state.setCanvasZoomScale(1.5);
    EXPECT_EQ(zoom.count(), 3);
}

// QString's == treats a null and an empty text as equal. The banner is an optional, which adds a
// further state, none, that differs from both.
TEST(AppStateFields, TextsCompareByContent) {
    AppStateHarness h;
    AppState& state = h.state();
    QSignalSpy title(&state, &AppState::projectLoadingTitleChanged);
    QSignalSpy banner(&state, &AppState::statusBannerChanged);
    state.setProjectLoadingTitle(QStringLiteral(""));  // equals the initial null text
    EXPECT_EQ(title.count(), 0);
    state.setStatusBanner(QString());  // an empty text is not "none"
    state.setStatusBanner(QStringLiteral(""));
    state.setStatusBanner(std::nullopt);
    // From none to a null text is the first signal, the empty text equals it and is silent, and
    // back to none is the second.
    EXPECT_EQ(banner.count(), 2);
}

// Shared pointers compare by address, not by the task they point to. The first handle replaces
// null (1), the same handle is silent, and another task is a change (2) although it was built in
// the same way.
TEST(AppStateFields, TaskHandlesCompareByIdentity) {
    AppStateHarness h;
    AppState& state = h.state();
    QSignalSpy spy(&state, &AppState::activeProjectLoadTaskChanged);
    const auto task = std::make_shared<AppTask>();
    state.setActiveProjectLoadTask(task);
    state.setActiveProjectLoadTask(task);
    state.setActiveProjectLoadTask(std::make_shared<AppTask>());
    EXPECT_EQ(spy.count(), 2);
}

// All three writes use the same kind of stage, so the count reaches 2 only if the step takes part
// in the comparison: inactive to canvas is one change, canvas again is none, canvas to inspector
// is the second.
TEST(AppStateFields, SpotlightStagesDifferByStep) {
    AppStateHarness h;
    AppState& state = h.state();
    QSignalSpy spy(&state, &AppState::tourStageChanged);
    state.setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::canvas));
    state.setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::canvas));
    state.setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::inspector));
    EXPECT_EQ(spy.count(), 2);
}

// Other tests build on these values: the write table needs its fixed values to differ from them,
// and the settings test relies on both settings starting as true.
TEST(AppStateFields, InitialValues) {
    AppStateHarness h;
    const AppState& s = h.state();
    EXPECT_EQ(s.selectedStepID(), std::nullopt);
    EXPECT_EQ(s.recordingState(), RecordingState::idle);
    EXPECT_EQ(s.canvasMode(), CanvasInteractionMode::select);
    EXPECT_EQ(s.canvasZoomScale(), 1.0);
    EXPECT_TRUE(s.autoPrivacyRedactionEnabled());
    EXPECT_TRUE(s.hideMainWindowWhileRecording());
    EXPECT_EQ(s.interfaceLanguage(), AppLanguage::system);
    // One flag that starts out true is enough to make the whole expression true and fail the
    // check.
    EXPECT_FALSE(s.showLanguageRestartAlert() || s.isRestartingForLanguage() || s.isProcessingStep() ||
                 s.isBatchRedacting() || s.isLoadingProject() || s.isPolishingCopy() || s.isExporting() ||
                 s.showPermissionSheet() || s.showExportSheet() || s.showProjectLibrarySheet() ||
                 s.showFeedbackSheet() || s.isContourSelected());
    EXPECT_TRUE(s.showInspector());
    EXPECT_EQ(s.batchRedactionProgress(), std::nullopt);
    EXPECT_EQ(s.projectLoadingTitle(), QString());
    EXPECT_EQ(s.projectLoadingProgress(), 0.0);
    EXPECT_EQ(s.tourStage(), InteractiveTourStage::inactive());
    EXPECT_EQ(s.statusBanner(), std::nullopt);
    EXPECT_EQ(s.lastErrorMessage(), std::nullopt);
    EXPECT_TRUE(s.lastExportURLs().isEmpty());
    // Unlike the selected step, which starts as none, the pulse starts with a real id. Its value
    // is not fixed, so only non-null can be checked.
    EXPECT_FALSE(s.lastCapturePulseID().isNull());
    EXPECT_TRUE(s.recentProjects().empty());
    EXPECT_EQ(s.activeProjectLoadTask(), nullptr);
    EXPECT_EQ(s.undoHistory().maxDepth(), 50);
    EXPECT_FALSE(s.undoHistory().canUndo());
    EXPECT_EQ(s.documentStore(), std::nullopt);
    // The bound admits both negative infinity and the lowest finite double, about -1.8e308.
    EXPECT_LT(s.lastCanvasNudgeAt, -1e300);
    EXPECT_FALSE(s.persistenceController().hasPendingPersist());
    EXPECT_EQ(s.permissions().hasAccessibilityPermission(), false);
    EXPECT_FALSE(s.tourAnchors().isObserving());
}

// Two separate rules meet in these setters: the store is written on each assignment, even of an
// equal value, while the signal is raised only when the value differs.
TEST(AppStateFields, SettingsAreWrittenOnEveryAssignmentAndNotifyOnlyOnChange) {
    AppStateHarness h;
    AppState& state = h.state();
    auto* settings = h.inMemorySettings();
    // The pointer is dereferenced from here on, so a null must end the test.
    ASSERT_NE(settings, nullptr);
    QSignalSpy privacy(&state, &AppState::autoPrivacyRedactionEnabledChanged);
    QSignalSpy hide(&state, &AppState::hideMainWindowWhileRecordingChanged);

    // The setting is already true, so this gives one entry in the store and no signal.
    state.setAutoPrivacyRedactionEnabled(true);  // its own value
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(settings->writes().size(), 1u);
    EXPECT_EQ(settings->writes()[0].key, QString::fromLatin1(kAutoPrivacyRedactionEnabledKey));
    EXPECT_EQ(settings->writes()[0].value, nlohmann::json(true));
    EXPECT_EQ(privacy.count(), 0);

    // A real change, true to false: it adds the second store entry and raises the signal once.
    state.setHideMainWindowWhileRecording(false);
    ASSERT_EQ(settings->writes().size(), 2u);
    EXPECT_EQ(settings->writes()[1].key, QString::fromLatin1(kHideMainWindowWhileRecordingKey));
    EXPECT_EQ(settings->boolValue(QString::fromLatin1(kHideMainWindowWhileRecordingKey)), false);
    EXPECT_EQ(hide.count(), 1);
    // Writing one setting must not raise the other one's signal.
    EXPECT_EQ(privacy.count(), 0);
}

// The raw values are the Chinese texts themselves, and enumFromRawValue has to read them back.
// Changing one breaks that mapping for text written earlier, whereas title() follows the interface
// language.
TEST(CanvasInteractionModeTest, RawValuesOrderAndTitles) {
    // The order of the rows matters as well: allCases must list the modes in this sequence.
    const std::vector<std::pair<CanvasInteractionMode, QString>> expected = {
        {CanvasInteractionMode::select, QStringLiteral("选择")},
        {CanvasInteractionMode::setHighlight, QStringLiteral("标注")},
        {CanvasInteractionMode::drawRedaction, QStringLiteral("打码")},
        {CanvasInteractionMode::drawArrow, QStringLiteral("箭头")},
        {CanvasInteractionMode::addTextNote, QStringLiteral("文字")},
    };
    const auto modes = allCases<CanvasInteractionMode>();
    // The loop indexes modes up to the size of expected, so a shorter list has to stop the test
    // here.
    ASSERT_EQ(modes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(modes[i], expected[i].first);
        EXPECT_EQ(rawValue(expected[i].first), expected[i].second);
        EXPECT_EQ(enumFromRawValue<CanvasInteractionMode>(expected[i].second), expected[i].first);
    }
    // Matching is exact: the enumerator's name, an empty text and a valid value with a trailing
    // space all give none; nothing is trimmed.
    for (const QString& other : {QStringLiteral("select"), QStringLiteral(""), QStringLiteral("选择 ")})
        EXPECT_EQ(enumFromRawValue<CanvasInteractionMode>(other), std::nullopt) << other.toStdString();

    // The override lives outside this test. No fatal check may stand between here and the reset
    // below, because it would return early and leave the override set.
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    EXPECT_EQ(title(CanvasInteractionMode::drawRedaction), QStringLiteral("打码"));
    setInterfaceLanguageOverride(CopyLanguage::en);
    EXPECT_EQ(title(CanvasInteractionMode::drawRedaction), QStringLiteral("Redact"));
    setInterfaceLanguageOverride(CopyLanguage::zhHant);
    EXPECT_EQ(title(CanvasInteractionMode::drawArrow), QStringLiteral("箭頭"));
    // Without this reset, later tests in the same process would still get Traditional Chinese
    // texts.
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana
