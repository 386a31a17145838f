// The redaction, text-note, arrow and text-only panels as a user meets them:
// what a selected box shows for its keyword, what each control writes (undo
// entries included), the busy flags, typing into the note, the lists.
#include "InspectorFixture.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "Models/Labels.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/TypingSession.h"
#include "UI/Inspector/ArrowsPanel.h"
#include "UI/Inspector/RedactionPanel.h"
#include "UI/Inspector/TextNotePanel.h"

#include <QApplication>
#include <QFont>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::InspectorFixture;

// Builds a region with a fresh id and the one rectangle shared by the boxes of these tests, so two
// boxes differ by id, category, style and keyword but not by place. That is enough because the
// tests pick boxes by id or by list row, never by a point on the canvas. A nullopt keyword and an
// empty one are separate inputs, and the first table tries both.
RedactionRegion box(RedactionCategory category, std::optional<QString> keyword,
                    RedactionStyle style = RedactionStyle::pixelate) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = {0.2, 0.2, 0.2, 0.1};
    r.category = category;
    r.style = style;
    r.matchedKeyword = std::move(keyword);
    return r;
}

// Gives null when the inspector holds a panel of another kind, so a non-null check also proves
// which kind is shown. Fetch it again after a change of selection: the view may have replaced its
// panel, and an older pointer would then belong to the one being removed.
RedactionPanel* redactionPanel(InspectorFixture& f) {
    return qobject_cast<RedactionPanel*>(f.view->panel());
}
TextNotePanel* notePanel(InspectorFixture& f) {
    return qobject_cast<TextNotePanel*>(f.view->panel());
}
ArrowsPanel* arrowsPanel(InspectorFixture& f) {
    return qobject_cast<ArrowsPanel*>(f.view->panel());
}

