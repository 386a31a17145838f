// Debounced saving on the fake clock into a real project folder.
#include "AppStateHarness.h"

#include "Models/Localization.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Saving with lifecycle observers on and a project folder for the document.
// Saves are seen by the manifest appearing on disk: every poll takes it away
// again and notes the clock's time.
class Saving : public ::testing::Test {
protected:
    // The harness is built first, then the project folder is opened, since the store comes from
    // it. The language is pinned because error messages are compared with their Chinese text.
    Saving() : h(options()) {
        store = h.openProjectFolder();
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
    }
    ~Saving() override { setInterfaceLanguageOverride(std::nullopt); }

    // Static, because it is called to build the harness before the fixture's other members exist.
    static AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.observeLifecycle = true;
        return o;
    }

    // A change of the document and its save request.
    void edit() { h.state().setDocumentTitle(QStringLiteral("Edit %1").arg(++edits)); }

    // Several saves between two polls would look like one, so a test has to poll after every clock
    // step and after every request that may save at once.
    void poll() {
        if (!QFile::exists(store->manifestURL())) return;
        saves.push_back(h.clock().now());
        // Without the removal the file of an earlier save would be counted again at the next poll.
        QFile::remove(store->manifestURL());
    }

    // Moves the clock to `time` in small steps, polling after each.
    void advanceTo(double time) {
        // Sums of 0.01 are not exact in floating point. The tolerance keeps a rounding remainder
        // from adding one more tiny step.
        while (h.clock().now() < time - 1e-9) {
            // The last step is shortened to what is left, so the clock does not run past the
            // requested time.
            h.advance(std::min(0.01, time - h.clock().now()));
            poll();
        }
    }

    // Every save happened within 0.011 s after its expected time, one each.
    void expectSavesAt(const std::vector<double>& expected) {
        // A differing count ends this helper at once, so the loop below cannot index past the
        // recorded saves.
        ASSERT_EQ(saves.size(), expected.size()) << "saves at " << ::testing::PrintToString(saves);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_GE(saves[i], expected[i] - 1e-9) << i;
            // A save is noticed at the next poll, up to one step of 0.01 s late; the remaining
            // 0.001 s is room for rounding.
            EXPECT_LE(saves[i], expected[i] + 0.011) << i;
        }
    }

    AppStateHarness h;
    std::optional<DocumentStore> store;
    std::vector<double> saves;
    int edits = 0;
};

// Each request restarts the delay of 0.4 s. The last of the ten comes at 0.9 s, so the one save is
// due at 1.3 s.
TEST_F(Saving, RequestsInQuickSuccessionGiveOneSaveAfterTheLast) {
    for (int i = 0; i < 10; ++i) {
        advanceTo(0.1 * i);
        edit();
        poll();
    }
    advanceTo(3.0);
    expectSavesAt({1.3});
    EXPECT_FALSE(h.state().persistenceController().hasPendingPersist());
    // The nine earlier requests must not leave timers behind on the clock.
    EXPECT_EQ(h.clock().pendingCount(), 0);
}

TEST_F(Saving, ASteadyStreamIsSavedOnceItIsMoreThanTwoSecondsOld) {
    // Requests every 0.3 s from 0 s: the one at 2.1 s saves at once, the one at
    // 2.4 s starts a new cycle, whose forced save comes with the request at 4.5 s.
    for (int i = 0; i <= 15; ++i) {
        advanceTo(0.3 * i);
        edit();
        // The forced save happens inside the request itself, so polling here notes it at the
        // request's own time.
        poll();
    }
    // Requests 0.3 s apart keep restarting the 0.4 s delay, so the timer does not get to fire and
    // both saves are forced ones. The second cycle is counted from 2.4 s: 4.5 - 2.4 = 2.1, which
    // is over two seconds.
    expectSavesAt({2.1, 4.5});
    EXPECT_FALSE(h.state().persistenceController().hasPendingPersist()) << "the forced save ended the cycle";
    advanceTo(6.0);
    EXPECT_EQ(saves.size(), 2u) << "nothing left to write";
}

TEST_F(Saving, ARequestExactlyTwoSecondsLaterDoesNotForce) {
    // Quarter seconds are exact on the clock.
    for (int i = 0; i <= 8; ++i) {
        advanceTo(0.25 * i);
        edit();
        poll();
    }
    EXPECT_TRUE(saves.empty());
    advanceTo(3.0);
    // The age limit is strict: at 2.0 s the request is exactly two seconds after the first and
    // only restarts the delay, which ends at 2.0 + 0.4 = 2.4 s.
    expectSavesAt({2.4});

    // One quarter more is over the limit.
    saves.clear();
    // The clock cannot be turned back, so the second round is timed from where the first one
    // ended.
    const double start = h.clock().now();
    for (int i = 0; i <= 9; ++i) {
        advanceTo(start + 0.25 * i);
        edit();
        poll();
    }
    // The tenth request comes 2.25 s after the first of its cycle and is saved on the spot,
    // without the 0.4 s delay.
    expectSavesAt({start + 2.25});
}

