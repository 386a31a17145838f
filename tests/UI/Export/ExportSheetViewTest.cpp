// The export sheet as a user meets it: over a window, on a real application
// state with the demo project, driven with clicks and keys; exports written
// by the real exporters into temporary folders (and read back with poppler
// and an HTML parser), or by a recording exporter in the state's table.
#include "UI/Export/ExportSheetView.h"

#include "AppStateHarness.h"
#include "DemoProject.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/TutorialExporter.h"
#include "Models/Labels.h"
#include "Models/Localization.h"
#include "Platform/Desktop/FakeFolderChooser.h"
#include "TestSupport.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Window/EditorToolbar.h"
#include "UI/Window/EditorViewFactories.h"
#include "UI/Window/MainEditorView.h"
#include "UiLook.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::waitUntil;

using test::u;

// An exporter in the state's table that records what it was asked for, can
// be held on its worker until released, fails with a given text, or writes
// one small file.
struct RecordingExporter final : TutorialExporter {
    // Held through a shared_ptr by the test and by every exporter built for it, so a test can
    // still reach the records although the exporters themselves are created on request, one per
    // factory call. exportTutorial takes the mutex while it records a call and reads hold and
    // failure; the two semaphores carry the signals between the test and the worker.
    struct Shared {
        std::mutex mutex;
        std::vector<std::pair<ExportFormat, ExportOptions>> calls;
        // Read once at the start of a call. Clearing it later does not free a call that is already
        // waiting; only a permit on release does.
        bool hold = false;
        // Gains one permit per call that has reached the exporter. A test that acquires it knows
        // that the worker is inside exportTutorial, so that "while an export runs" is a state it
        // can rely on and not a race.
        QSemaphore started;
        // Needs one permit for each held call. A permit given when nothing is held stays in the
        // semaphore and lets the next held call straight through, so tests release only what they
        // have held.
        QSemaphore release;
        // Empty means that the call succeeds; any other text becomes the message of the exception
        // thrown.
        QString failure;
    };

    // The format is the one the factory was asked for, so a recorded call tells which exporter was
    // picked and not just that one ran.
    RecordingExporter(ExportFormat format, std::shared_ptr<Shared> shared)
        : format_(format), shared_(std::move(shared)) {}

    ExportFormat format() const override { return format_; }
    ExportResult exportTutorial(const TutorialDocument&, const std::vector<RenderedStepAsset>&,
                                const QString& folder, const ExportOptions& options) const override {
        // Local copies taken under the lock, which ends with the inner block. Waiting on release
        // with the mutex still held would block a test that wants to lock it to change hold or
        // failure.
        bool hold;
        QString failure;
        {
            std::lock_guard lock(shared_->mutex);
            shared_->calls.emplace_back(format_, options);
            hold = shared_->hold;
            failure = shared_->failure;
        }
        // Signalled after the call is recorded, so a test that wakes up here finds the entry in
        // calls.
        shared_->started.release();
        if (hold) shared_->release.acquire();
        // Comes after the wait, so a call can be both held and failing: it stays running until
        // released and only then ends with the error. Nothing has been written to the folder at
        // this point.
        if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
        // The chosen folder need not exist yet; one test exports into a subfolder "second" that
        // nobody has created.
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("recorded.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
        file.write("recorded");
        ExportResult result;
        result.format = format_;
        // The one path reported is what the tests later expect to be revealed, so it has to be the
        // file really written.
        result.outputURLs = {path};
        return result;
    }

    ExportFormat format_;
    std::shared_ptr<Shared> shared_;
};

// Replaces only the exporters; the other harness options keep their defaults. The lambda holds its
// own shared_ptr, so the records live as long as the factory does.
AppStateHarness::Options recordingOptions(const std::shared_ptr<RecordingExporter::Shared>& shared) {
    AppStateHarness::Options options;
    options.exporters = [shared](ExportFormat format) {
        return std::make_shared<RecordingExporter>(format, shared);
    };
    return options;
}

// Asks the accessibility interface, which is what a screen reader is given, and not the widget's
// own properties.
QString accessibleText(QWidget* widget, QAccessible::Text which) {
    return QAccessible::queryAccessibleInterface(widget)->text(which);
}

// The sheet opened over a window, as the editor opens it.
struct SheetFixture {
    // The window is shown before any sheet exists, so that the sheet opens over a visible parent.
    // The harness is held by reference and has to outlive the fixture, which is why tests declare
    // it first.
    explicit SheetFixture(AppStateHarness& h) : harness(h) {
        window.resize(1000, 760);
        window.show();
    }
    // Runs before the members are destroyed, so the sheet goes while its window and chooser still
    // exist. A sheet that closed and deleted itself has already set the QPointer to null, and
    // deleting null does nothing.
    ~SheetFixture() { delete sheet.data(); }

