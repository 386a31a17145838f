// The demo tutorial: its painted screenshots, the loaded project, the load in
// the background called off, and its screenshots when the library cannot be
// written.
#include "AppStateHarness.h"
#include "DemoProject.h"
#include "ProjectsTestSupport.h"
#include "TestSupport.h"

#include "App/DemoTutorial.h"
#include "App/StepRenderCache.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/RedactionRenderer.h"
#include "RenderEngine/AnnotatedImageRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::saveArtifact;
using test::waitUntil;

// Loads the demo either in one call or as a background task, then compares the document in memory
// with the manifest and pictures on disk. Where the library root is blocked, the screenshots stay
// in the render cache as unpersisted, and the tests follow them to the next attempt to write them,
// at a new tutorial or at quit.
class DemoTutorial : public test::ProjectsTest {};

// Joins the first candidate of each recognized line, one per text line; lines without candidates
// are skipped, so a picture with no readable text gives an empty string.
QString recognizedText(const QImage& image) {
    // Built on the first call and shared by the later ones.
    static const TesseractTextRecognizer recognizer;
    QString text;
    for (const RecognizedTextLine& line : recognizer.recognize(image, RecognitionLevel::accurate))
        if (!line.candidates.empty()) text += line.candidates.front().text() + QLatin1Char('\n');
    return text;
}

TEST_F(DemoTutorial, LoadsThreeStepsIntoANewListedProject) {
    AppStateHarness h;
    const test::DemoProject demo = test::loadDemoProject(h);
    const AppState& state = h.state();
    ASSERT_EQ(demo.document.steps.size(), 3u);
    EXPECT_EQ(demo.document.title, QStringLiteral("Linux 一键配置本机代理与导出教程"));
    EXPECT_EQ(state.selectedStepID(), demo.document.steps[0].id);
    EXPECT_FALSE(state.undoHistory().canUndo());
    EXPECT_EQ(state.statusBanner(),
              QStringLiteral("已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出"));
    // The manifest is read back from disk, so the steps must survive saving and loading unchanged.
    EXPECT_EQ(demo.store.loadManifest().steps, demo.document.steps);
    EXPECT_TRUE(state.renderCache().unpersistedImageStepIDs().empty());

    for (std::size_t i = 0; i < 3; ++i) {
        const TutorialStep& step = demo.document.steps[i];
        SCOPED_TRACE(i);
        const QImage painted = demo.store.loadImage(step.imageFileName);
        EXPECT_EQ(painted.size(), QSize(1280, 800));
        EXPECT_EQ(step.imagePixelWidth, 1280);
        // Only the second step carries a redaction and a note; the sample key test relies on this
        // index.
        EXPECT_EQ(step.redactions.size(), i == 1 ? 1u : 0u);
        EXPECT_EQ(step.notes.size(), i == 1 ? 1u : 0u);
        // The fitted contour hugs the painted 180 × 48 button.
        ASSERT_TRUE(step.annotation.detectedElementRect);
        const NormalizedRect& found = *step.annotation.detectedElementRect;
        // The click point is the middle of the button, so half of 180 × 48 is taken off to get its
        // corner. A click at x = 0.5 is pixel 640, which puts the left edge at 550 and the right
        // one at 730, each allowed 2 pixels of error.
        const double left = step.clickPoint->x * 1280 - 90, top = step.clickPoint->y * 800 - 24;
        EXPECT_NEAR(found.x * 1280, left, 2);
        EXPECT_NEAR(found.y * 800, top, 2);
        EXPECT_NEAR((found.x + found.width) * 1280, left + 180, 2);
        EXPECT_NEAR((found.y + found.height) * 800, top + 48, 2);
        EXPECT_EQ(step.clickContext.elementRect, step.annotation.detectedElementRect);
        saveArtifact(painted, "demo-tutorial", QStringLiteral("painted-%1").arg(i + 1));
        saveArtifact(AnnotatedImageRenderer().renderWithRedactions(painted, step, true), "demo-tutorial",
                     QStringLiteral("rendered-%1").arg(i + 1));
    }

    // Loading it again makes a second project; both are listed.
    test::loadDemoProject(h);
    EXPECT_EQ(h.state().recentProjects().size(), 2u);
}