// Without a pending change, neither deactivation nor termination may touch the disk.
TEST_F(Saving, DeactivationAndQuitWriteAPendingChangeAndNothingElse) {
    h.fireResignActive();
    h.fireWillTerminate();
    poll();
    EXPECT_TRUE(saves.empty()) << "nothing was pending";

    edit();
    // Well before the 0.4 s delay is over, so the save seen at 0.1 s can only come from the
    // deactivation.
    advanceTo(0.1);
    h.fireResignActive();
    poll();
    expectSavesAt({0.1});
    EXPECT_EQ(h.clock().pendingCount(), 0) << "the timer was stopped";
    // Runs past 0.4 s, when the stopped timer would have fired and written a second time.
    advanceTo(1.0);
    EXPECT_EQ(saves.size(), 1u);

    edit();
    advanceTo(1.1);
    EXPECT_TRUE(h.requestQuit());
    poll();
    expectSavesAt({0.1, 1.1});
    // The quit has already written the change, so this deactivation finds nothing pending.
    h.fireResignActive();
    poll();
    EXPECT_EQ(saves.size(), 2u);
}

// Cancelling must drop the request as well as its timer. If just the timer were stopped, the
// deactivation afterwards would still write the change.
TEST_F(Saving, CancellingDropsThePendingSave) {
    edit();
    h.state().persistenceController().cancelPendingPersist();
    advanceTo(3.0);
    h.fireResignActive();
    poll();
    EXPECT_TRUE(saves.empty());
}

TEST_F(Saving, TheManifestReloadsEqualToTheDocument) {
    TutorialDocument document = AppStateHarness::documentWithSteps(3);
    // The new content takes over the id of the open document, so what is saved and reloaded is
    // still that document.
    document.id = h.state().document().id;
    // Non-ASCII text, a position off the centre and a scale other than 1 are values that a lossy
    // write or a default on reading would alter.
    document.steps[1].notes.push_back(TextNoteAnnotation{
        QUuid::createUuid(), {0.3, 0.4}, QStringLiteral("注"), TextNoteStyle::coralTag, 1.25});
    h.state().setDocument(document);
    h.state().setDocumentSubtitle(QStringLiteral("two\nlines"));
    h.advance(0.5);
    ASSERT_TRUE(h.manifestExists());
    EXPECT_EQ(h.reloadManifest(), h.state().document());
}

TEST_F(Saving, AFailedWriteStaysPendingUntilTheProjectIsWritableAgain) {
    // A plain file where the images folder belongs: the save cannot make the
    // folder, whoever runs the test.
    const QString images = store->imagesDirectoryURL();
    // The folder has to go first, since no plain file can be created at a path where a folder
    // stands. The empty file stays behind after the block closes it.
    ASSERT_TRUE(QDir(images).removeRecursively());
    {
        QFile blocker(images);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    edit();
    advanceTo(0.5);
    poll();
    EXPECT_TRUE(saves.empty());
    ASSERT_TRUE(h.state().lastErrorMessage());
    const QString message = *h.state().lastErrorMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("保存工程失败："))) << message.toStdString();
    EXPECT_TRUE(message.contains(images)) << "the reason names the folder: " << message.toStdString();
    // A failed write must stay pending, because deactivation and quitting write only what is
    // pending. Dropping it here would lose the edit without another try.
    EXPECT_TRUE(h.state().persistenceController().hasPendingPersist());

    // Deactivating tries again (and fails again).
    h.state().setLastErrorMessage(std::nullopt);
    // The earlier message was cleared, so a message now proves that a new attempt was made.
    h.fireResignActive();
    EXPECT_TRUE(h.state().lastErrorMessage());

    // The quit is held back once, with the error shown; the change is kept.
    h.state().setLastErrorMessage(std::nullopt);
    EXPECT_FALSE(h.requestQuit());
    EXPECT_TRUE(h.state().lastErrorMessage());
    EXPECT_TRUE(h.state().persistenceController().hasPendingPersist());

    // Repaired: the next request writes the document.
    ASSERT_TRUE(QFile::remove(images));
    edit();
    advanceTo(1.5);
    // The new request comes at 0.5 s and its delay ends at 0.9 s. Removing the blocking file is
    // enough, as the save makes the images folder itself.
    expectSavesAt({0.9});
    EXPECT_FALSE(h.state().persistenceController().hasPendingPersist());
}

