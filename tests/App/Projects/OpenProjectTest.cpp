// Opening a saved project: the loading overlay's values, superseded opens,
// failures and the re-titling of an empty untitled project.
#include "AppStateHarness.h"
#include "ProjectsTestSupport.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "Models/Localization.h"

#include <QFile>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::waitUntil;

// Opens projects through AppState::openProject and checks both the values shown on the way and the
// state left at the end. saveWithImages writes the images and the manifest, folderOf gives the
// path to open, and waitForOpen waits for the load task that is current when it is called. Signals
// are collected in vectors connected before the open starts, so whole sequences can be compared
// and not just final values. The fixture's base forces Simplified Chinese, which is why the
// expected texts are Chinese.
class OpenProject : public test::ProjectsTest {
protected:
    // A saved project whose steps are image steps except those in `textOnly`;
    // the images are written.
    static TutorialDocument saveWithImages(AppStateHarness& h, int steps, const std::vector<int>& textOnly,
                                           const QString& title = QStringLiteral("Saved")) {
        TutorialDocument document = AppStateHarness::documentWithSteps(steps);
        document.title = title;
        // The entries are zero-based step indices and must be below the step count. An empty image
        // file name is what makes a step text-only.
        for (int i : textOnly) document.steps[static_cast<std::size_t>(i)].imageFileName.clear();
        const DocumentStore store(document.id, h.projectsRoot());
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (const TutorialStep& step : document.steps)
            if (!step.imageFileName.isEmpty()) store.writeImage(image, step.imageFileName);
        store.saveManifest(document);
        return document;
    }
    static QString folderOf(AppStateHarness& h, const TutorialDocument& document) {
        return h.projectsRoot() + QLatin1Char('/') + DocumentStore::projectFolderName(document.id);
    }
    static void waitForOpen(AppStateHarness& h) {
        // The handle is copied first, so the wait stays with this open even if the state later
        // holds another task. A failed ASSERT here ends only this helper; the calling test goes
        // on.
        const AppTaskHandle task = h.state().activeProjectLoadTask();
        ASSERT_TRUE(task);
        ASSERT_TRUE(waitUntil([&] { return task->completion.isFinished(); }, 20000));
    }
};

// The progress and detail lists are complete, ordered sequences: one signal too many or too few
// fails the case. Without image steps the bar jumps from 0.08 straight to 1.0.
struct OverlayCase {
    const char* name;
    int steps;
    std::vector<int> textOnly;
    std::vector<double> progress;
    std::vector<QString> details;
};

TEST_F(OpenProject, TheOverlayFollowsTheOpen) {
    std::vector<double> tenImages{0.08, 0.35};
    std::vector<QString> tenDetails{"正在读取步骤清单…", "正在渲染首页高清画面（共 12 步）…"};
    // Six neighbours of the first image are rendered during the open. k = 1 gives 0.45 + 0.5/6,
    // about 0.533, with "2 / 10"; k = 6 gives 0.95 with "7 / 10". The 10 counts image steps only,
    // while the 12 in the text before counts all steps.
    for (int k = 1; k <= 6; ++k) {
        tenImages.push_back(0.45 + 0.5 * k / 6);
        tenDetails.push_back(QStringLiteral("正在生成缩略图 %1 / 10…").arg(k + 1));
    }
    // The final 1.0 brings no new detail text, so the detail list is one entry shorter than the
    // progress list.
    tenImages.push_back(1.0);
    const std::vector<OverlayCase> cases{
        {"no steps", 0, {}, {0.08, 1.0}, {"正在读取步骤清单…"}},
        {"text-only steps", 2, {0, 1}, {0.08, 1.0}, {"正在读取步骤清单…"}},
        {"one image step",
         1,
         {},
         {0.08, 0.35, 1.0},
         {"正在读取步骤清单…", "正在渲染首页高清画面（共 1 步）…"}},
        {"10 image steps, 2 text-only", 12, {2, 8}, tenImages, tenDetails},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        const TutorialDocument saved = saveWithImages(h, c.steps, c.textOnly);
        std::vector<double> progress;
        std::vector<QString> details;
        QObject::connect(&h.state(), &AppState::projectLoadingProgressChanged,
                         [&] { progress.push_back(h.state().projectLoadingProgress()); });
        QObject::connect(&h.state(), &AppState::projectLoadingDetailChanged,
                         [&] { details.push_back(h.state().projectLoadingDetail()); });
        h.state().openProject(folderOf(h, saved));
        EXPECT_TRUE(h.state().isLoadingProject());
        EXPECT_EQ(h.state().projectLoadingTitle(), QStringLiteral("正在打开工程…"));
        waitForOpen(h);

        // The sizes must match before the loop, which indexes the expected list by the length of
        // the recorded one.
        ASSERT_EQ(progress.size(), c.progress.size());
        for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], c.progress[i], 1e-9) << i;
        EXPECT_EQ(details, c.details);
        EXPECT_FALSE(h.state().isLoadingProject());
        EXPECT_EQ(h.state().projectLoadingTitle(), QStringLiteral("Saved"));
        EXPECT_EQ(h.state().statusBanner(), QStringLiteral("已打开工程「Saved」（共 %1 步）").arg(c.steps));
        EXPECT_EQ(h.state().document().id, saved.id);
        // The first step is selected even when it is text-only; a project without steps leaves the
        // selection empty.
        EXPECT_EQ(h.state().selectedStepID(),
                  saved.steps.empty() ? std::nullopt : std::optional<QUuid>(saved.steps.front().id));
        EXPECT_FALSE(h.state().undoHistory().canUndo());

        // Every image step ends up with a thumbnail: the first six neighbours
        // during the open, the rest through the cache's queue.
        std::vector<QUuid> imageSteps;
        for (const TutorialStep& step : saved.steps)
            if (!step.imageFileName.isEmpty()) imageSteps.push_back(step.id);
        const auto& thumbnails = h.state().renderCache().thumbnailCache();
        // Index 0 is the first page, so the neighbours are 1 to 6. They must be there without
        // further waiting, and the bound keeps shorter lists in range.
        for (std::size_t i = 1; i < std::min<std::size_t>(imageSteps.size(), 7); ++i)
            EXPECT_TRUE(thumbnails.contains(imageSteps[i])) << "neighbour " << i;
        EXPECT_TRUE(waitUntil([&] {
            // With ten images this covers indices 7 to 9. For shorter lists the start is clamped
            // to the end, and the empty range counts as true at once.
            return std::all_of(imageSteps.begin() + std::min<std::ptrdiff_t>(7, imageSteps.size()),
                               imageSteps.end(), [&](const QUuid& id) { return thumbnails.contains(id); });
        })) << "queued thumbnails";
    }
}