// The load under the overlay: left alone, its screenshots land under their
// own names; called off by a project opened meanwhile, it writes nothing, and
// a folder the user deleted meanwhile stays deleted.
TEST_F(DemoTutorial, TheBackgroundLoadWritesOnlyWhileItStands) {
    // The folder is deleted only in a case that also opens a project, because the branch for a
    // load left alone expects all three files to be there.
    const struct {
        const char* what;
        bool openProject;
        bool deleteItsFolder;
    } cases[] = {
        {"nothing meanwhile", false, false},
        {"opening a project while the demo loads", true, false},
        {"opening a project while the demo loads, its folder deleted", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppStateHarness h;
        const QString other = saveProject(h, QStringLiteral("Other"), 0, 100);
        h.state().startDemoTutorialLoad();
        const AppTaskHandle load = h.state().demoLoadTask();
        ASSERT_TRUE(load);
        ASSERT_TRUE(h.state().documentStore());
        // Copied because opening the other project replaces the store held by the state, while the
        // demo's paths are still needed for the checks.
        const DocumentStore demoStore = *h.state().documentStore();
        // Nothing is waited for between the start of the load and this call, so the open comes in
        // while the demo is still being loaded.
        if (c.openProject) h.state().openProject(other);
        // Again while a picture being staged keeps the folder from going.
        if (c.deleteItsFolder) {
            ASSERT_TRUE(waitUntil([&] { return QDir(demoStore.projectURL()).removeRecursively(); }));
        }
        // Waits for the task to end even when it was called off; only then can no late write
        // follow the look at the folder.
        ASSERT_TRUE(waitUntil([&] { return load->completion.isFinished(); }, 10000));

        // Hidden entries are listed too, so a temporary file whose name starts with a dot would be
        // seen.
        const QStringList files = QDir(demoStore.imagesDirectoryURL())
                                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (!c.openProject) {
            ASSERT_EQ(h.state().document().steps.size(), 3u);
            QStringList named;
            for (const TutorialStep& step : h.state().document().steps) named << step.imageFileName;
            // entryList returns the names sorted, while the steps are in tutorial order.
            named.sort();
            EXPECT_EQ(files, named) << "no temporary left";
            EXPECT_TRUE(h.state().renderCache().unpersistedImageStepIDs().empty());
            EXPECT_FALSE(h.state().isLoadingProject());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] {
            return h.state().document().title == QStringLiteral("Other") && !h.state().isLoadingProject();
        }));
        EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(demoStore.manifestURL()));
        // A folder left alone stays, without pictures or manifest; a deleted one must not be made
        // again by the load.
        EXPECT_EQ(QFileInfo::exists(demoStore.projectURL()), !c.deleteItsFolder);
    }
}

TEST_F(DemoTutorial, TheSampleKeyIsCoveredByTheSolidBlockInEveryRender) {
    AppStateHarness h;
    const test::DemoProject demo = test::loadDemoProject(h);
    const TutorialStep& step = demo.document.steps[1];
    const QImage painted = demo.store.loadImage(step.imageFileName);

    // Format_RGB32 has no transparency, so pixels can be compared as plain colours.
    const QImage redacted =
        RedactionRenderer().renderRedactions(step.redactions, painted).convertToFormat(QImage::Format_RGB32);
    // A point inside the block: 528 is halfway between 496 and 560, and 640 lies between 204.8 and
    // 768. Its colour is the reference for the other pixels.
    const QRgb block = redacted.pixel(640, 528);
    // The components are fractions of 255, here 28.05, then 30.6 and 38.25; the tolerance of 1
    // allows for rounding either way.
    EXPECT_NEAR(qRed(block), 0.11 * 255, 1);
    EXPECT_NEAR(qGreen(block), 0.12 * 255, 1);
    EXPECT_NEAR(qBlue(block), 0.15 * 255, 1);
    // Counts every pixel that differs, over 63 rows of 563, so even one spot showing through
    // fails. The partly covered column at 204.8 is left out, as its colour may be blended.
    int other = 0;
    for (int y = 497; y <= 559; ++y)      // 0.62 × 800 … 0.70 × 800, whole pixels inside
        for (int x = 205; x <= 767; ++x)  // 0.16 × 1280 … 0.60 × 1280
            if (redacted.pixel(x, y) != block) ++other;
    EXPECT_EQ(other, 0);

    const QImage full = AnnotatedImageRenderer().renderWithRedactions(painted, step, true);
    saveArtifact(full, "demo-tutorial", "key-step-full");
    // Shows that the recognizer can read the unredacted picture; without this, finding nothing in
    // the redacted one would prove little.
    EXPECT_TRUE(recognizedText(painted).contains(QStringLiteral("API_KEY")));
    const QString seen = recognizedText(full);
    // The parts are looked for one by one, so a key that is only partly covered fails as well.
    for (const QString& part : {QStringLiteral("tq-blum"), QStringLiteral("lark"),
                                QStringLiteral("1357924680"), QStringLiteral("HIDDENVAL")})
        EXPECT_FALSE(seen.contains(part)) << seen.toStdString();
}