// One fixture serves the whole table. Each row swaps in a box with a new id and selects it, so the
// panel has to show the new box and nothing left from the row before. The keyword is expected in
// three forms: as stored in the list row, trimmed in the recognised-text line and the tooltip,
// trimmed and cut to ten characters on the button.
TEST(RedactionPanel, ASelectedBoxShowsWhatItsKeywordAllows) {
    // Declared before the fixture, so it is constructed first and destroyed last: the widgets are
    // created, used and torn down under this palette and language.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        const char* what;
        RedactionCategory category;
        std::optional<QString> keyword;
        QString line;         // empty: no recognised-text line
        QString button;       // empty: no text search
        QString tooltipText;  // the whole recognised text in the tooltip
        QString rowLine;      // the list row's second line
    };
    // One visible character built from three emoji and two joiners, eight UTF-16 units in all.
    // After "abcdefghi" it is the tenth character, and its first surrogate is the tenth unit, so a
    // cut at ten units would leave half a surrogate pair. The expected label keeps it whole and
    // drops only the z.
    const QString family = QStringLiteral("👨‍👩‍👧");
    // The rows sit on both sides of the limits. "Invoice 24" is ten characters and stays whole,
    // "Invoice 245" is eleven and becomes "Invoice 24…". " x " trims to one character, which gives
    // neither line nor button, though the list row still quotes it with its spaces. The masked key
    // has a line but no text search.
    const Case cases[] = {
        {"email", RedactionCategory::email, QStringLiteral("jane@example.com"),
         "框内识别到文字：「jane@example.com」", "全篇遮挡文字「jane@examp…」", "jane@example.com",
         "「jane@example.com」"},
        {"one character", RedactionCategory::manual, QStringLiteral(" x "), "", "", "", "「 x 」"},
        {"ten characters", RedactionCategory::manual, QStringLiteral("Invoice 24"),
         "框内识别到文字：「Invoice 24」", "全篇遮挡文字「Invoice 24」", "Invoice 24", "「Invoice 24」"},
        {"eleven characters", RedactionCategory::manual, QStringLiteral("Invoice 245"),
         "框内识别到文字：「Invoice 245」", "全篇遮挡文字「Invoice 24…」", "Invoice 245", "「Invoice 245」"},
        {"spaces and line breaks", RedactionCategory::manual, QStringLiteral("\n Invoice 2024 \n"),
         "框内识别到文字：「Invoice 2024」", "全篇遮挡文字「Invoice 20…」", "Invoice 2024",
         "「\n Invoice 2024 \n」"},
        {"emoji at character 10", RedactionCategory::manual, "abcdefghi" + family + "z",
         "框内识别到文字：「abcdefghi" + family + "z」", "全篇遮挡文字「abcdefghi" + family + "…」",
         "abcdefghi" + family + "z", "「abcdefghi" + family + "z」"},
        {"masked key", RedactionCategory::apiKey, QStringLiteral("••••F456"), "框内识别到文字：「••••F456」",
         "", "", "「••••F456」"},
        {"empty keyword", RedactionCategory::manual, QString(""), "", "", "", ""},
        {"only spaces", RedactionCategory::manual, QStringLiteral("   "), "", "", "", "「   」"},
        {"no keyword", RedactionCategory::manual, std::nullopt, "", "", "", ""},
    };
    InspectorFixture f;
    f.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RedactionRegion region = box(c.category, c.keyword);
        // Replaces the step's regions instead of adding to them, which is why exactly one list row
        // is expected further down.
        f.prepare(0, [&](TutorialStep& s) { s.redactions = {region}; });
        f.state().selectRedaction(region.id);
        RedactionPanel* panel = redactionPanel(f);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->selectedPart()->isVisible());
        EXPECT_EQ(panel->selectedTitle()->text(), "已选中：" + displayName(c.category));
        // Qt reports a widget as visible only when its parents are shown too, so this check
        // depends on the window having been shown before the loop.
        EXPECT_EQ(panel->recognisedLine()->isVisible(), !c.line.isEmpty());
        if (!c.line.isEmpty()) {
            EXPECT_EQ(panel->recognisedLine()->text(), c.line);
        }
        EXPECT_EQ(panel->textSearchButton()->isVisible(), !c.button.isEmpty());
        if (!c.button.isEmpty()) {
            EXPECT_EQ(panel->textSearchButton()->text(), c.button);
            EXPECT_TRUE(panel->textSearchButton()->buttonStyle().prominent);
            // Qt may treat a tooltip as rich text, so the expected string is escaped: a keyword
            // containing markup would then appear as typed. The tooltip carries the whole trimmed
            // text, the only place on the button where the characters after the tenth can be read.
            EXPECT_EQ(panel->textSearchButton()->toolTip(),
                      ("按文字内容查找：在所有步骤中找出「" + c.tooltipText + "」并打码，换了位置也能识别")
                          .toHtmlEscaped());
        }
        // Prominence moves between the two buttons: with a text search on offer the position copy
        // is the plain one, and without it the position copy becomes the main action.
        EXPECT_EQ(panel->positionCopyButton()->buttonStyle().prominent, c.button.isEmpty());
        ASSERT_EQ(panel->rows().size(), 1u);
        // The row quotes the stored keyword untrimmed, line breaks included, and is empty both for
        // an empty keyword and for none. Three spaces are not empty, so they still get their
        // quotes.
        EXPECT_EQ(panel->rows()[0]->keywordLine(), c.rowLine);
        EXPECT_EQ(panel->rows()[0]->accessibleName(), displayName(c.category));
        EXPECT_TRUE(panel->rows()[0]->isSelectedRow());
    }
    // The cutting is also checked by itself, without the button's wording around it: nine letters
    // plus the emoji make ten characters, and the dropped z is replaced by the single ellipsis
    // character.
    EXPECT_EQ(RedactionPanel::buttonText(QStringLiteral("abcdefghi") + family + "z"),
              QStringLiteral("abcdefghi") + family + QChar(0x2026));
}