TEST_F(Saving, TheQuitWritesOnceTheProjectIsRepairedAndGoesThroughTheSecondTime) {
    const QString images = store->imagesDirectoryURL();
    ASSERT_TRUE(QDir(images).removeRecursively());
    {
        QFile blocker(images);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    edit();
    EXPECT_FALSE(h.requestQuit()) << "held back once";
    // The hold-back is a warning and not a lock: a user whose folder stays unwritable must still
    // be able to leave.
    EXPECT_TRUE(h.requestQuit()) << "a second quit goes through even though the write fails";

    // Repaired: the quit itself writes the change.
    ASSERT_TRUE(QFile::remove(images));
    edit();
    // No clock step lies between the edit and this call, so the timer cannot have written the
    // manifest.
    EXPECT_TRUE(h.requestQuit());
    ASSERT_TRUE(h.manifestExists()) << "written by the quit";
    EXPECT_EQ(h.reloadManifest(), h.state().document());
}

// An open project whose one step has its screenshot held only in memory,
// with a pending change; quitting is watched.
struct ScreenshotHeldInMemory {
    static AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.observeLifecycle = true;
        return o;
    }
    ScreenshotHeldInMemory() : h(options()), store(h.openProjectFolder()) {
        TutorialDocument document = AppStateHarness::documentWithSteps(1);
        document.id = h.state().document().id;
        h.state().setDocument(document);
        // Kept as a copy, so the tests can still name the step's id and image file later on.
        step = document.steps.front();
        QImage screenshot(80, 60, QImage::Format_RGB32);
        screenshot.fill(Qt::darkMagenta);
        h.state().renderCache().storeRawImage(screenshot, step.id);
        // Putting the image in the cache is not enough: this mark is what makes a quit treat it as
        // still to be written.
        h.state().renderCache().markImageUnpersisted(step.id);
        // Adds a pending document change beside the unsaved image, so the quit has two separate
        // things to write, and each can fail on its own.
        h.state().setDocumentTitle(QStringLiteral("Edited"));
    }

    // A folder where the screenshot's file belongs: it cannot be written,
    // whoever runs the test, while the manifest still can.
    void blockTheScreenshot() const { ASSERT_TRUE(QDir().mkpath(*store.imageURL(step.imageFileName))); }
    // A plain file where the images folder belongs: nothing can be written.
    void blockTheImagesFolder() const {
        ASSERT_TRUE(QDir(store.imagesDirectoryURL()).removeRecursively());
        QFile blocker(store.imagesDirectoryURL());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // Must match the application's Chinese message to the letter. The count in it is fixed at 1
    // because the project has one step with one screenshot.
    QString unsavedMessage() const {
        return QStringLiteral(
                   "有 1 张截图尚未保存到「%1」。请确认该文件夹可以写入后再退出；再次退出将丢弃这些截图。")
            .arg(store.imagesDirectoryURL());
    }
    std::size_t unpersisted() { return h.state().renderCache().unpersistedImageStepIDs().size(); }

    // Has to stay before the store: members are built in the order of their declaration, and the
    // store is obtained from the harness.
    AppStateHarness h;
    DocumentStore store;
    TutorialStep step;
};

// Holds just the language, so that each case can build a project of its own inside the test.
class QuittingWithAScreenshotHeldInMemory : public ::testing::Test {
protected:
    QuittingWithAScreenshotHeldInMemory() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    ~QuittingWithAScreenshotHeldInMemory() override { setInterfaceLanguageOverride(std::nullopt); }
};

TEST_F(QuittingWithAScreenshotHeldInMemory, TheQuitWritesItOrIsHeldBackOnceNamingHowManyAndWhere) {
    enum class Block { nothing, screenshot, everything };
    for (const Block block : {Block::nothing, Block::screenshot, Block::everything}) {
        SCOPED_TRACE(static_cast<int>(block));
        // A new project for each case, since a state holds back a quit just once and that must not
        // carry over.
        ScreenshotHeldInMemory t;
        if (block == Block::screenshot) t.blockTheScreenshot();
        if (block == Block::everything) t.blockTheImagesFolder();
        const bool quit = t.h.requestQuit();
        if (block == Block::nothing) {
            EXPECT_TRUE(quit);
            EXPECT_EQ(t.h.state().lastErrorMessage(), std::nullopt);
            EXPECT_EQ(t.unpersisted(), 0u);
            // Read back from the file, not from the cache, and with the size it was created with.
            EXPECT_EQ(t.store.loadImage(t.step.imageFileName).size(), QSize(80, 60));
            continue;
        }
        EXPECT_FALSE(quit) << "held back once";
        EXPECT_EQ(t.unpersisted(), 1u) << "still held, for a later try";
        ASSERT_TRUE(t.h.state().lastErrorMessage());
        // Each kind of failure takes a line of its own, the document first and the screenshots
        // after it.
        const QStringList lines = t.h.state().lastErrorMessage()->split(u'\n');
        if (block == Block::screenshot) {
            // A single line means that no document failure was reported: the blocked path concerns
            // the image file alone.
            EXPECT_EQ(lines, QStringList{t.unsavedMessage()});
            EXPECT_TRUE(t.h.manifestExists()) << "the document itself was saved";
        } else {
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("保存工程失败："))) << lines[0].toStdString();
            EXPECT_EQ(lines[1], t.unsavedMessage());
        }
        EXPECT_TRUE(t.h.requestQuit()) << "the second quit goes through";
        // The quit that was held back is not counted, so two requests give one.
        EXPECT_EQ(t.h.shell().quitCount(), 1);
    }
}

