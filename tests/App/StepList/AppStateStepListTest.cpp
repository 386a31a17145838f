// Operations on the step list over a real project folder: undo entries, the
// save, the selection and the screenshot files.
#include "AppStateHarness.h"

#include "Models/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Used as move offsets and reorder targets in the table. With the step at index 1, 1 + kMax
// overflows a signed 64-bit integer, while 1 + kMin is an ordinary negative number, so both
// directions of a range check are tried.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One colour fills the whole image, so reading a single pixel is enough to tell which screenshot a
// file or a cache entry holds.
QImage solid(QColor colour) {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Three screenshot steps (red, green, blue) in a saved project, step 1 selected.
class Tutorial {
public:
    // The document comes first because the image names are read from its steps, and the folder
    // must be open before store() can write. The closing advance lets the delayed save run, so a
    // test starts with nothing pending and savePending() reports its own changes.
    Tutorial() {
        h.loadDocument(AppStateHarness::documentWithSteps(3));
        h.openProjectFolder();
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (std::size_t i = 0; i < 3; ++i) store().writeImage(solid(colours[i]), step(i).imageFileName);
        h.advance(5);
    }

    AppState& s() { return h.state(); }
    // Dereferences the open project's store, so a project folder must be open before this is
    // called.
    DocumentStore store() { return *s().documentStore(); }
    // The index is not checked, and the reference points into the step list. Inserting or deleting
    // steps can invalidate it, which is why tests that still need a step after such a change take
    // a copy.
    const TutorialStep& step(std::size_t i) { return s().document().steps[i]; }
    QUuid id(std::size_t i) { return step(i).id; }
    std::int64_t undoCount() { return s().undoHistory().undoCount(); }
    // True from a change until the delayed save has run; advancing the harness clock by 5 is
    // enough to clear it.
    bool savePending() { return s().persistenceController().hasPendingPersist(); }
    QStringList titles() {
        QStringList list;
        for (const TutorialStep& st : s().document().steps) list << st.title;
        return list;
    }
    // Goes through the index to the title, so the table can name the expected selection without
    // knowing the random identifiers. No selection gives nullopt.
    std::optional<QString> selectedTitle() {
        const auto index = s().selectedStepIndex();
        if (!index) return std::nullopt;
        return step(*index).title;
    }

    AppStateHarness h;
};

// Inheriting from Tutorial lets a test call s(), step() and store() directly. The base is built
// before the constructor body below, so the language override applies to texts made during the
// test, not to the loading of the document.
class StepList : public ::testing::Test, public Tutorial {
public:
    StepList() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    // The override is global to the process. Resetting it here keeps it from leaking into later
    // tests, also after a test that switched to English.
    ~StepList() override { setInterfaceLanguageOverride(std::nullopt); }
};

// Each operation as one row: undo entries it records, whether it saves, the
// order and selection afterwards; the manifest on disk then matches.
TEST_F(StepList, ListOperationsTable) {
    // The action receives its Tutorial as an argument and captures nothing, so a row cannot touch
    // the fixture's own project by mistake.
    struct Case {
        const char* name;
        std::function<void(Tutorial&)> run;
        std::int64_t undoSteps;
        QStringList order;
        std::optional<QString> selected;
    };
    // The starting order. It doubles as the marker for an unchanged list when the loop decides
    // whether a save is expected.
    const QStringList same{"Step 1", "Step 2", "Step 3"};
    // moveStep() takes a relative offset, reorderStep() the index the step ends up at: moving the
    // first to 2 gives 2, 3, 1. A target outside 0 to 2 leaves the list alone. Offset 0 still
    // records an undo entry and a save, whereas reordering to the step's own place records
    // neither.
    const std::vector<Case> cases = {
        {"first step up", [](Tutorial& t) { t.s().moveStep(t.id(0), -1); }, 0, same, "Step 1"},
        {"last step down", [](Tutorial& t) { t.s().moveStep(t.id(2), 1); }, 0, same, "Step 1"},
        {"offset 0", [](Tutorial& t) { t.s().moveStep(t.id(1), 0); }, 1, same, "Step 1"},
        {"selected step down",
         [](Tutorial& t) { t.s().moveStep(t.id(0), 1); },
         1,
         {"Step 2", "Step 1", "Step 3"},
         "Step 1"},
        {"last step up two",
         [](Tutorial& t) { t.s().moveStep(t.id(2), -2); },
         1,
         {"Step 3", "Step 1", "Step 2"},
         "Step 1"},
        {"move unknown id", [](Tutorial& t) { t.s().moveStep(QUuid::createUuid(), 1); }, 0, same, "Step 1"},
        {"move by the largest offset", [](Tutorial& t) { t.s().moveStep(t.id(1), kMax); }, 0, same, "Step 1"},
        {"move by the smallest offset", [](Tutorial& t) { t.s().moveStep(t.id(1), kMin); }, 0, same,
         "Step 1"},
        {"reorder first to 2",
         [](Tutorial& t) { t.s().reorderStep(t.id(0), 2, true); },
         1,
         {"Step 2", "Step 3", "Step 1"},
         "Step 1"},
        {"reorder without undo",
         [](Tutorial& t) { t.s().reorderStep(t.id(2), 0, false); },
         0,
         {"Step 3", "Step 1", "Step 2"},
         "Step 1"},
        {"reorder to own place", [](Tutorial& t) { t.s().reorderStep(t.id(1), 1, true); }, 0, same, "Step 1"},
        {"reorder to largest", [](Tutorial& t) { t.s().reorderStep(t.id(1), kMax, true); }, 0, same,
         "Step 1"},
        {"reorder to smallest", [](Tutorial& t) { t.s().reorderStep(t.id(1), kMin, true); }, 0, same,
         "Step 1"},
        {"reorder to 3 of 3", [](Tutorial& t) { t.s().reorderStep(t.id(1), 3, true); }, 0, same, "Step 1"},
        {"reorder unknown id", [](Tutorial& t) { t.s().reorderStep(QUuid::createUuid(), 0, true); }, 0, same,
         "Step 1"},
        {"drag across three cards",
         [](Tutorial& t) {
             // The identifier is taken once, before the first move, because afterwards index 2
             // belongs to another step.
             const QUuid dragged = t.id(2);
             // The drag passes through 1, 3, 2, then 3, 1, 2, and ends at 1, 3, 2. Just the first
             // call asks for an undo entry, so one undo takes back the whole drag.
             t.s().reorderStep(dragged, 1, true);
             t.s().reorderStep(dragged, 0, false);
             t.s().reorderStep(dragged, 1, false);
         },
         1,
         {"Step 1", "Step 3", "Step 2"},
         "Step 1"},
        {"insert after the selected first",
         [](Tutorial& t) { t.s().insertTextOnlyStep(); },
         1,
         {"Step 1", "补充说明 / 前置条件", "Step 2", "Step 3"},
         "补充说明 / 前置条件"},
        {"insert with nothing selected",
         [](Tutorial& t) {
             // Without a selection there is no step to insert after, so the note goes to the end
             // of the list.
             t.s().setSelectedStepID(std::nullopt);
             t.s().insertTextOnlyStep();
         },
         1,
         {"Step 1", "Step 2", "Step 3", "补充说明 / 前置条件"},
         "补充说明 / 前置条件"},
        {"delete the selected middle",
         [](Tutorial& t) {
             // The selection passes to the step that moves into the freed place, here Step 3.
             t.s().setSelectedStepID(t.id(1));
             t.s().deleteStep(t.id(1));
         },
         1,
         {"Step 1", "Step 3"},
         "Step 3"},
        {"delete the selected last",
         [](Tutorial& t) {
             // Nothing follows the last step, so the selection falls back to the one before it.
             t.s().setSelectedStepID(t.id(2));
             t.s().deleteStep(t.id(2));
         },
         1,
         {"Step 1", "Step 2"},
         "Step 2"},
        {"delete another step",
         [](Tutorial& t) { t.s().deleteStep(t.id(2)); },
         1,
         {"Step 1", "Step 2"},
         "Step 1"},
        {"delete unknown id", [](Tutorial& t) { t.s().deleteStep(QUuid::createUuid()); }, 0, same, "Step 1"},
        {"next", [](Tutorial& t) { t.s().selectNextStep(); }, 0, same, "Step 2"},
        {"previous at the first", [](Tutorial& t) { t.s().selectPreviousStep(); }, 0, same, "Step 1"},
        {"next at the last",
         [](Tutorial& t) {
             // At the end of the list the selection stays where it is instead of wrapping round to
             // the first step.
             t.s().setSelectedStepID(t.id(2));
             t.s().selectNextStep();
         },
         0, same, "Step 3"},
        {"previous from the last",
         [](Tutorial& t) {
             t.s().setSelectedStepID(t.id(2));
             t.s().selectPreviousStep();
         },
         0, same, "Step 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each row, so undo entries, selection and pending saves from one row
        // cannot reach the next.
        Tutorial t;
        const TutorialDocument before = t.s().document();
        c.run(t);
        EXPECT_EQ(t.undoCount(), c.undoSteps);
        // Both halves are needed. Offset 0 leaves the order alone but records an undo entry, and a
        // reorder without undo changes the order but records none; either one has to be saved.
        const bool changed = c.undoSteps > 0 || c.order != same;
        EXPECT_EQ(t.savePending(), changed);
        EXPECT_EQ(t.titles(), c.order);
        EXPECT_EQ(t.selectedTitle(), c.selected);
        if (!changed) {
            // Comparing the whole document also catches a change that the titles would not show,
            // such as renumbered indices.
            EXPECT_EQ(t.s().document(), before);
            continue;
        }
        // The manifest is written with a delay, so the clock has to move on before it is read
        // back.
        t.h.advance(5);
        const TutorialDocument saved = t.h.reloadManifest();
        // Stops this test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(saved.steps.size(), static_cast<std::size_t>(c.order.size()));
        for (std::size_t i = 0; i < saved.steps.size(); ++i) {
            EXPECT_EQ(saved.steps[i].title, c.order[static_cast<qsizetype>(i)]);
            // Saved indices count from 1 and follow the new order: after the last step moves up
            // two, Step 3 is stored with index 1.
            EXPECT_EQ(saved.steps[i].index, static_cast<std::int64_t>(i + 1));
        }
        // The reorder without undo has nothing to take back, so it skips this check.
        if (c.undoSteps > 0) {
            t.s().undo();
            EXPECT_EQ(t.titles(), same);
        }
    }
}

TEST_F(StepList, TextOnlyStepHasTheNoteCardValues) {
    s().insertTextOnlyStep();
    // Step 1 is selected at the start, so the note is inserted directly behind it, at index 1.
    const TutorialStep& note = step(1);
    EXPECT_TRUE(note.imageFileName.isEmpty());
    EXPECT_EQ(note.imagePixelWidth, 0);
    EXPECT_FALSE(note.clickPoint);
    EXPECT_EQ(note.detail,
              QStringLiteral("在这里补充注意事项、快捷键提示或环境变量说明（导出时自动呈现为独立卡片）。"));
    EXPECT_EQ(note.clickContext.appName, QStringLiteral("说明卡片"));
    EXPECT_EQ(note.clickContext.actionKind, ClickActionKind::manualNote);
    // The note has neither a screenshot nor a click point to ring or enlarge, but it still takes
    // part in the numbering, so its badge stays on.
    EXPECT_FALSE(note.annotation.showHighlightRing);
    EXPECT_FALSE(note.annotation.showZoomCallout);
    EXPECT_TRUE(note.annotation.showStepBadge);

    // The language is read when a note is inserted. The second note lands at index 2 because the
    // first insertion selected the note at index 1.
    setInterfaceLanguageOverride(CopyLanguage::en);
    s().insertTextOnlyStep();
    EXPECT_EQ(step(2).title, QStringLiteral("Notes / Prerequisites"));
}

TEST_F(StepList, DuplicateGetsItsOwnScreenshotFile) {
    RedactionRegion region;
    region.id = QUuid::createUuid();
    region.rect = {0.1, 0.1, 0.2, 0.2};
    s().updateStep(id(1), false, false, [&](TutorialStep& st) { st.redactions.push_back(region); });
    // Emptying the history makes the single entry counted below belong to the duplication alone.
    s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });

    // A copy, because duplicating inserts into the step list and could leave a reference dangling.
    const TutorialStep source = step(1);
    s().duplicateStep(source.id);

    ASSERT_EQ(s().document().steps.size(), 4u);
    const TutorialStep& copy = step(2);
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.index, 3);
    EXPECT_EQ(step(3).title, QStringLiteral("Step 3"));
    // The duplicate takes index 3 directly behind its source, so the old Step 3 is renumbered to
    // 4.
    EXPECT_EQ(step(3).index, 4);
    EXPECT_EQ(copy.title, QStringLiteral("Step 2 (副本)"));
    EXPECT_EQ(s().selectedStepID(), copy.id);
    EXPECT_EQ(copy.redactions, source.redactions);  // identifiers kept
    // The file is named after the copy's own new identifier, in upper case and without braces.
    // Sharing the source's name would tie both steps to one file.
    EXPECT_EQ(copy.imageFileName, copy.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png"));
    // QImage equality also depends on the pixel format, so both images are brought to the same
    // format before they are compared.
    EXPECT_EQ(store().loadImage(copy.imageFileName).convertToFormat(QImage::Format_RGB32),
              store().loadImage(source.imageFileName).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(store().loadImage(copy.imageFileName).pixelColor(3, 3), QColor(Qt::green));
    EXPECT_FALSE(s().lastErrorMessage());
    EXPECT_EQ(undoCount(), 1);
    // The copy reached the disk, so it must not be listed as an image held only in memory.
    EXPECT_TRUE(s().renderCache().unpersistedImageStepIDs().empty());

    h.advance(5);
    EXPECT_EQ(h.reloadManifest().steps[2].imageFileName, copy.imageFileName);
    s().undo();
    EXPECT_EQ(s().document().steps.size(), 3u);
}

TEST_F(StepList, DuplicateWithUnwritableImagesFolderKeepsTheCopyInMemory) {
    // The source's screenshot is in memory; then a plain file takes the images
    // folder's place, which blocks every write even for root.
    ASSERT_TRUE(s().renderCache().rawImage(step(0)));
    const QString images = store().imagesDirectoryURL();
    ASSERT_TRUE(QDir(images).removeRecursively());
    // Opening for writing creates the file, which then occupies the path where the folder was.
    QFile blocker(images);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    s().duplicateStep(id(0));
    ASSERT_EQ(s().document().steps.size(), 4u);
    const TutorialStep copy = step(1);
    EXPECT_EQ(s().selectedStepID(), copy.id);
    EXPECT_EQ(s().lastErrorMessage(), QStringLiteral("复制步骤的截图保存失败，请检查磁盘空间。"));
    EXPECT_TRUE(s().renderCache().unpersistedImageStepIDs().contains(copy.id));
    // With the folder gone, this image can only come from the cache, so the duplicate stays usable
    // although its file could not be written.
    const auto shown = s().renderCache().rawImage(copy);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(StepList, DuplicateOfTextOnlyStepStaysTextOnly) {
    s().insertTextOnlyStep();
    s().duplicateStep(id(1));
    ASSERT_EQ(s().document().steps.size(), 5u);
    EXPECT_TRUE(step(2).imageFileName.isEmpty());
    EXPECT_EQ(step(2).title, QStringLiteral("补充说明 / 前置条件 (副本)"));
    // A note has no screenshot to copy, so an empty image name must not be reported as a failed
    // copy.
    EXPECT_FALSE(s().lastErrorMessage());
}

TEST_F(StepList, ImageFileCopyRefusesWhatLeavesTheFolderOrReplaces) {
    const QString source = step(0).imageFileName;
    const QString existing = step(1).imageFileName;
    const QString images = store().imagesDirectoryURL();
    // The link lies inside the folder and points to a real screenshot, so refusing it shows that a
    // name inside the folder is not enough.
    ASSERT_TRUE(
        QFile::link(QDir(images).filePath(source), QDir(images).filePath(QStringLiteral("link.png"))));
    struct Case {
        QString from, to;
    };
    // The rows cover an empty source, a target and a source that climb out of the folder, a target
    // that exists, a linked source and a missing one.
    const std::vector<Case> refused = {
        {QString(), QStringLiteral("a.png")},
        {source, QStringLiteral("../a.png")},
        {QStringLiteral("../") + source, QStringLiteral("a.png")},
        {source, existing},
        {QStringLiteral("link.png"), QStringLiteral("b.png")},
        {QStringLiteral("missing.png"), QStringLiteral("c.png")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.from.toStdString() + " -> " + c.to.toStdString());
        EXPECT_FALSE(s().copyStepImageFile(c.from, c.to));
    }
    EXPECT_EQ(store().loadImage(existing).pixelColor(3, 3), QColor(Qt::green));  // not replaced
    EXPECT_FALSE(QFileInfo::exists(QDir(images).filePath(QStringLiteral("b.png"))));
    // The same target name was refused above with other sources. Its success now shows that those
    // rows failed because of the source and left no file behind.
    EXPECT_TRUE(s().copyStepImageFile(source, QStringLiteral("a.png")));
    EXPECT_EQ(store().loadImage(QStringLiteral("a.png")).pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(StepList, DeletedScreenshotHeldOnlyInMemoryComesBackWithUndo) {
    const TutorialStep last = step(2);
    // Yellow differs from the blue file on disk, so the final pixel shows which of the two images
    // came back.
    s().renderCache().storeRawImage(solid(Qt::yellow), last.id);
    s().renderCache().markImageUnpersisted(last.id);
    s().setSelectedStepID(last.id);

    s().deleteStep(last.id);
    // The deleted step was the last, so the step before it is selected.
    EXPECT_EQ(s().selectedStepID(), id(1));
    s().undo();
    ASSERT_EQ(s().document().steps.size(), 3u);
    const auto raw = s().renderCache().rawImage(step(2));
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->pixelColor(3, 3), QColor(Qt::yellow));
}

TEST_F(StepList, DeletingTheOnlyStepLeavesNoSelection) {
    h.loadDocument(AppStateHarness::documentWithSteps(1));
    s().deleteStep(id(0));
    EXPECT_TRUE(s().document().steps.empty());
    EXPECT_FALSE(s().selectedStepID());
}

TEST_F(StepList, RemoveLastStepTakesBackOnlyWhatThisRecordingAppended) {
    // Idle, or recording before anything was captured: nothing at all.
    s().removeLastStep();
    s().setRecordingState(RecordingState::recording);
    // Starts the recording with an empty list of appended steps, so the three loaded steps are out
    // of reach for removeLastStep().
    s().forgetStepsAppendedByRecording();
    s().removeLastStep();
    EXPECT_EQ(s().document().steps.size(), 3u);
    EXPECT_FALSE(s().lastCapturedFeedback());
    EXPECT_FALSE(savePending());

    // A step this recording appended, selected: gone, no undo entry.
    TutorialStep recorded = step(0);
    // The copied step needs an identifier of its own, or the recording's note would also match
    // Step 1.
    recorded.id = QUuid::createUuid();
    recorded.title = QStringLiteral("Recorded");
    s().modifyDocument([&](TutorialDocument& document) { document.steps.push_back(recorded); });
    // Appending to the document is not enough; this note is what allows removeLastStep() to take
    // the step back.
    s().noteStepAppendedByRecording(recorded.id);
    s().setSelectedStepID(recorded.id);
    s().removeLastStep();
    EXPECT_EQ(titles(), (QStringList{"Step 1", "Step 2", "Step 3"}));
    EXPECT_EQ(s().selectedStepID(), id(2));
    EXPECT_EQ(s().lastCapturedFeedback(), QStringLiteral("已撤销上一步"));
    EXPECT_EQ(undoCount(), 0);
    EXPECT_TRUE(savePending());
    h.advance(5);
    EXPECT_EQ(h.reloadManifest().steps.size(), 3u);

    // The earlier steps are not this recording's.
    s().setLastCapturedFeedback(std::nullopt);
    // The one noted step is already used up, so this call changes nothing and the cleared feedback
    // stays empty.
    s().removeLastStep();
    EXPECT_EQ(s().document().steps.size(), 3u);
    EXPECT_FALSE(s().lastCapturedFeedback());

    // An empty tutorial.
    h.loadDocument(AppStateHarness::documentWithSteps(0));
    s().removeLastStep();
    EXPECT_FALSE(s().lastCapturedFeedback());
}

}  // namespace
}  // namespace veltrana