// A keyword is quoted the way the interface language quotes: the list row
// and the recognised-text line agree, and only Chinese and Japanese keep the
// corner brackets.
TEST(RedactionPanel, KeywordsAreQuotedInTheInterfaceLanguagesOwnMarks) {
    struct Case {
        CopyLanguage language;
        QString quoted;
    };
    const QString keyword = QStringLiteral("Invoice 2024");
    const Case cases[] = {
        {CopyLanguage::zhHans, "「Invoice 2024」"}, {CopyLanguage::zhHant, "「Invoice 2024」"},
        {CopyLanguage::ja, "「Invoice 2024」"},     {CopyLanguage::en, "“Invoice 2024”"},
        {CopyLanguage::ko, "“Invoice 2024”"},       {CopyLanguage::de, "„Invoice 2024“"},
        {CopyLanguage::fr, "« Invoice 2024 »"},     {CopyLanguage::es, "«Invoice 2024»"},
        {CopyLanguage::pt, "“Invoice 2024”"},       {CopyLanguage::it, "«Invoice 2024»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString());
        // The look and the fixture are made anew for each language, so the panel is built in that
        // language and no text can remain from the previous one. At the end of a turn the fixture
        // goes first, then the look.
        const test::UiLookScope look(false, c.language);
        InspectorFixture f;
        const RedactionRegion region = box(RedactionCategory::manual, keyword);
        f.prepare(0, [&](TutorialStep& s) { s.redactions = {region}; });
        f.show();
        f.state().selectRedaction(region.id);
        RedactionPanel* panel = redactionPanel(f);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->rows().size(), 1u);
        EXPECT_EQ(panel->rows()[0]->keywordLine(), c.quoted);
        // Only the end is compared, because the words before the quoted keyword are translated and
        // differ from language to language.
        EXPECT_TRUE(panel->recognisedLine()->text().endsWith(c.quoted))
            << panel->recognisedLine()->text().toStdString();
        // U+300C is the opening corner bracket. Comparing both ways matters: the three languages
        // must have it in the row's accessible description, and the other seven must not, so a
        // bracket fixed in the code would fail there.
        const bool cornerBrackets = c.language == CopyLanguage::zhHans ||
                                    c.language == CopyLanguage::zhHant || c.language == CopyLanguage::ja;
        EXPECT_EQ(panel->rows()[0]->accessibleDescription().contains(QChar(0x300C)), cornerBrackets);
    }
}

