/*
 * Runs the application state's export and outline actions against a harness project and a
 * temporary output folder. An export returns a future; the tests wait for it and then read the
 * outcome from the state: the status banner, the last error and the list of written files. They
 * also open the written files, so a success message alone is not enough to pass.
 */
#include "App/StepRenderCache.h"
#include "AppStateHarness.h"
#include "ExportTestSupport.h"
#include "Models/Localization.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::samePixels;
using test::waitUntil;

using test::u;

const ExportOptions kOptions{false, true, SocialTheme::warmEditorial};

class ExportActionTest : public ::testing::Test {
protected:
    // The expected banners and errors are Chinese literals, so the interface language is pinned
    // for each test. The override is set through a free function and would outlive the fixture if
    // TearDown did not clear it.
    void SetUp() override { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }

    // Three steps: 1 and 3 with screenshots in the project, 2 text-only.
    void loadThreeSteps() {
        TutorialDocument document = AppStateHarness::documentWithSteps(3);
        document.title = u("Guide");
        // Without a file name and with a zero size, step 2 counts as a text-only step and not as
        // one whose screenshot is missing.
        document.steps[1].imageFileName.clear();
        document.steps[1].imagePixelWidth = 0;
        document.steps[1].imagePixelHeight = 0;
        h.loadDocument(document);
        h.writeStepImages(test::patternImage(320, 200, 5));
    }

    void finish(QFuture<void> future) {
        // A timeout leaves only this helper: ASSERT_TRUE returns from finish, and the calling test
        // continues with its own checks.
        ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }, 60000));
    }

    AppStateHarness h;
    QTemporaryDir out;
};

TEST_F(ExportActionTest, MarkdownExportFromTheProject) {
    loadThreeSteps();
    AppState& state = h.state();
    QFuture<void> future = state.exportDocument(ExportFormat::markdown, out.path(), kOptions);
    // Checked before any waiting, so the flag has to go up inside the call itself and not at some
    // later point of the export.
    EXPECT_TRUE(state.isExporting());
    // A second export while one runs is dropped.
    QFuture<void> second = state.exportDocument(ExportFormat::html, out.path(), kOptions);
    // The dropped call still hands back a finished future, so a caller that waits on it does not
    // hang. The folder listing at the end of the test shows that it wrote nothing.
    EXPECT_TRUE(second.isFinished());
    finish(future);
    EXPECT_FALSE(state.isExporting());
    EXPECT_FALSE(state.lastErrorMessage());
    EXPECT_EQ(state.statusBanner(), u("导出成功（Markdown（.md + 图片））"));
    // The outline file comes first, then the pictures of steps 1 and 3. Pictures keep the number
    // of their step: the second one is step-03, not step-02.
    ASSERT_EQ(state.lastExportURLs().size(), 3);
    EXPECT_EQ(state.lastExportURLs()[0], out.path() + u("/Guide-Markdown/Guide.md"));
    EXPECT_TRUE(state.lastExportURLs()[2].endsWith(u("assets/step-03.png")));
    const TutorialStep& first = state.document().steps[0];
    // The expected picture is rendered here from the same pattern and seed that loadThreeSteps
    // stored.
    EXPECT_TRUE(samePixels(
        QImage(state.lastExportURLs()[1]),
        AnnotatedImageRenderer().renderWithRedactions(test::patternImage(320, 200, 5), first, true)));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Guide-Markdown"}));
}

TEST_F(ExportActionTest, MissingScreenshotWarnsAndCachedRawSparesTheDisk) {
    loadThreeSteps();
    AppState& state = h.state();
    const TutorialStep first = state.document().steps[0];
    const TutorialStep third = state.document().steps[2];
    const QImage raw = test::patternImage(320, 200, 11);
    // Seed 11 differs from the seed 5 on disk. With the file of step 1 removed next, this cached
    // picture is the only source left for that step.
    state.renderCache().storeRawImage(raw, first.id);
    QFile::remove(*state.documentStore()->imageURL(first.imageFileName));  // the cached raw serves
    QFile::remove(*state.documentStore()->imageURL(third.imageFileName));  // nothing serves
    finish(state.exportDocument(ExportFormat::html, out.path(), kOptions));
    EXPECT_EQ(state.statusBanner(), u("导出成功（单文件 HTML 网页）"));
    // A lost screenshot does not fail the export: the success banner and this warning stand side
    // by side. The number is the step's place in the document, so the text-only step 2 is counted.
    EXPECT_EQ(state.lastErrorMessage(), u("导出完成，但第 3 步的截图无法读取，已导出为无图步骤"));
    ASSERT_EQ(state.lastExportURLs().size(), 1);
    QFile page(state.lastExportURLs()[0]);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // One figure remains, that of step 1: step 2 never had a picture and step 3 lost its own.
    EXPECT_EQ(page.readAll().count("<figure"), 1);
}