    // Starts a new presentation. A sheet left from the previous one is deleted first, so
    // references returned by an earlier call are no longer valid afterwards; f.sheet points to the
    // current one.
    ExportSheetView& open() {
        delete sheet.data();
        sheet = new ExportSheetView(harness.state(), &window, chooser);
        // With this attribute a closed sheet is destroyed once events are processed, which turns
        // the QPointer null. Several tests wait for exactly that to see that closing really ended
        // the sheet.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        // QDialog::open returns at once and leaves the dialog window-modal, so the test goes on
        // driving it from its own code.
        sheet->open();
        sheet->activateWindow();
        // Key events and focus checks depend on the sheet being the active window, hence the wait
        // before handing it out.
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        return *sheet;
    }
    // Finds a widget by object name and type. The object names are what these tests know of the
    // sheet's inside, so renaming one breaks them here, with the name in the message.
    template <typename W = QWidget>
    W* child(const QString& name) const {
        W* found = sheet->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QAbstractButton* card(ExportFormat format) const {
        return child<QAbstractButton>(QStringLiteral("formatCard-") + rawValue(format));
    }
    QAbstractButton* segment(SocialTheme theme) const {
        return child<QAbstractButton>(QStringLiteral("themeSegment-") + rawValue(theme));
    }
    QAbstractButton* button(const char* name) const {
        return child<QAbstractButton>(QString::fromLatin1(name));
    }
    // isVisibleTo asks whether the widget would show if the sheet did, so the answer depends on
    // the rows hidden inside the sheet and not on whether the sheet itself is on screen.
    bool shows(const char* name) const { return child(QString::fromLatin1(name))->isVisibleTo(sheet); }
    QString text(const char* name) const { return child<QLabel>(QString::fromLatin1(name))->text(); }
    // Without a point the click lands in the centre. QPoint counts (0, 0) as null, so that corner
    // cannot be asked for; a click near the edge uses a point such as (3, 3). Events are processed
    // afterwards so that layout changes and queued updates are done before the next check.
    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        QApplication::processEvents();
    }
    // Presses the export button and confirms `folder` in the chooser.
    void exportInto(const QString& folder) {
        click(button("exportButton"));
        // A failed ASSERT leaves only this helper, not the calling test: the chooser is then not
        // answered and no export starts, so the test's later checks fail as well.
        ASSERT_TRUE(chooser->isOpen());
        chooser->answer(folder);
    }
    // Polls the application state, not the sheet, so it also works after the sheet has been
    // closed. With no export running it returns at once. The final processEvents lets an open
    // sheet take in the result.
    void waitForExport() {
        ASSERT_TRUE(waitUntil([&] { return !harness.state().isExporting(); }, 120000));
        QApplication::processEvents();
    }

    AppStateHarness& harness;
    QMainWindow window;
    // Handed to each sheet that the fixture opens, so its request count and last start folder
    // carry on from one presentation to the next.
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    QPointer<ExportSheetView> sheet;
};

class ExportSheetTest : public ::testing::Test {
protected:
    // Light look and Simplified Chinese for the whole test body. The literal Chinese texts in the
    // expectations depend on it; a test that needs another language nests a second scope.
    test::UiLookScope look{false, CopyLanguage::zhHans};
};

TEST_F(ExportSheetTest, EveryPresentationStartsAtTheInitialChoices) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    // The second round is the real check: it runs after every choice was changed in the first, so
    // a choice remembered from one presentation to the next would fail there.
    for (int presentation = 0; presentation < 2; ++presentation) {
        SCOPED_TRACE(presentation);
        ExportSheetView& sheet = f.open();
        EXPECT_EQ(sheet.selectedFormat(), ExportFormat::xiaohongshuLongImage);
        EXPECT_EQ(sheet.socialTheme(), SocialTheme::warmEditorial);
        EXPECT_TRUE(sheet.includeMetadataHeader());
        EXPECT_FALSE(sheet.includeWatermark());
        EXPECT_FALSE(sheet.exportError());
        EXPECT_FALSE(sheet.didCopyMarkdown());
        EXPECT_TRUE(f.card(ExportFormat::xiaohongshuLongImage)->isChecked());
        EXPECT_TRUE(f.shows("themeRow"));
        EXPECT_TRUE(f.segment(SocialTheme::warmEditorial)->isChecked());
        EXPECT_TRUE(f.child<QCheckBox>("metadataToggle")->isChecked());
        EXPECT_FALSE(f.child<QCheckBox>("watermarkToggle")->isChecked());
        EXPECT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::nothing);
        EXPECT_EQ(sheet.width(), 620);
        // The demo project has three steps, which is also where the counts of images and cards in
        // later tests come from.
        EXPECT_EQ(f.text("scopeCaption"), u("将导出全部 3 个步骤 · 100% 本地离线渲染，隐私打码不可逆烧录"));

        // Everything changed; the next presentation starts over.
        f.click(f.card(ExportFormat::markdown));
        f.click(f.card(ExportFormat::xiaohongshuCards3x4));
        f.click(f.segment(SocialTheme::midnightTech));
        f.click(f.child<QCheckBox>("metadataToggle"));
        f.click(f.child<QCheckBox>("watermarkToggle"));
        EXPECT_EQ(sheet.selectedFormat(), ExportFormat::xiaohongshuCards3x4);
        EXPECT_EQ(sheet.socialTheme(), SocialTheme::midnightTech);
        EXPECT_FALSE(sheet.includeMetadataHeader());
        EXPECT_TRUE(sheet.includeWatermark());
        // Closing and processing events destroys this sheet, so the reference must not be used
        // past this point; the next round gets its own from open().
        sheet.closeSheet();
        QApplication::processEvents();
    }
}

TEST_F(ExportSheetTest, ControlsAreNamedForAssistiveTechnology) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    f.open();
    for (const ExportFormat format :
         {ExportFormat::markdown, ExportFormat::html, ExportFormat::pdf, ExportFormat::xiaohongshuLongImage,
          ExportFormat::xiaohongshuCards3x4}) {
        SCOPED_TRACE(rawValue(format).toStdString());
        // The role matters as much as the name: a radio button is announced as one choice out of
        // several, which is how the cards behave.
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(f.card(format));
        EXPECT_EQ(card->role(), QAccessible::RadioButton);
        EXPECT_EQ(card->text(QAccessible::Name), displayName(format));
        EXPECT_EQ(card->text(QAccessible::Description), ExportSheetView::formatDescription(format));
    }
    // The picker carries a name of its own besides those of its segments, so that "极简纯白" is heard
    // as a visual theme.
    EXPECT_EQ(accessibleText(f.child("themePicker"), QAccessible::Name), u("排版视觉主题"));
    EXPECT_EQ(accessibleText(f.segment(SocialTheme::crispMinimal), QAccessible::Name), u("极简纯白"));
    for (const auto& [name, expected] :
         {std::pair{"closeButton", "关闭"}, std::pair{"cancelButton", "取消"},
          std::pair{"copyButton", "仅复制 Markdown"}, std::pair{"exportButton", "选择保存目录并导出"},
          std::pair{"metadataToggle", "附加系统环境与步骤统计头（适合 Bug 复现报告）"},
          std::pair{"watermarkToggle", "附加底部 Veltrana轻水印"}}) {
        EXPECT_EQ(accessibleText(f.child(QString::fromLatin1(name)), QAccessible::Name), u(expected)) << name;
    }
    // No button is a default button.
    for (QPushButton* button : f.sheet->findChildren<QPushButton*>()) {
        // In a QDialog, push buttons are auto-default unless told otherwise, and Return would then
        // press one of them even with the focus elsewhere. Both properties have to be off for
        // Return to act only on the focused button.
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();
    }
}