TEST(RedactionPanel, StyleRowsDeletionAndBusyFlags) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // The three boxes have three different styles, so the option shown by the picker tells which
    // box it reads. Blur is option 1 and the solid block is option 2, as the checks below use
    // them.
    const RedactionRegion a = box(RedactionCategory::email, QStringLiteral("a@b.cn"));
    const RedactionRegion b =
        box(RedactionCategory::phone, QStringLiteral("13800138000"), RedactionStyle::blur);
    const RedactionRegion c = box(RedactionCategory::manual, std::nullopt, RedactionStyle::solidBlock);
    f.prepare(0, [&](TutorialStep& s) { s.redactions = {a, b, c}; });
    f.show();
    // With the redaction tool active the panel stays up when no box is selected. The later steps
    // rely on this when they deselect or delete the selected box and expect the empty part in the
    // same panel.
    f.state().setCanvasMode(CanvasInteractionMode::drawRedaction);
    RedactionPanel* panel = redactionPanel(f);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->emptyPart()->isVisible());
    EXPECT_EQ(panel->listTitle()->text(), "本步全部打码（3）");

    // A row click selects its box, in this same panel.
    QTest::mouseClick(panel->rows()[1], Qt::LeftButton);
    EXPECT_EQ(f.state().selectedRedactionID(), b.id);
    EXPECT_EQ(redactionPanel(f), panel);
    EXPECT_EQ(panel->stylePicker()->shownOption(), 1);

    // A style choice: one undo entry; one undo restores the style.
    const auto undo = f.undoCount();
    QTest::mouseClick(panel->stylePicker()->segment(2), Qt::LeftButton);
    EXPECT_EQ(f.step(0).redactions[1].style, RedactionStyle::solidBlock);
    EXPECT_EQ(f.undoCount(), undo + 1);
    // The document in memory and the saved one are checked separately, since a style that reached
    // only the first would be lost with the program.
    EXPECT_EQ(f.saved().steps[0].redactions[1].style, RedactionStyle::solidBlock);
    f.state().undo();
    EXPECT_EQ(f.step(0).redactions[1].style, RedactionStyle::blur);
    // Nothing was clicked since the undo, so the picker can be back on blur only by following the
    // document.
    EXPECT_EQ(panel->stylePicker()->shownOption(), 1);

    // Busy flags: each change of a flag alone updates the panel.
    struct Busy {
        bool batch, processing;
        // Expected enabled states: scan is for the scan button, whole for the text search and the
        // position copy. Either flag blocks the scan, but only the batch flag blocks the other
        // two. With processing alone the pair is therefore false, true.
        bool scan, whole;
    };
    const auto setBusy = [&](bool batch, bool processing) {
        f.state().setIsBatchRedacting(batch);
        f.state().setIsProcessingStep(processing);
    };
    for (const Busy& busy : {Busy{true, false, false, false}, Busy{false, true, false, true},
                             Busy{true, true, false, false}, Busy{false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "batch " << busy.batch << ", processing " << busy.processing);
        // Both flags are cleared before the box is selected and set only afterwards. The panel is
        // thus already showing an idle state, and a refresh caused by the selection cannot hide a
        // missing reaction to the flags.
        setBusy(false, false);
        f.state().selectRedaction(a.id);
        panel = redactionPanel(f);
        setBusy(busy.batch, busy.processing);
        EXPECT_EQ(panel->textSearchButton()->isEnabled(), busy.whole);
        EXPECT_EQ(panel->positionCopyButton()->isEnabled(), busy.whole);
        // Styling, deleting and the list rows stay usable in all four combinations, so a running
        // batch does not lock the user out of the boxes on this step.
        EXPECT_TRUE(panel->stylePicker()->isEnabled());
        EXPECT_TRUE(panel->deleteButton()->isEnabled());
        for (RedactionListRow* row : panel->rows()) EXPECT_TRUE(row->isEnabled());
        setBusy(false, false);
        // The scan button is tested in the state without a selection, which needs the same order
        // again: idle, deselect, then raise the flags.
        f.state().selectRedaction(std::nullopt);
        setBusy(busy.batch, busy.processing);
        EXPECT_EQ(panel->scanButton()->isEnabled(), busy.scan);
    }
    // Leaves the deletion part below idle whatever row the table ends with.
    setBusy(false, false);

    // The cross of another row deletes it without selecting it; the selection stays.
    f.state().selectRedaction(a.id);
    // Row 2 is box c, while a is selected. After this the rows are a and b, so the next click on
    // row 0 removes the selected box and leaves b as the single one in the list.
    QTest::mouseClick(panel->rows()[2]->crossButton(), Qt::LeftButton);
    EXPECT_EQ(f.step(0).redactions.size(), 2u);
    EXPECT_EQ(f.state().selectedRedactionID(), a.id);
    EXPECT_TRUE(panel->selectedPart()->isVisible());
    // The cross of the selected box: the no-selection state at once.
    QTest::mouseClick(panel->rows()[0]->crossButton(), Qt::LeftButton);
    EXPECT_FALSE(f.state().selectedRedactionID().has_value());
    EXPECT_TRUE(panel->emptyPart()->isVisible());
    EXPECT_EQ(panel->listTitle()->text(), "本步全部打码（1）");
    // "删除此打码框".
    f.state().selectRedaction(b.id);
    QTest::mouseClick(panel->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(f.step(0).redactions.empty());
    EXPECT_FALSE(panel->listPart()->isVisible()) << "no boxes: no divider, no list";
}

// Runs the text search on real pixels and waits for its result, then checks the position copy,
// which needs no recognition and is finished when the click returns.
TEST(RedactionPanel, TextSearchAndPositionCopyCoverEveryStep) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // Two screenshots showing "Invoice 2024" at different places.
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has a block of its own so that painting has ended before the image is
        // written and cached below. The large pixel size does not depend on the screen's
        // resolution, which keeps the text equally readable everywhere.
        QPainter p(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(36);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(200, 300), QStringLiteral("Invoice 2024"));
        p.drawText(QPoint(700, 600), QStringLiteral("Invoice 2024"));
    }
    // The same picture, with the text at two places, goes to disk and into the render cache, so
    // the search sees these pixels whichever of the two it reads.
    f.h.writeStepImages(image);
    for (const TutorialStep& step : f.state().document().steps)
        if (!step.isTextOnly()) f.state().renderCache().storeRawImage(image, step.id);
    // The space and the line break around the keyword are deliberate input: searched as stored
    // they would not match the drawn text, and the banner below has to quote the trimmed form.
    const RedactionRegion region = box(RedactionCategory::manual, QStringLiteral(" Invoice 2024\n"));
    f.prepare(0, [&](TutorialStep& s) { s.redactions = {region}; });
    // Starts the second step from zero, so the boxes counted there after the search were put there
    // by it. Step 0 starts with the selected one.
    f.prepare(1, [](TutorialStep& s) { s.redactions.clear(); });
    f.show();
    f.state().selectRedaction(region.id);
    RedactionPanel* panel = redactionPanel(f);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->textSearchButton()->text(), "全篇遮挡文字「Invoice 20…」");
    QTest::mouseClick(panel->textSearchButton(), Qt::LeftButton);
    EXPECT_TRUE(f.state().isBatchRedacting());
    // The wait keeps the event loop running, which a plain sleep would not do, so results handed
    // back to this thread can arrive and clear the flag.
    QTRY_VERIFY_WITH_TIMEOUT(!f.state().isBatchRedacting(), 120000);
    // These are lower bounds because the exact number of boxes depends on how the recognition
    // splits what it reads.
    EXPECT_GE(f.step(1).redactions.size(), 2u) << "both places on the second step";
    EXPECT_GE(f.step(0).redactions.size(), 2u);
    ASSERT_TRUE(f.state().statusBanner().has_value());
    EXPECT_TRUE(f.state().statusBanner()->contains(QStringLiteral("「Invoice 2024」")))
        << "the whole trimmed text was searched: " << f.state().statusBanner()->toStdString();

    // The position copy: one box at the same place on every other screenshot step.
    const std::size_t before = f.step(2).redactions.size();
    // The selection is set again so that the copy starts from the known box on step 0, whatever
    // the search did in between. The count for step 2 was taken after the search for the same
    // reason, as that step shows the text too.
    f.select(0);
    f.state().selectRedaction(region.id);
    QTest::mouseClick(redactionPanel(f)->positionCopyButton(), Qt::LeftButton);
    ASSERT_EQ(f.step(2).redactions.size(), before + 1);
    // The new box is the last in the list and its rectangle is equal to the source's, with no
    // rounding allowed.
    EXPECT_EQ(f.step(2).redactions.back().rect, region.rect);
}