TEST_F(OpenProject, OnlyTheLatestOpenInstallsAnythingEvenWhenTheFirstFails) {
    for (const bool firstBroken : {false, true}) {
        SCOPED_TRACE(firstBroken);
        AppStateHarness h;
        const TutorialDocument first = saveWithImages(h, 1, {}, QStringLiteral("First"));
        const TutorialDocument second = saveWithImages(h, 0, {}, QStringLiteral("Second"));
        if (firstBroken) {
            // The file is closed at the end of this block, so the broken text is on disk before
            // the open starts.
            QFile manifest(DocumentStore(folderOf(h, first)).manifestURL());
            ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
            manifest.write("{ not a manifest");
        }
        std::vector<QString> banners;
        QObject::connect(&h.state(), &AppState::statusBannerChanged, [&] {
            if (h.state().statusBanner()) banners.push_back(*h.state().statusBanner());
        });
        h.state().openProject(folderOf(h, first));
        // Taken before the second open, because afterwards the state hands out the newer task.
        const AppTaskHandle firstTask = h.state().activeProjectLoadTask();
        h.state().openProject(folderOf(h, second));
        waitForOpen(h);
        // The superseded open must have ended too, or a late banner or error from it would go
        // unnoticed.
        ASSERT_TRUE(waitUntil([&] { return firstTask->completion.isFinished(); }));
        EXPECT_EQ(h.state().document().id, second.id);
        EXPECT_EQ(banners, std::vector<QString>{QStringLiteral("已打开工程「Second」（共 0 步）")});
        EXPECT_FALSE(h.state().lastErrorMessage());
    }
}

TEST_F(OpenProject, AMissingManifestKeepsTheOpenTutorialEditable) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    h.openProjectFolder();
    const TutorialDocument before = h.state().document();
    const TutorialDocument gone = saveWithImages(h, 1, {});
    QFile::remove(DocumentStore(folderOf(h, gone)).manifestURL());
    // The sheet is opened here so that the check below can see the failed open close it.
    h.state().setShowProjectLibrarySheet(true);

    h.state().openProject(folderOf(h, gone));
    waitForOpen(h);
    EXPECT_FALSE(h.state().isLoadingProject());
    ASSERT_TRUE(h.state().lastErrorMessage());
    EXPECT_FALSE(h.state().lastErrorMessage()->isEmpty());
    EXPECT_FALSE(h.state().showProjectLibrarySheet());
    EXPECT_EQ(h.state().document(), before);
    // The earlier tutorial must still be tied to its own folder: an edit after the failure has to
    // reach that manifest.
    h.state().setDocumentTitle(QStringLiteral("Still mine"));
    h.advance(1);
    EXPECT_EQ(h.reloadManifest().title, QStringLiteral("Still mine"));
}

TEST_F(OpenProject, AnEmptyUntitledProjectTakesTheCurrentLanguagesTitle) {
    AppStateHarness h;
    setInterfaceLanguageOverride(CopyLanguage::ja);
    TutorialDocument saved = AppStateHarness::documentWithSteps(0);
    saved.title = TutorialDocument::localizedUntitledTitle();
    saved.language = CopyLanguage::ja;
    DocumentStore(saved.id, h.projectsRoot()).saveManifest(saved);
    // Saved under Japanese and opened under English, so the stored title has to be recognised as
    // untitled although it is not the current language's wording.
    setInterfaceLanguageOverride(CopyLanguage::en);

    h.state().openProject(folderOf(h, saved));
    waitForOpen(h);
    EXPECT_EQ(h.state().document().title, TutorialDocument::localizedUntitledTitle());
    EXPECT_NE(h.state().document().title, saved.title);
    EXPECT_EQ(h.state().document().language, h.state().defaultCopyLanguage());
}

}  // namespace
}  // namespace veltrana