TEST_F(QuittingWithAScreenshotHeldInMemory, ATerminationSignalTriesOnceMoreAndQuitsWhileSavesFail) {
    for (const bool repairedBeforeTheSignal : {false, true}) {
        SCOPED_TRACE(repairedBeforeTheSignal);
        ScreenshotHeldInMemory t;
        t.blockTheImagesFolder();
        // This uses up the one hold-back and leaves both the document and the screenshot unsaved
        // for the signal to deal with.
        EXPECT_FALSE(t.h.requestQuit()) << "a quit by hand is held back";
        t.h.state().setLastErrorMessage(std::nullopt);
        if (repairedBeforeTheSignal) {
            ASSERT_TRUE(QFile::remove(t.store.imagesDirectoryURL()));
        }

        t.h.shell().terminate();
        EXPECT_EQ(t.h.shell().quitCount(), 1) << "the signal ends the program";
        if (repairedBeforeTheSignal) {
            // Nothing was edited after the failed quit, so the last try can write both only
            // because the failure left them pending.
            EXPECT_EQ(t.h.reloadManifest(), t.h.state().document()) << "the last try wrote both";
            EXPECT_EQ(t.store.loadImage(t.step.imageFileName).size(), QSize(80, 60));
            EXPECT_EQ(t.h.state().lastErrorMessage(), std::nullopt);
        } else {
            EXPECT_TRUE(t.h.state().lastErrorMessage()) << "the last try failed and said so";
            EXPECT_FALSE(t.h.manifestExists());
        }
    }
}

// With no project folder the request still waits out its delay and is then dropped. Having nowhere
// to save is not an error, so no message may appear and no folder may be created.
TEST(SavingWithoutProject, NothingIsWrittenAndNothingReported) {
    AppStateHarness h;
    h.state().setDocumentTitle(QStringLiteral("x"));
    EXPECT_TRUE(h.state().persistenceController().hasPendingPersist());
    h.advance(1.0);
    EXPECT_FALSE(h.state().persistenceController().hasPendingPersist());
    EXPECT_EQ(h.state().lastErrorMessage(), std::nullopt);
    EXPECT_TRUE(QDir(h.projectsRoot()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(SavingWithoutObservers, LifecycleEventsWriteNothing) {
    AppStateHarness h;  // observeLifecycle off
    h.openProjectFolder();
    h.state().setDocumentTitle(QStringLiteral("x"));
    h.fireResignActive();
    h.fireWillTerminate();
    EXPECT_FALSE(h.manifestExists());
    EXPECT_EQ(h.state().persistenceController().lifecycleObserverCount(), 0u);
    // Exactly the delay: saving by timer does not depend on the observers.
    h.advance(0.4);
    EXPECT_TRUE(h.manifestExists());
}

// The clock is shared and outlives the controller, which is destroyed with its timer still
// waiting. When the clock passes the due time, nothing may reach the destroyed controller or run
// the save it was given.
TEST(PersistenceControllerTest, ATimerOutlivingItsControllerDoesNothing) {
    auto clock = std::make_shared<FakeTimerSource>();
    int saved = 0;
    {
        DocumentPersistenceController controller(clock);
        controller.schedulePersist([&] { ++saved; });
    }
    clock->advance(1.0);
    EXPECT_EQ(saved, 0);
}

}  // namespace
}  // namespace veltrana