TEST(TextNotePanel, PresetsStylesCopyAndDelete) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    // Any stored scale has to map to one of three presets. The pairs close in on the two borders:
    // 0.9 is still small and 0.95 already medium, 1.15 is still medium and 1.2 already large.
    const std::pair<double, int> presets[] = {{0.85, 0}, {0.9, 0}, {0.95, 1}, {1.0, 1},
                                              {1.15, 1}, {1.2, 2}, {1.25, 2}};
    for (const auto& [scale, preset] : presets) EXPECT_EQ(TextNotePanel::presetFor(scale), preset) << scale;

    InspectorFixture f;
    f.show();
    f.select(1);
    const QUuid note = f.step(1).notes[0].id;
    f.prepare(1, [](TutorialStep& s) { s.notes[0].fontScale = 0.9; });
    f.state().selectTextNote(note, false);
    TextNotePanel* panel = notePanel(f);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sizePicker()->shownOption(), 0);
    EXPECT_EQ(panel->textField()->toPlainText(), f.step(1).notes[0].text);

    // "大" stores exactly 1.25, one undo entry.
    auto undo = f.undoCount();
    QTest::mouseClick(panel->sizePicker()->segment(2), Qt::LeftButton);
    // An exact comparison is right here, since 1.25 has an exact binary form.
    EXPECT_EQ(f.step(1).notes[0].fontScale, 1.25);
    EXPECT_EQ(f.undoCount(), undo + 1);
    // Each swatch, the current one too, is one edit.
    EXPECT_TRUE(panel->swatches()[0]->isCurrent());
    QTest::mouseClick(panel->swatches()[1], Qt::LeftButton);
    EXPECT_EQ(f.step(1).notes[0].style, TextNoteStyle::coralTag);
    EXPECT_TRUE(panel->swatches()[1]->isCurrent());
    QTest::mouseClick(panel->swatches()[1], Qt::LeftButton);
    // The count goes from the size click: one entry for the size, one for the new swatch and one
    // for the same swatch clicked again, three in all.
    EXPECT_EQ(f.undoCount(), undo + 3);
    EXPECT_EQ(f.saved().steps[1].notes[0].style, TextNoteStyle::coralTag);

    // "复制一份": the copy is selected, in a new panel.
    QTest::mouseClick(panel->duplicateButton(), Qt::LeftButton);
    ASSERT_EQ(f.step(1).notes.size(), 2u);
    EXPECT_EQ(f.state().selectedTextNoteID(), f.step(1).notes[1].id);
    // The old panel has been replaced by now, so its pointer is merely compared and the delete
    // click goes to the new one.
    TextNotePanel* copy = notePanel(f);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, panel);
    // "删除": the note goes and the inspector leaves the note context.
    QTest::mouseClick(copy->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(f.step(1).notes.size(), 1u);
    EXPECT_EQ(f.view->panel()->objectName(), "stepOverviewPanel");
}