TEST_F(ExportSheetTest, CardsAreChosenByAClickAnywhereOnThemAndByKeys) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();

    // The empty space between the description and the mark counts, and so
    // does the padding at the card's edge.
    QAbstractButton* html = f.card(ExportFormat::html);
    // The label is found by its text because it has no name the test could use; the assertion
    // after the loop stops the test if the wording no longer matches.
    const QLabel* description = nullptr;
    for (QLabel* label : html->findChildren<QLabel*>())
        if (label->text() == ExportSheetView::formatDescription(ExportFormat::html)) description = label;
    ASSERT_NE(description, nullptr);
    // Measures where the drawn text ends and not where the label ends. A label can be stretched
    // far beyond its text, and then the space after the words would wrongly seem to be taken.
    const int descriptionEnd =
        description->mapTo(html, QPoint(description->fontMetrics().horizontalAdvance(description->text()), 0))
            .x();
    // A point 42 pixels in from the right edge at mid height. In a card 400 wide that is x = 358,
    // and the next check then wants the text to end before 354; a longer description or a narrower
    // card makes the test stop here instead of clicking on text.
    const QPoint gap(html->width() - 12 - 18 - 12, html->height() / 2);
    ASSERT_GT(gap.x(), descriptionEnd + 4) << "no gap between the description and the mark";
    f.click(html, gap);
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::html);
    // Not the null point, so the click helper uses it as given and hits the padding instead of the
    // centre.
    f.click(f.card(ExportFormat::pdf), QPoint(3, 3));
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::pdf);
    // The chosen card stays chosen when clicked again.
    f.click(f.card(ExportFormat::pdf));
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::pdf);
    EXPECT_TRUE(f.card(ExportFormat::pdf)->isChecked());

    // Arrow keys move the choice, Space picks the focused card.
    f.card(ExportFormat::pdf)->setFocus();
    // The order under test is html, pdf, long image: one step down from pdf gives the long image,
    // and two steps up from there give html.
    QTest::keyClick(f.card(ExportFormat::pdf), Qt::Key_Down);
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::xiaohongshuLongImage);
    // Sent to whichever widget has the focus now, because the arrow keys are expected to move the
    // focus along with the choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::html);
    f.card(ExportFormat::markdown)->setFocus();
    QTest::keyClick(f.card(ExportFormat::markdown), Qt::Key_Space);
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::markdown);
    // Each checked card adds 1, so a sum of 1 shows that picking by mouse, arrows and Space has
    // left no second card checked.
    int checked = 0;
    for (const char* name : {"markdown", "html", "pdf", "xiaohongshuLongImage", "xiaohongshuCards3x4"})
        checked += f.child<QAbstractButton>(QStringLiteral("formatCard-") + QLatin1String(name))->isChecked();
    EXPECT_EQ(checked, 1);
}

TEST_F(ExportSheetTest, TheThemeOutlivesAFormatWithoutOneAndReachesTheExport) {
    auto shared = std::make_shared<RecordingExporter::Shared>();
    AppStateHarness h(recordingOptions(shared));
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    // Taken with the theme row showing, as the initial format has one. It is the reference for
    // both the shrunken and the restored height.
    const int withRow = sheet.height();

    f.click(f.segment(SocialTheme::crispMinimal));
    f.click(f.card(ExportFormat::pdf));
    EXPECT_FALSE(f.shows("themeRow"));
    EXPECT_LT(sheet.height(), withRow - 20) << "the hidden row still takes room";
    f.click(f.card(ExportFormat::xiaohongshuCards3x4));
    EXPECT_TRUE(f.shows("themeRow"));
    EXPECT_EQ(sheet.height(), withRow);
    // The row was hidden in between, so this shows that hiding it did not reset the choice.
    EXPECT_TRUE(f.segment(SocialTheme::crispMinimal)->isChecked());

    // Exported as PDF with the options as they are when the folder is chosen.
    f.click(f.card(ExportFormat::pdf));
    f.click(f.child<QCheckBox>("watermarkToggle"));
    QTemporaryDir out;
    f.click(f.button("exportButton"));
    EXPECT_EQ(f.chooser->lastAcceptLabel, u("导出到此处"));
    // The sheet is changed after the chooser was requested but before it is answered. The export
    // must see this change, which it would not if the options were copied when the button was
    // pressed.
    f.click(f.child<QCheckBox>("metadataToggle"));  // while the chooser is open
    f.chooser->answer(out.path());
    f.waitForExport();
    ASSERT_EQ(shared->calls.size(), 1u);
    EXPECT_EQ(shared->calls[0].first, ExportFormat::pdf);
    // Each toggle was flipped once from its start: the watermark is now on and the metadata header
    // off. The theme is still passed on although PDF shows no row for it.
    EXPECT_EQ(shared->calls[0].second, (ExportOptions{true, false, SocialTheme::crispMinimal}));
}