TEST_F(ExportActionTest, EditsDuringTheExportChangeNothingWritten) {
    loadThreeSteps();
    AppState& state = h.state();
    QFuture<void> future = state.exportDocument(ExportFormat::pdf, out.path(), kOptions);
    // Both edits are made after exportDocument has returned and before its future is waited for.
    // The export must work from the document as it was at the call, which covers the text in the
    // PDF and also the file name, still Guide.pdf.
    state.setDocumentTitle(u("Renamed"));
    state.updateStep(state.document().steps[0].id, true, false,
                     [](TutorialStep& s) { s.title = u("changed"); });
    finish(future);
    ASSERT_EQ(state.lastExportURLs(), QStringList({out.path() + u("/Guide.pdf")}));
    const QString text =
        QString::fromUtf8(test::runProgram(u("pdftotext"), {state.lastExportURLs()[0], u("-")}));
    EXPECT_TRUE(text.contains(u("Step 1")));
    EXPECT_FALSE(text.contains(u("changed")));
    EXPECT_FALSE(text.contains(u("Renamed")));
}

TEST_F(ExportActionTest, FailuresAndRefusals) {
    AppState& state = h.state();
    // A marker value that tells the two failures apart: the refused export of an empty tutorial
    // leaves this list alone, while the export that starts and then fails empties it.
    state.setLastExportURLs({u("/previous")});
    h.loadDocument(AppStateHarness::documentWithSteps(0));
    finish(state.exportDocument(ExportFormat::markdown, out.path(), kOptions));
    EXPECT_EQ(state.lastErrorMessage(), u("当前教程没有任何步骤，请先录制或添加步骤后再导出。"));
    EXPECT_FALSE(state.isExporting());
    EXPECT_EQ(state.lastExportURLs(), QStringList({u("/previous")}));

    loadThreeSteps();
    state.setStatusBanner(u("before"));
    // An ordinary file takes the place of the output folder, so nothing can be created beneath it
    // and the export fails while writing.
    QFile file(out.path() + u("/plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    finish(state.exportDocument(ExportFormat::html, out.path() + u("/plain"), kOptions));
    ASSERT_TRUE(state.lastErrorMessage());
    EXPECT_TRUE(state.lastErrorMessage()->contains(u("/plain")));
    EXPECT_EQ(state.statusBanner(), u("before"));
    EXPECT_TRUE(state.lastExportURLs().isEmpty());
    EXPECT_FALSE(state.isExporting());
}

TEST_F(ExportActionTest, SocialFormatsExportCardsAndTheLongImage) {
    loadThreeSteps();
    AppState& state = h.state();
    finish(state.exportDocument(ExportFormat::xiaohongshuCards3x4, out.path(), kOptions));
    EXPECT_FALSE(state.lastErrorMessage());
    // Cover and one card per step, each a 1080 x 1440 picture.
    ASSERT_EQ(state.lastExportURLs().size(), 4);
    // With three steps that makes four pictures; the text-only step 2 gets a card as well.
    for (const QString& url : state.lastExportURLs())
        EXPECT_EQ(QImage(url).size(), QSize(1080, 1440)) << url.toStdString();

    finish(state.exportDocument(ExportFormat::xiaohongshuLongImage, out.path(), kOptions));
    EXPECT_FALSE(state.lastErrorMessage());
    // The list holds the latest export only: the four cards are replaced by the single long image.
    // Its height is left unchecked.
    ASSERT_EQ(state.lastExportURLs().size(), 1);
    EXPECT_EQ(QImage(state.lastExportURLs()[0]).width(), 1080);
}

TEST_F(ExportActionTest, OutlineOnTheClipboard) {
    AppState& state = h.state();
    h.loadDocument(AppStateHarness::documentWithSteps(0));
    state.copyMarkdownOutline();
    // With no steps the clipboard is not touched, so whatever the user copied earlier survives,
    // and no banner claims a copy.
    EXPECT_EQ(h.fakeClipboard()->writes(), 0);
    EXPECT_FALSE(state.statusBanner());

    // A hundred steps exercise the number in the picture names, which is padded to two digits but
    // not cut: 3 gives step-03 and 100 gives step-100.
    TutorialDocument document = AppStateHarness::documentWithSteps(100);
    document.title = u("Outline");
    document.language = CopyLanguage::zhHans;
    document.steps[1].imageFileName.clear();
    h.loadDocument(document);
    state.copyMarkdownOutline();
    const QString text = h.fakeClipboard()->plainText();
    EXPECT_TRUE(text.startsWith(u("# Outline\n\n| 字段 | 信息 |")));
    EXPECT_TRUE(text.contains(u("(assets/step-03.png)")));
    EXPECT_FALSE(text.contains(u("(assets/step-02.png)")));
    EXPECT_TRUE(text.contains(u("(assets/step-100.png)")));
    EXPECT_FALSE(text.contains(u("Generated offline")));
    EXPECT_EQ(state.statusBanner(), u("已复制 Markdown 大纲到剪贴板"));
    // The outline refers to pictures by path, yet copying it writes no file to the output folder.
    EXPECT_TRUE(QDir(out.path()).isEmpty());

    // Leaves the outline in the artifact folder for reading by eye; no check depends on its
    // content.
    QFile artifact(QDir(veltrana::test::artifactDirectory(u("ExportActions"))).filePath(u("outline.md")));
    ASSERT_TRUE(artifact.open(QIODevice::WriteOnly));
    artifact.write(text.toUtf8());
}

}  // namespace
}  // namespace veltrana