TEST(TextNotePanel, TypingIsOneUndoStepPerSession) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.show();
    f.view->activateWindow();
    // A field gets the keyboard focus only in an active window, so the test stops here if the
    // window system does not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.view.get()));
    f.select(1);
    const QUuid note = f.step(1).notes[0].id;
    const QString original = f.step(1).notes[0].text;
    f.state().selectTextNote(note, false);
    TextNotePanel* panel = notePanel(f);
    ASSERT_NE(panel, nullptr);
    QPlainTextEdit* field = panel->textField();
    field->setFocus();
    // With the cursor at the end, typed characters are appended and each expected text is simply
    // the original plus the keys.
    field->moveCursor(QTextCursor::End);
    ASSERT_TRUE(field->hasFocus());

    const auto undo = f.undoCount();
    // Reads the note from the document on each call, so the checks cover what was written and not
    // just what the field displays.
    const auto text = [&] { return f.step(1).notes[0].text; };
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(text(), original + "a");
    QTest::keyClicks(field, "bc");
    EXPECT_EQ(text(), original + "abc");
    EXPECT_EQ(f.undoCount(), undo + 1) << "one undo entry for the session";

    // A pre-edit writes nothing until committed.
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QApplication::sendEvent(field, &preedit);
    EXPECT_EQ(text(), original + "abc");
    // This event has an empty pre-edit, which removes the pending "ni", and a commit string, which
    // is inserted in its place. The committed character joins the running session, so the undo
    // count stays where it was.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你"));
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(text(), original + "abc你");
    EXPECT_EQ(f.undoCount(), undo + 1);

    // An undo from elsewhere while the field keeps the focus shows the
    // restored text; the next keystroke starts a new session.
    f.state().undo();
    EXPECT_EQ(text(), original);
    // The field has to take over the restored text although it has the focus. If it kept "abc你",
    // the next key would write that back and cancel the undo.
    EXPECT_EQ(field->toPlainText(), original);
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_D);
    EXPECT_EQ(text(), original + "d");
    // The undo brought the count back to its start, so one new entry gives the same number as
    // before. A keystroke still counted to the old session would have added none.
    EXPECT_EQ(f.undoCount(), undo + 1);
    f.state().undo();
    EXPECT_EQ(text(), original);

    // Clearing stores an empty text and keeps the note.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Qt compares a null and an empty string as equal, so this accepts either form of no text.
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(f.step(1).notes.size(), 1u);
    EXPECT_EQ(f.saved().steps[1].notes[0].text, QString());

    // The note deselected while its field has the keyboard: the inspector
    // keeps it, on the new panel's first named control, no field of the
    // window (the next key would type into it).
    f.state().clearAnnotationSelection(true);
    // The helper gives null when the inspector has moved to another kind of panel, and that passes
    // as well; what must not happen is the old note panel staying.
    EXPECT_NE(notePanel(f), panel);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The focus widget is looked up for the whole application, so it must be proved to lie inside
    // the inspector. The next check excludes text and number fields by class name, which also
    // covers classes derived from them.
    EXPECT_TRUE(f.view->isAncestorOf(focus) && isTabStop(focus)) << focus->metaObject()->className();
    EXPECT_FALSE(focus->inherits("QPlainTextEdit") || focus->inherits("QLineEdit") ||
                 focus->inherits("QAbstractSpinBox"))
        << focus->metaObject()->className();
}