TEST_F(ExportSheetTest, TheCaptionCountsEveryStepAndFollowsTheTutorial) {
    AppStateHarness h;
    SheetFixture f(h);
    f.open();
    // No project is loaded here, so the count is 0, and the caption must say so and not vanish.
    EXPECT_EQ(f.text("scopeCaption"), u("将导出全部 0 个步骤 · 100% 本地离线渲染，隐私打码不可逆烧录"));
    // Every choice is still offered.
    for (const ExportFormat format : {ExportFormat::markdown, ExportFormat::html, ExportFormat::pdf,
                                      ExportFormat::xiaohongshuLongImage, ExportFormat::xiaohongshuCards3x4})
        EXPECT_TRUE(f.card(format)->isEnabled());
    f.sheet->closeSheet();

    test::loadDemoProject(h);
    f.open();
    // Inserted while the sheet is open, so 3 becomes 4 without reopening it. The new step has no
    // screenshot and still counts.
    h.state().insertTextOnlyStep();
    QApplication::processEvents();
    EXPECT_EQ(f.text("scopeCaption"), u("将导出全部 4 个步骤 · 100% 本地离线渲染，隐私打码不可逆烧录"));
    EXPECT_EQ(f.sheet->exportScopeCaption(), u("将导出全部 4 个步骤"));
    // Nested inside the fixture's scope and in force up to the end of the test. The caption is
    // asked for again under it, so the text has to be made from the current language and not from
    // one kept since the sheet was opened.
    const test::UiLookScope english(false, CopyLanguage::en);
    EXPECT_EQ(f.sheet->exportScopeCaption(), u("All 4 steps will be exported"));
}

// Runs a program and returns its standard output; fails the test when it
// does not end well.
QByteArray runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so a machine without the tool fails the
    // test instead of skipping the check.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    // Only standard output is returned; warnings on standard error stay apart and cannot spoil the
    // numbers or texts that the callers parse.
    return process.readAllStandardOutput();
}

TEST_F(ExportSheetTest, AConfirmedFolderWritesTheFilesShowsThePanelAndRevealsTheFirstFile) {
    struct Case {
        ExportFormat format;
        // The number of all output files, not of documents. Markdown gives 4 for the three demo
        // steps: the text file and three screenshots, with the text file first in the list.
        int files;
        std::function<void(const QStringList&)> check;  // read back by a real consumer
    };
    const std::vector<Case> cases = {
        {ExportFormat::markdown, 4,
         [](const QStringList& outputs) {
             // Rendered by a separate Markdown program, so the three images count only if their
             // syntax is valid for another reader too.
             const QString html = QString::fromUtf8(runProgram(u("cmark"), {outputs[0]}));
             EXPECT_EQ(html.count(u("<img ")), 3);
         }},
        {ExportFormat::html, 1,
         [](const QStringList& outputs) {
             // Counts the images that carry their PNG data in the src attribute. HTML is one file,
             // so a picture referred to by path would not travel with it and is not counted.
             const QByteArray images =
                 runProgram(u("/usr/bin/python3"),
                            {u("-c"),
                             u("import html5lib,sys\n"
                               "doc=html5lib.parse(open(sys.argv[1],'rb'),namespaceHTMLElements=False)\n"
                               "print(len([i for i in doc.iter('img') if "
                               "i.get('src','').startswith('data:image/png')]))"),
                             outputs[0]});
             EXPECT_GE(images.trimmed().toInt(), 3);
         }},
        {ExportFormat::pdf, 1,
         [](const QStringList& outputs) {
             // The "-" makes pdftotext write to standard output, which runProgram returns. Pages
             // holding nothing but pictures would give blank text and fail.
             const QString text = QString::fromUtf8(runProgram(u("pdftotext"), {outputs[0], u("-")}));
             EXPECT_FALSE(text.trimmed().isEmpty());
         }},
        {ExportFormat::xiaohongshuCards3x4, 4,
         [](const QStringList& outputs) {
             for (const QString& path : outputs)
                 EXPECT_EQ(QImage(path).size(), QSize(1080, 1440)) << path.toStdString();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.format).toStdString());
        // A harness for each format, so that the reveals recorded by its file manager start from
        // none and the counts of 1 and 2 below hold in every round.
        AppStateHarness h;
        test::loadDemoProject(h);
        SheetFixture f(h);
        ExportSheetView& sheet = f.open();
        f.click(f.card(c.format));
        QTemporaryDir out;
        f.exportInto(out.path());
        f.waitForExport();

        const QStringList outputs = h.state().lastExportURLs();
        // An ASSERT because the checks below take outputs[0], which an empty list does not have.
        ASSERT_EQ(outputs.size(), c.files);
        for (const QString& path : outputs) {
            EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
            // The trailing slash is part of the comparison: without it a file in /tmp/ab would
            // pass as lying in /tmp/a.
            EXPECT_TRUE(QFileInfo(path).absoluteFilePath().startsWith(
                QFileInfo(out.path()).absoluteFilePath() + u'/'));
        }
        c.check(outputs);
        EXPECT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::successPanel);
        EXPECT_TRUE(f.shows("successPanel"));
        EXPECT_FALSE(f.shows("warningText"));
        EXPECT_EQ(f.text("successText"), u("已成功生成 %1 个本地文件").arg(c.files));
        // This first reveal comes from the finished export itself, before anything in the panel is
        // pressed, and holds the first file alone.
        ASSERT_EQ(h.fileManager().reveals.size(), 1u);
        EXPECT_EQ(h.fileManager().reveals[0], QList<QUrl>{QUrl::fromLocalFile(outputs[0])});
        EXPECT_EQ(h.state().statusBanner(), u("导出成功（%1）").arg(displayName(c.format)));

        // "在文件管理器中查看" shows all of them, in order.
        f.click(f.button("revealButton"));
        ASSERT_EQ(h.fileManager().reveals.size(), 2u);
        QList<QUrl> all;
        for (const QString& path : outputs) all.append(QUrl::fromLocalFile(path));
        EXPECT_EQ(h.fileManager().reveals[1], all);

        // A reopened sheet shows no panel.
        sheet.closeSheet();
        // From here on the old reference is dead, so the checks go through f.sheet. Opening a
        // sheet must also clear the export list in the state, not just hide the panel, or the old
        // files would come back with it.
        f.open();
        EXPECT_EQ(f.sheet->resultArea(), ExportSheetView::ResultArea::nothing);
        EXPECT_FALSE(f.shows("successPanel"));
        EXPECT_TRUE(h.state().lastExportURLs().isEmpty());
    }
}