TEST_F(DemoTutorial, ScreenshotsThatCannotBeWrittenAreKeptAndNamed) {
    for (const bool liftTheBlock : {true, false}) {
        SCOPED_TRACE(liftTheBlock);
        AppStateHarness h;
        blockLibraryRoot(h);
        h.state().loadDemoTutorial();
        ASSERT_EQ(h.state().document().steps.size(), 3u);
        EXPECT_FALSE(h.state().documentStore());
        EXPECT_EQ(h.state().renderCache().unpersistedImageStepIDs().size(), 3u);
        for (const TutorialStep& step : h.state().document().steps)
            EXPECT_TRUE(h.state().renderCache().rawImageCache().contains(step.id));
        EXPECT_EQ(h.state().lastErrorMessage(),
                  QStringLiteral("演示教程有 3 张截图未能保存到磁盘，请检查磁盘空间。"));

        // Copied before newBlankTutorial replaces the document; its id and file names are needed
        // to find the project on disk.
        const TutorialDocument demo = h.state().document();
        if (liftTheBlock) unblockLibraryRoot(h);
        // Leaving the demo tries once more to write what is held in memory. With the block lifted
        // the whole project lands on disk; with it still in place the screenshots are given up,
        // and the message changes from a warning about disk space to one of loss.
        h.state().newBlankTutorial();
        // The state had no store for the demo, so the folder is worked out from the document's id
        // below the projects root.
        const DocumentStore demoStore(
            DocumentStore::projectFolderName(demo.id).prepend(h.projectsRoot() + "/"));
        if (liftTheBlock) {
            EXPECT_EQ(demoStore.loadManifest().steps.size(), 3u);
            for (const TutorialStep& step : demo.steps)
                EXPECT_EQ(demoStore.loadImage(step.imageFileName).size(), QSize(1280, 800));
        } else {
            EXPECT_EQ(h.state().lastErrorMessage(),
                      QStringLiteral("有 3 张截图未能保存到磁盘，已无法恢复。"));
        }
    }
}

TEST_F(DemoTutorial, ScreenshotsHeldInMemoryAreWrittenOnceMoreAtQuit) {
    for (const bool liftTheBlock : {true, false}) {
        SCOPED_TRACE(liftTheBlock);
        AppStateHarness::Options options;
        options.observeLifecycle = true;
        AppStateHarness h(options);
        blockLibraryRoot(h);
        h.state().loadDemoTutorial();
        ASSERT_EQ(h.state().renderCache().unpersistedImageStepIDs().size(), 3u);
        const TutorialDocument demo = h.state().document();
        if (liftTheBlock) unblockLibraryRoot(h);

        // True means that the quit may go ahead. The attempt to save comes first, so with the
        // block lifted nothing is left unpersisted by the time it returns.
        const bool quit = h.requestQuit();
        if (liftTheBlock) {
            EXPECT_TRUE(quit);
            EXPECT_TRUE(h.state().renderCache().unpersistedImageStepIDs().empty());
            const DocumentStore demoStore(
                DocumentStore::projectFolderName(demo.id).prepend(h.projectsRoot() + "/"));
            EXPECT_EQ(demoStore.loadManifest().steps.size(), 3u);
            for (const TutorialStep& step : demo.steps)
                EXPECT_EQ(demoStore.loadImage(step.imageFileName).size(), QSize(1280, 800));
        } else {
            // The failed save holds the first quit back; its error and the
            // screenshots that would be lost, with where they were to go, are
            // both shown, those last.
            EXPECT_FALSE(quit);
            // A quit held back must keep the pictures, so that the user can make the folder
            // writable and try again.
            EXPECT_EQ(h.state().renderCache().unpersistedImageStepIDs().size(), 3u);
            ASSERT_TRUE(h.state().lastErrorMessage());
            const QStringList lines = h.state().lastErrorMessage()->split(u'\n');
            ASSERT_EQ(lines.size(), 2) << h.state().lastErrorMessage()->toStdString();
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("无法创建工程目录"))) << lines[0].toStdString();
            EXPECT_EQ(lines[1], QStringLiteral("有 3 张截图尚未保存到「%1」。请确认该文件夹可以写入后再退出；"
                                               "再次退出将丢弃这些截图。")
                                    .arg(h.projectsRoot()));
            // Nothing has changed in between and the root is still blocked: having warned once,
            // the app lets the next request pass and the screenshots go.
            EXPECT_TRUE(h.requestQuit()) << "the second quit goes through";
        }
    }
}

}  // namespace
}  // namespace veltrana