TEST(ArrowsAndTextOnly, ListsNumberByPositionAndDeletesGoThroughUndo) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.prepare(0, [](TutorialStep& s) {
        // The demo's own arrows are removed so that the three added here are numbered from 1. Step
        // 2 is emptied as well, for the check of the empty list.
        s.arrows.clear();
        for (int i = 0; i < 3; ++i)
            s.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), {0.1 * i, 0.1}, {0.1 * i + 0.2, 0.3}});
    });
    f.prepare(2, [](TutorialStep& s) { s.arrows.clear(); });
    f.show();
    f.state().setCanvasMode(CanvasInteractionMode::drawArrow);
    ArrowsPanel* panel = arrowsPanel(f);
    ASSERT_NE(panel, nullptr);
    // Asks the panel for its rows at every call, because a deletion changes the list and row
    // pointers kept from before could be stale.
    const auto labels = [&] {
        QStringList shown;
        for (ArrowListRow* row : panel->rows()) shown << row->label();
        return shown;
    };
    EXPECT_EQ(labels(), QStringList({"指引箭头 #1", "指引箭头 #2", "指引箭头 #3"}));
    EXPECT_EQ(panel->listTitle()->text(), "本步箭头（3）");
    const QUuid second = f.step(0).arrows[1].id;
    const auto undo = f.undoCount();
    EXPECT_EQ(panel->rows()[0]->crossButton()->accessibleName(), "删除 指引箭头 #1");
    QTest::mouseClick(panel->rows()[0]->crossButton(), Qt::LeftButton);
    EXPECT_EQ(labels(), QStringList({"指引箭头 #1", "指引箭头 #2"}));
    // The labels alone cannot tell which arrow went, since two arrows are numbered 1 and 2 after
    // any deletion. The id shows that the former second arrow moved to the front.
    EXPECT_EQ(f.step(0).arrows.front().id, second);
    EXPECT_EQ(f.undoCount(), undo + 1);
    f.select(2);
    EXPECT_EQ(arrowsPanel(f), panel);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_FALSE(panel->listPart()->isVisible()) << "no arrows: the hint alone";

    // The text-only card's delete removes the step; one undo brings it back.
    f.state().setCanvasMode(CanvasInteractionMode::select);
    f.state().insertTextOnlyStep();
    // Counted after the insertion, so the delete is expected to give one less and the undo this
    // same number.
    const auto steps = f.state().document().steps.size();
    auto* card = qobject_cast<TextOnlyStepInspectorCard*>(f.view->panel());
    ASSERT_NE(card, nullptr);
    const QUuid textStep = *f.state().selectedStepID();
    QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(f.state().document().steps.size(), steps - 1);
    f.state().undo();
    EXPECT_EQ(f.state().document().steps.size(), steps);
    // An equal count could also come from a newly made step; finding the old id proves that the
    // same one returned.
    EXPECT_TRUE(f.state().stepIndex(textStep).has_value());
}