TEST_F(ExportSheetTest, FailedExportsShowTheErrorRowUntilTheNextFolderIsChosen) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    f.click(f.card(ExportFormat::markdown));
    QTemporaryDir out;
    // An ordinary file takes the place of the folder, so the exporter cannot create or fill a
    // directory at this path. This fails for every user, unlike a folder without write permission,
    // which an administrator could still write to.
    const QString plainFile = out.filePath(u("not-a-folder"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    f.exportInto(plainFile);
    f.waitForExport();
    ASSERT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::errorRow);
    EXPECT_TRUE(f.shows("errorRow"));
    EXPECT_FALSE(f.shows("successPanel"));
    ASSERT_TRUE(h.state().lastErrorMessage());
    // The row must show the same words as the state's own error message, so the sheet and the
    // editor cannot tell the user different things.
    EXPECT_EQ(f.text("errorText"), *h.state().lastErrorMessage());
    EXPECT_TRUE(h.fileManager().reveals.empty());
    const int withError = sheet.height();

    // A cancelled chooser changes nothing.
    f.click(f.button("exportButton"));
    // Cancelling must neither start an export nor clear the row: the error still describes the
    // last attempt.
    f.chooser->cancel();
    QApplication::processEvents();
    EXPECT_TRUE(f.shows("errorRow"));
    EXPECT_FALSE(h.state().isExporting());

    // The next chosen folder hides the row at once, before the export ends.
    f.exportInto(out.filePath(u("good")));
    // Checked before waiting for the export, so the row has to go when the folder is chosen and
    // not when the result arrives. The sheet must also give back the row's height.
    EXPECT_TRUE(h.state().isExporting());
    EXPECT_FALSE(f.shows("errorRow"));
    EXPECT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::nothing);
    EXPECT_LT(sheet.height(), withError);
    f.waitForExport();
    EXPECT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::successPanel);
}

// The chooser opens in the user's documents folder (or home) at first, never
// in the folder the program was started from, and then where the last export
// went, in a later presentation of the sheet too.
TEST_F(ExportSheetTest, TheChooserOpensWhereTheLastExportWent) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    f.open();
    f.click(f.card(ExportFormat::markdown));
    f.click(f.button("exportButton"));
    ASSERT_TRUE(f.chooser->isOpen());
    // The fake keeps the folder it was asked to start in, which makes the sheet's suggestion
    // testable without a real dialog.
    const QString first = f.chooser->lastStartFolder;
    EXPECT_TRUE(first == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) ||
                first == QDir::homePath())
        << first.toStdString();
    EXPECT_NE(first, QDir::currentPath());
    QTemporaryDir out;
    f.chooser->answer(out.path());
    f.waitForExport();

    f.sheet->closeSheet();
    f.open();
    f.click(f.button("exportButton"));
    // The sheet that ran the export is gone by now, so the folder has to be remembered somewhere
    // that outlives a single presentation.
    EXPECT_EQ(f.chooser->lastStartFolder, out.path());
    f.chooser->cancel();
}

TEST_F(ExportSheetTest, AnEmptyTutorialShowsTheEmptyMessage) {
    AppStateHarness h;
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    QTemporaryDir out;
    // Goes through the whole way, button and chooser included: with no steps the export is still
    // offered and is refused only after the folder is chosen.
    f.exportInto(out.path());
    QApplication::processEvents();
    f.waitForExport();
    ASSERT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::errorRow);
    EXPECT_EQ(f.text("errorText"), u("当前教程没有任何步骤，请先录制或添加步骤后再导出。"));
    // Refusing must come before anything is written, so not even an empty document may be left in
    // the user's folder.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(h.fileManager().reveals.empty());
}

TEST_F(ExportSheetTest, ErrorTextsFromDataAreShownLiterally) {
    auto shared = std::make_shared<RecordingExporter::Shared>();
    // Text that looks like markup, as could come from a file name or a system message, and with an
    // image tag that rich text would try to load.
    shared->failure = u("<b>x</b><img src=a>");
    AppStateHarness h(recordingOptions(shared));
    test::loadDemoProject(h);
    SheetFixture f(h);
    f.open();
    QTemporaryDir out;
    f.exportInto(out.path());
    f.waitForExport();
    auto* error = f.child<QLabel>("errorText");
    EXPECT_EQ(error->text(), u("<b>x</b><img src=a>"));
    // text() gives back the raw string in either case, so this is the check that counts: by
    // default a QLabel guesses the format and would render these tags.
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
}

TEST_F(ExportSheetTest, AStepWithoutItsScreenshotGivesThePanelWithTheWarning) {
    AppStateHarness h;
    const test::DemoProject demo = test::loadDemoProject(h);
    // Index 1 is the second step, which is why the warning below names step 2.
    ASSERT_TRUE(QFile::remove(*demo.store.imageURL(h.state().document().steps[1].imageFileName)));
    // An image rendered earlier could still be in the cache and would hide that the file is gone;
    // emptying it makes the export go back to the disk.
    h.state().renderCache().resetRenderCache();
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    f.click(f.card(ExportFormat::markdown));
    QTemporaryDir out;
    f.exportInto(out.path());
    f.waitForExport();
    ASSERT_EQ(sheet.resultArea(), ExportSheetView::ResultArea::successPanel);
    EXPECT_TRUE(f.shows("warningText"));
    EXPECT_EQ(f.text("warningText"), u("导出完成，但第 2 步的截图无法读取，已导出为无图步骤"));
    EXPECT_EQ(h.fileManager().reveals.size(), 1u);
    // Dismissing the editor's toast leaves the sheet's warning.
    h.state().setLastErrorMessage(std::nullopt);
    QApplication::processEvents();
    EXPECT_TRUE(f.shows("warningText"));
}