// Writes pictures for people to look at and compares none of them. Four passes cover light and
// dark in Chinese and English, with endings such as "-dark-en" keeping the files of one pass from
// overwriting another's.
TEST(InspectorArtifacts, PanelsInBothPalettesAndLanguages) {
    for (bool dark : {false, true})
        for (CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix =
                QStringLiteral("-%1-%2").arg(QString::fromLatin1(dark ? "dark" : "light"),
                                             QString::fromLatin1(language == CopyLanguage::en ? "en" : "zh"));
            InspectorFixture f;
            const RedactionRegion masked =
                box(RedactionCategory::apiKey, QStringLiteral("••••F456"), RedactionStyle::solidBlock);
            const RedactionRegion mail = box(RedactionCategory::email, QStringLiteral("jane@example.com"));
            f.prepare(1, [&](TutorialStep& s) {
                s.redactions.push_back(masked);
                s.redactions.push_back(mail);
                s.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), {0.1, 0.1}, {0.3, 0.3}});
                s.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), {0.6, 0.2}, {0.5, 0.4}});
            });
            f.show();
            // Queued changes run first, because they may start a cross-fade; the wait then lets it
            // finish, or the picture would mix two panels. The second round handles what is still
            // queued at the end of the fade.
            const auto save = [&](const QString& name) {
                QApplication::processEvents();
                QTRY_VERIFY_WITH_TIMEOUT(!f.view->isCrossFading(), 2000);
                QApplication::processEvents();
                test::saveArtifact(f.view->grab().toImage(), QStringLiteral("Inspector"), name + suffix);
            };
            f.select(1);
            f.state().setCanvasMode(CanvasInteractionMode::drawRedaction);
            save(QStringLiteral("redaction-none-selected"));
            f.state().selectRedaction(mail.id);
            save(QStringLiteral("redaction-selected"));
            f.state().selectRedaction(masked.id);
            save(QStringLiteral("redaction-masked"));
            f.state().clearAnnotationSelection(true);
            f.state().selectTextNote(f.step(1).notes[0].id, false);
            // The note stays selected while its style changes under the open panel, so the three
            // pictures also show the panel following the document.
            for (TextNoteStyle style :
                 {TextNoteStyle::darkPill, TextNoteStyle::coralTag, TextNoteStyle::lightCard}) {
                f.prepare(1, [style](TutorialStep& s) { s.notes[0].style = style; });
                save(QStringLiteral("note-") + QString::number(int(style)));
            }
            f.state().clearAnnotationSelection(true);
            f.state().setCanvasMode(CanvasInteractionMode::drawArrow);
            save(QStringLiteral("arrows"));
            f.state().setCanvasMode(CanvasInteractionMode::select);
            f.state().insertTextOnlyStep();
            save(QStringLiteral("text-only"));
        }
}

}  // namespace
}  // namespace veltrana