TEST_F(ExportSheetTest, WhileAnExportRunsTheButtonIsASpinnerAndTheOtherWaysOutWork) {
    auto shared = std::make_shared<RecordingExporter::Shared>();
    // Set before the export starts, since the exporter reads it on entry.
    shared->hold = true;
    AppStateHarness h(recordingOptions(shared));
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    QTemporaryDir out;
    f.exportInto(out.path());
    // Until the worker has arrived in the exporter, the export might not have begun or, unheld,
    // might already be over; from here it stays running until released.
    ASSERT_TRUE(shared->started.tryAcquire(1, 30000));
    QApplication::processEvents();

    auto* exportButton = f.button("exportButton");
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_TRUE(exportButton->text().isEmpty());
    EXPECT_TRUE(f.shows("exportSpinner"));
    // A click on a disabled button must do nothing. The count stays at 1, the request made by
    // exportInto.
    f.click(exportButton);
    EXPECT_EQ(f.chooser->requests, 1) << "a disabled button opened the chooser";

    // Copy still works.
    f.click(f.button("copyButton"));
    EXPECT_TRUE(sheet.didCopyMarkdown());
    EXPECT_FALSE(h.fakeClipboard()->plainText().isEmpty());

    // "关闭" closes the sheet; the export goes on, writes, reveals and confirms.
    f.click(f.button("closeButton"));
    // The sheet has to be gone before the exporter is let go, so that the end of the export finds
    // no sheet to report to. Files, reveal and banner must then come from the state alone.
    ASSERT_TRUE(waitUntil([&] { return f.sheet.isNull(); }, 5000)) << "the sheet was not destroyed";
    shared->release.release();
    f.waitForExport();
    ASSERT_TRUE(waitUntil([&] { return !h.fileManager().reveals.empty(); }, 5000));
    EXPECT_EQ(h.fileManager().reveals.size(), 1u);
    EXPECT_EQ(h.fileManager().reveals[0], QList<QUrl>{QUrl::fromLocalFile(out.filePath(u("recorded.txt")))});
    EXPECT_TRUE(QFileInfo::exists(out.filePath(u("recorded.txt"))));
    // No card was clicked in this test, so the format in the banner is the initial one.
    EXPECT_EQ(h.state().statusBanner(),
              u("导出成功（%1）").arg(displayName(ExportFormat::xiaohongshuLongImage)));

    // Reopened meanwhile: a sheet shown during an export starts as a spinner too.
    shared->hold = true;
    f.open();
    f.exportInto(out.filePath(u("second")));
    // Takes the second call's permit; the first was used up above, so this cannot succeed on an
    // old one.
    ASSERT_TRUE(shared->started.tryAcquire(1, 30000));
    f.sheet->closeSheet();
    QApplication::processEvents();
    // This sheet did not start the export and has seen no signal of its start. It has to read the
    // running state when it is built.
    f.open();
    EXPECT_FALSE(f.button("exportButton")->isEnabled());
    EXPECT_TRUE(f.shows("exportSpinner"));
    f.click(f.button("cancelButton"));
    EXPECT_TRUE(waitUntil([&] { return f.sheet.isNull(); }, 5000));
    // The held call would otherwise wait for ever, and the harness would be torn down with a
    // worker still inside the exporter.
    shared->release.release();
    f.waitForExport();
}

TEST_F(ExportSheetTest, EveryCloseEndsTheSheet) {
    AppStateHarness h;
    test::loadDemoProject(h);
    // Pairs a label for the failure trace with one way of closing. All ways share a harness, while
    // each gets a window and sheet of its own.
    struct Case {
        const char* name;
        std::function<void(SheetFixture&)> close;
    };
    const std::vector<Case> cases = {
        {"关闭", [](SheetFixture& f) { f.click(f.button("closeButton")); }},
        {"取消", [](SheetFixture& f) { f.click(f.button("cancelButton")); }},
        {"Escape", [](SheetFixture& f) { QTest::keyClick(f.sheet, Qt::Key_Escape); }},
        {"Ctrl+Escape",
         [](SheetFixture& f) { QTest::keyClick(f.sheet, Qt::Key_Escape, Qt::ControlModifier); }},
        {"Escape on a card",
         [](SheetFixture& f) {
             // With the focus on a card the key reaches the card first, so this fails if the
             // card's own key handling swallows Escape.
             f.card(ExportFormat::pdf)->setFocus();
             QTest::keyClick(f.card(ExportFormat::pdf), Qt::Key_Escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFixture f(h);
        f.open();
        // Attached before closing, because the signal is sent during the close. Exactly one is
        // wanted: a close path that both rejects and closes the dialog could otherwise report its
        // end twice.
        QSignalSpy finished(f.sheet.data(), &QDialog::finished);
        c.close(f);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(waitUntil([&] { return f.sheet.isNull(); }, 5000));
    }
}

TEST_F(ExportSheetTest, ReturnPressesOnlyTheFocusedButton) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    // Focus on a toggle: Return toggles it, opens nothing and closes nothing.
    f.child<QCheckBox>("watermarkToggle")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.chooser->requests, 0);
    EXPECT_FALSE(f.sheet.isNull());
    EXPECT_TRUE(sheet.includeWatermark());
    f.button("copyButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(sheet.didCopyMarkdown());
    EXPECT_EQ(f.chooser->requests, 0);
    f.button("exportButton")->setFocus();
    // Key_Enter is the key on the number pad, Key_Return the main one; both have to press the
    // focused button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(f.chooser->requests, 1);
    f.chooser->cancel();
}

TEST_F(ExportSheetTest, CopyPutsTheOutlineOnTheClipboardAndConfirmsForTwoSeconds) {
    AppStateHarness h;
    test::loadDemoProject(h);
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    auto* copy = f.button("copyButton");
    f.click(copy);
    const QString outline = h.fakeClipboard()->plainText();
    // The copied text refers to the screenshots by the relative paths that a Markdown export would
    // use, numbered from 01.
    EXPECT_TRUE(outline.contains(u("assets/step-01.png")));
    EXPECT_TRUE(outline.contains(h.state().document().title));
    EXPECT_TRUE(sheet.didCopyMarkdown());
    EXPECT_EQ(copy->text(), u("已复制"));

    // A second press 1 s later: the done state still ends 2 s after the first.
    h.advance(1.0);
    f.click(copy);
    EXPECT_EQ(h.fakeClipboard()->writes(), 2);
    h.advance(0.99);
    EXPECT_TRUE(sheet.didCopyMarkdown());
    h.advance(0.02);
    EXPECT_FALSE(sheet.didCopyMarkdown());
    EXPECT_EQ(copy->text(), u("仅复制 Markdown"));
    // Now at 3.51 s, beyond the point where a timer from the second press would have ended, so a
    // late one that changed the state again would show.
    h.advance(1.5);
    EXPECT_FALSE(sheet.didCopyMarkdown());

    // The sheet closed before its turn-back: nothing runs against it.
    f.click(copy);
    sheet.closeSheet();
    ASSERT_TRUE(waitUntil([&] { return f.sheet.isNull(); }, 5000));
    // Moves past the 2 s with the sheet already destroyed. There is nothing to compare: the test
    // passes if a turn-back still pending does not touch the deleted sheet.
    h.advance(3.0);
}

TEST_F(ExportSheetTest, CopyingAnEmptyTutorialConfirmsNothing) {
    AppStateHarness h;
    SheetFixture f(h);
    ExportSheetView& sheet = f.open();
    f.click(f.button("copyButton"));
    EXPECT_FALSE(sheet.didCopyMarkdown());
    // Zero writes means that whatever the user had on the clipboard is kept and not replaced by an
    // empty text.
    EXPECT_EQ(h.fakeClipboard()->writes(), 0);
    EXPECT_EQ(f.button("copyButton")->text(), u("仅复制 Markdown"));
}

// In the editor window: the toolbar's "导出" presents the sheet, the desktop's
// folder dialog opens over it, and closing it clears the state's flag.
TEST_F(ExportSheetTest, TheEditorPresentsItFromTheToolbarWithTheFolderDialog) {
    AppStateHarness h;
    test::loadDemoProject(h);
    // QPointer does not own the window, so the test deletes it at its end, before the harness
    // whose state the window refers to.
    QPointer<MainEditorView> window(new MainEditorView(h.state(), defaultEditorViewFactories()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* exportItem = window->toolbar()->findChild<QToolButton*>(QStringLiteral("exportButton"));
    ASSERT_NE(exportItem, nullptr);
    QTest::mouseClick(exportItem, Qt::LeftButton);
    ASSERT_TRUE(h.state().showExportSheet());
    // Here the window's presenter creates the sheet with the editor's default factories, so no
    // fake chooser takes part and a real QFileDialog opens.
    auto* sheet = qobject_cast<ExportSheetView*>(window->sheets()->currentSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->selectedFormat(), ExportFormat::xiaohongshuLongImage);

    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("formatCard-markdown")),
                      Qt::LeftButton);
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    auto* dialog = sheet->findChild<QFileDialog*>(QStringLiteral("folderChooser"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    QTemporaryDir out;
    dialog->setDirectory(out.path());
    dialog->selectFile(out.path());
    // QFileDialog keeps accept protected, but it is a slot and can be called by name through the
    // meta-object. Directory and selection are set first, because accept works on them.
    QMetaObject::invokeMethod(dialog, "accept");
    // Both conditions are needed: the export may have ended in the state while the reveal is still
    // to come.
    ASSERT_TRUE(
        waitUntil([&] { return !h.state().isExporting() && !h.fileManager().reveals.empty(); }, 120000));
    EXPECT_EQ(sheet->resultArea(), ExportSheetView::ResultArea::successPanel);
    EXPECT_TRUE(h.fileManager().reveals[0][0].toLocalFile().endsWith(u".md"));
    EXPECT_TRUE(h.fileManager().reveals[0][0].toLocalFile().startsWith(out.path()));

    QTest::keyClick(sheet, Qt::Key_Escape);
    // Escape goes to the sheet, yet the flag lives in the state. Left set, it would claim a sheet
    // that is no longer there.
    EXPECT_FALSE(h.state().showExportSheet());
    EXPECT_EQ(window->sheets()->currentSheet(), nullptr);
    delete window.data();
}

// Driven by the keyboard in the editor, for every format and for a failed
// export, ending at once or held until the sheet is active again: while the
// sheet stays open its focus is on a showing, named button of its own
// ("取消" while the export runs, the export button again once it is done),
// with its ring; once the sheet closes, on the toolbar's "导出" again.
TEST_F(ExportSheetTest, AfterEveryExportTheFocusIsOnTheSheetsOwnButtonThenOnTheOpener) {
    struct Case {
        ExportFormat format;
        bool fails;
        // A held export is still running when the sheet becomes active again, so the focus during
        // the run can be checked. An export not held may end before the chooser has fully closed,
        // which is the other order the focus has to survive.
        bool held;
    };
    const Case cases[] = {{ExportFormat::markdown, false, true},
                          {ExportFormat::html, false, true},
                          {ExportFormat::pdf, false, false},
                          {ExportFormat::xiaohongshuLongImage, false, true},
                          {ExportFormat::xiaohongshuCards3x4, false, false},
                          {ExportFormat::pdf, true, true},
                          {ExportFormat::xiaohongshuCards3x4, true, false}};
    // One state and one window serve all seven cases, so focus left wrong by one case also shows
    // in the next, as it would for a user exporting repeatedly.
    auto shared = std::make_shared<RecordingExporter::Shared>();
    AppStateHarness h(recordingOptions(shared));
    test::loadDemoProject(h);
    QPointer<MainEditorView> window(new MainEditorView(h.state(), defaultEditorViewFactories()));
    window->resize(1280, 800);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* opener = window->toolbar()->findChild<QToolButton*>(QStringLiteral("exportButton"));
    ASSERT_NE(opener, nullptr);
    QTemporaryDir out;
    const auto describe = [](QWidget* w) {
        return w ? QStringLiteral("%1 \"%2\"").arg(w->objectName(), w->accessibleName()).toStdString()
                 : std::string("nothing");
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.format).toStdString() + (c.fails ? " failing" : "") +
                     (c.held ? " held" : ""));
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Return);
        QPointer<QDialog> sheet = window->sheets()->currentSheet();
        ASSERT_TRUE(sheet);
        sheet->activateWindow();  // as the window manager does
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == sheet; }, 5000))
            << describe(QApplication::activeWindow());
        auto* card = sheet->findChild<QAbstractButton*>(QStringLiteral("formatCard-") + rawValue(c.format));
        auto* cancel = sheet->findChild<QAbstractButton*>(QStringLiteral("cancelButton"));
        auto* exportButton = sheet->findChild<QAbstractButton*>(QStringLiteral("exportButton"));
        ASSERT_TRUE(card && cancel && exportButton);
        card->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card, Qt::Key_Space);
        cancel->setFocus(Qt::TabFocusReason);
        // Reaches the export button by Tab and not by setFocus, which also checks that it directly
        // follows "取消" in the tab order and is given the focus as a keyboard user would.
        QTest::keyClick(cancel, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), exportButton) << describe(QApplication::focusWidget());

        {
            // Set anew for each case, before the key press that leads to the export, since the
            // values of the previous case are still there.
            std::lock_guard lock(shared->mutex);
            shared->hold = c.held;
            shared->failure = c.fails ? QStringLiteral("磁盘已满") : QString();
        }
        QTest::keyClick(exportButton, Qt::Key_Return);
        auto* chooser = sheet->findChild<QFileDialog*>(QStringLiteral("folderChooser"));
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
        chooser->setDirectory(out.path());
        chooser->selectFile(out.path());
        QMetaObject::invokeMethod(chooser, "accept");
        // Taken in every case, held or not, so the semaphore is back at zero for the next one.
        ASSERT_TRUE(shared->started.tryAcquire(1, 30000));
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        QApplication::processEvents();
        if (c.held) {
            // The export button is disabled during the run and a disabled widget cannot hold the
            // focus, so the sheet has to move it to a button that still works.
            EXPECT_EQ(QApplication::focusWidget(), cancel) << describe(QApplication::focusWidget());
            // Only for held cases: a permit too many would let a later held export finish early,
            // and its focus check would then run after the end.
            shared->release.release();
        }
        ASSERT_TRUE(waitUntil([&] { return !h.state().isExporting(); }, 30000));
        QApplication::processEvents();
        // Success and failure lead to different rows, but the focus expected below is the same for
        // both.
        EXPECT_EQ(
            qobject_cast<ExportSheetView*>(sheet.data())->resultArea(),
            c.fails ? ExportSheetView::ResultArea::errorRow : ExportSheetView::ResultArea::successPanel);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, exportButton) << describe(focus);
        EXPECT_TRUE(focus && focus->isVisible() && !focus->accessibleName().isEmpty() &&
                    showsFocusRing(focus))
            << describe(focus);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(h.state().showExportSheet());
        // A closed sheet may be deleted at once or only hidden for the moment, and either counts
        // as gone.
        ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), opener) << describe(QApplication::focusWidget());
    }
    delete window.data();
}

// The sheet in each of its looks, light and dark, Chinese and English.
TEST(ExportSheetArtifacts, Looks) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            auto shared = std::make_shared<RecordingExporter::Shared>();
            AppStateHarness h(recordingOptions(shared));
            test::loadDemoProject(h);
            SheetFixture f(h);
            // Events are processed first so that the picture shows the finished layout. The name
            // joins state and look, for example "pdf" and the dark suffix.
            auto save = [&](const char* name) {
                QApplication::processEvents();
                test::saveArtifact(f.sheet->grab().toImage(), "ui-export",
                                   QStringLiteral("%1-%2").arg(name, suffix));
            };
            QTemporaryDir out;
            f.open();
            save("initial");
            f.click(f.card(ExportFormat::pdf));
            save("pdf");

            shared->hold = true;
            f.exportInto(out.path());
            ASSERT_TRUE(shared->started.tryAcquire(1, 30000));
            // Pressed during the run, so a single picture shows the spinner and the copied state
            // together.
            f.click(f.button("copyButton"));
            save("exporting");
            // The running call has already read hold, so it still needs the permit; clearing hold
            // is for the error export further down, which would otherwise wait.
            shared->hold = false;
            shared->release.release();
            f.waitForExport();
            save("success");

            // A long message with a path, quotation marks and Chinese text, to show how the row
            // copes with wrapping.
            shared->failure = u("无法写入导出文件：/home/user/导出/\"教程\".pdf（权限不足）");
            f.exportInto(out.path());
            f.waitForExport();
            save("error");
            shared->failure.clear();

            // A partial export: the real Markdown exporter with one screenshot missing.
            AppStateHarness partial;
            const test::DemoProject demo = test::loadDemoProject(partial);
            QFile::remove(*demo.store.imageURL(partial.state().document().steps[1].imageFileName));
            partial.state().renderCache().resetRenderCache();
            SheetFixture p(partial);
            p.open();
            p.click(p.card(ExportFormat::markdown));
            p.exportInto(out.filePath(u("partial")));
            p.waitForExport();
            QApplication::processEvents();
            test::saveArtifact(p.sheet->grab().toImage(), "ui-export",
                               QStringLiteral("partial-%1").arg(suffix));
        }
}

}  // namespace
}  // namespace veltrana
