// The step sidebar over a real application state: clicks, hover buttons,
// the context menu, the bottom bar, the title fields, scrolling to the
// selection, thumbnails and drag reordering.
#include "SidebarFixture.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "Models/DocumentStore.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Sidebar/StepReorderDropDelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::SidebarFixture;

QImage screenshot(QColor colour) {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A fixture with four image steps "Step 1" ... "Step 4" and an empty title
// on disk, nothing selected.
void loadFourSteps(SidebarFixture& f) {
    // The images and the saved manifest need a loaded document, so loading comes first.
    f.h.loadDocument(test::AppStateHarness::documentWithSteps(4));
    f.h.writeStepImages(screenshot(QColor(80, 120, 200)));
    f.state().setDocumentTitle(QString());
    ASSERT_TRUE(f.state().persistDocument());
    f.state().setSelectedStepID(std::nullopt);
    // Cleared last, so that nothing recorded by the setup above counts: the tests compare
    // undoCount() with absolute numbers such as 0 and 1.
    f.state().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
}

// Reads the manifest back through the harness, so a comparison with it covers what was saved and
// not just the document in memory.
std::vector<QString> manifestTitles(test::AppStateHarness& h) {
    std::vector<QString> out;
    for (const TutorialStep& step : h.reloadManifest().steps) out.push_back(step.title);
    return out;
}

using Titles = std::vector<QString>;
// The title a new text-only step starts with.
const QString kTextStep = QStringLiteral("补充说明 / 前置条件");

// Table-driven: each row acts on its own fixture, then the order, the undo count, the selection,
// the saved manifest and the card count are compared in one place below.
TEST(StepSidebar, CardActionsAsTheUserMeetsThem) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        const char* name;
        std::function<void(SidebarFixture&)> act;
        Titles titles;
        std::int64_t undoSteps;
        // nullopt means that the selection is not checked for this case, not that it must be
        // empty.
        std::optional<QString> selectedTitle;
    };
    // The hover has to come first, because the group's buttons show only for the card under the
    // pointer. A failed ASSERT leaves just this lambda; the checks in the loop still run for the
    // case.
    const auto hoverButton = [](SidebarFixture& f, int row, const char* name) {
        f.hover(row);
        auto* button = f.list().hoverGroup()->findChild<IconHitButtonBody*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    };
    // Builds the menu for the given card's id and triggers the action by object name without
    // opening the menu. The menu belongs to the caller, so the unique_ptr deletes it at the end of
    // the lambda.
    const auto menuAction = [](SidebarFixture& f, int row, const char* name) {
        std::unique_ptr<QMenu> menu(f.list().makeContextMenu(f.list().stepModel().idAt(row)));
        auto* action = menu->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
    };
    // Rows count from 0 and titles from 1, so clickCard(2) means "Step 3". The lambdas hold
    // hoverButton and menuAction by reference, so both must stay declared before the table and in
    // its scope.
    const std::vector<Case> cases = {
        {"click selects",
         [](SidebarFixture& f) { f.clickCard(2); },
         {"Step 1", "Step 2", "Step 3", "Step 4"},
         0,
         "Step 3"},
        {"hover up moves one place up",
         [&](SidebarFixture& f) { hoverButton(f, 2, "stepCardMoveUp"); },
         {"Step 1", "Step 3", "Step 2", "Step 4"},
         1,
         std::nullopt},
        {"hover down moves one place down",
         [&](SidebarFixture& f) { hoverButton(f, 0, "stepCardMoveDown"); },
         {"Step 2", "Step 1", "Step 3", "Step 4"},
         1,
         std::nullopt},
        {"hover duplicate copies below and selects the copy",
         [&](SidebarFixture& f) { hoverButton(f, 1, "stepCardDuplicate"); },
         {"Step 1", "Step 2", "Step 2 (副本)", "Step 3", "Step 4"},
         1,
         "Step 2 (副本)"},
        {"hover delete removes without asking",
         [&](SidebarFixture& f) { hoverButton(f, 3, "stepCardDelete"); },
         {"Step 1", "Step 2", "Step 3"},
         1,
         std::nullopt},
        {"menu: text note below an unselected card",
         [&](SidebarFixture& f) {
             // The selection sits on row 0 while the menu belongs to row 2. The note must land in
             // row 3, below the menu's card; following the selection would put it in row 1.
             f.state().setSelectedStepID(f.state().document().steps[0].id);
             menuAction(f, 2, "stepMenuInsertTextBelow");
         },
         {"Step 1", "Step 2", "Step 3", kTextStep, "Step 4"},
         1,
         kTextStep},
        {"menu: duplicate",
         [&](SidebarFixture& f) { menuAction(f, 0, "stepMenuDuplicate"); },
         {"Step 1", "Step 1 (副本)", "Step 2", "Step 3", "Step 4"},
         1,
         "Step 1 (副本)"},
        {"menu: delete",
         [&](SidebarFixture& f) { menuAction(f, 1, "stepMenuDelete"); },
         {"Step 1", "Step 3", "Step 4"},
         1,
         std::nullopt},
        {"menu: move up",
         [&](SidebarFixture& f) { menuAction(f, 2, "stepMenuMoveUp"); },
         {"Step 1", "Step 3", "Step 2", "Step 4"},
         1,
         std::nullopt},
        {"menu: move down",
         [&](SidebarFixture& f) { menuAction(f, 0, "stepMenuMoveDown"); },
         {"Step 2", "Step 1", "Step 3", "Step 4"},
         1,
         std::nullopt},
        {"Alt+Shift+Up in the list moves the selected step up",
         [](SidebarFixture& f) {
             // The click selects "Step 3" in row 2. The key takes it to row 1, and the expected
             // selection is still "Step 3", so the selection follows the step and not the row.
             f.clickCard(2);
             QTest::keyClick(&f.list(), Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
         },
         {"Step 1", "Step 3", "Step 2", "Step 4"},
         1,
         "Step 3"},
        {"Alt+Shift+Down at the last card moves nothing",
         [](SidebarFixture& f) {
             // Row 3 is the last of four, so there is no place below. The key must leave no undo
             // step either, since undoing it would change nothing.
             f.clickCard(3);
             QTest::keyClick(&f.list(), Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
         },
         {"Step 1", "Step 2", "Step 3", "Step 4"},
         0,
         "Step 4"},
        {"text step with nothing selected appends",
         [](SidebarFixture& f) {
             // loadFourSteps left nothing selected, so there is no card to insert below and the
             // new step goes to the end, row 4.
             QTest::mouseClick(f.sidebar->findChild<QWidget*>("sidebarInsertTextStep"), Qt::LeftButton);
         },
         {"Step 1", "Step 2", "Step 3", "Step 4", kTextStep},
         1,
         kTextStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps undo counts, selection and saved files from carrying
        // over to the next one.
        SidebarFixture f;
        loadFourSteps(f);
        f.show();
        c.act(f);
        EXPECT_EQ(f.titles(), c.titles);
        EXPECT_EQ(f.undoCount(), c.undoSteps);
        if (c.selectedTitle) {
            ASSERT_TRUE(f.state().selectedStepID().has_value());
            // The id is turned into an index first, because the same index is needed for the title
            // here and for the marked row below.
            const auto index = f.state().selectedStepIndex();
            ASSERT_TRUE(index.has_value());
            EXPECT_EQ(f.state().document().steps[*index].title, *c.selectedTitle);
            // The list marks that card (its current row only while it has the focus).
            const QModelIndexList marked = f.list().selectionModel()->selectedIndexes();
            // Exactly one: a row left marked from an earlier selection would fail here even if the
            // right card is marked too.
            ASSERT_EQ(marked.size(), 1);
            EXPECT_EQ(marked.front().row(), static_cast<int>(*index));
        }
        // What the user sees is on disk after the save's debounce.
        f.h.advance(2.0);
        // Compared with the same titles as the document above, so a change that reaches memory but
        // not the disk fails here.
        EXPECT_EQ(manifestTitles(f.h), c.titles);
        // The cards follow the document.
        EXPECT_EQ(f.list().stepModel().rowCount(), static_cast<int>(c.titles.size()));
    }
}

TEST(StepSidebar, KeyboardMovesAreOneUndoStepEachAndTheMenuOffersThemWhereTheyApply) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    // hasFocus() is true only in the active window, so the assertion after the click depends on
    // this.
    f.sidebar->activateWindow();
    f.clickCard(1);
    ASSERT_TRUE(f.list().hasFocus());
    // The step is followed by id, since its row changes with each key press.
    const QUuid moved = f.state().document().steps[1].id;
    // There is no click between the presses. Row 1 goes to 2 and then to 3 only if the selection
    // follows the step; otherwise the second press would move a different card.
    for (int i = 0; i < 2; ++i) QTest::keyClick(&f.list(), Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.titles(), (Titles{"Step 1", "Step 3", "Step 4", "Step 2"}));
    // The moved step stays selected and is the list's current card.
    EXPECT_EQ(f.state().selectedStepID(), moved);
    EXPECT_EQ(f.list().currentIndex().row(), 3);
    // Each undo takes back one place, row 3 to 2 and then 2 to 1. If the two presses shared one
    // undo step, the first undo would already restore the starting order.
    f.state().undo();
    EXPECT_EQ(f.titles(), (Titles{"Step 1", "Step 3", "Step 2", "Step 4"}));
    f.state().undo();
    EXPECT_EQ(f.titles(), (Titles{"Step 1", "Step 2", "Step 3", "Step 4"}));

    // The card menu names the keys and offers only the moves that apply.
    const struct {
        // The undos above restored the starting order, so these are the first, a middle and the
        // last of four cards.
        int row;
        bool up, down;
    } rows[] = {{0, false, true}, {1, true, true}, {3, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        std::unique_ptr<QMenu> menu(f.list().makeContextMenu(f.list().stepModel().idAt(r.row)));
        QAction* up = menu->findChild<QAction*>(QStringLiteral("stepMenuMoveUp"));
        QAction* down = menu->findChild<QAction*>(QStringLiteral("stepMenuMoveDown"));
        ASSERT_TRUE(up && down);
        // In the menu a move that does not apply stays present but disabled, whereas the hover
        // group hides its button.
        EXPECT_EQ(up->isEnabled(), r.up);
        EXPECT_EQ(down->isEnabled(), r.down);
        EXPECT_EQ(up->text(), QStringLiteral("上移此步骤"));
        EXPECT_EQ(down->shortcut(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down));
    }

    // The Menu key opens the current card's menu.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // The event carries no useful position, so the card has to come from the list's current row.
    // That is "Step 2", back in row 1 after the two undos, which is why moving up puts it first.
    QApplication::sendEvent(&f.list(), &key);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QAction* up = popup->findChild<QAction*>(QStringLiteral("stepMenuMoveUp"));
    ASSERT_NE(up, nullptr);
    up->trigger();
    EXPECT_EQ(f.titles(), (Titles{"Step 2", "Step 1", "Step 3", "Step 4"}));
    // Triggering the action from code does not close the popup. Left open, it would stay the
    // active popup widget for whatever runs next.
    popup->close();
}

TEST(StepSidebar, HoverGroupShowsTheButtonsThatApply) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        int steps;
        int row;
        bool up, down;
    };
    // First, middle and last of four cards, then a single card, which is first and last at once
    // and so offers neither move.
    for (const Case& c : {Case{4, 0, false, true}, Case{4, 1, true, true}, Case{4, 3, true, false},
                          Case{1, 0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.steps << " steps, row " << c.row);
        SidebarFixture f;
        f.h.loadDocument(test::AppStateHarness::documentWithSteps(c.steps));
        f.show();
        // Checked before the hover, so that the group becoming visible below can only come from
        // the pointer.
        EXPECT_FALSE(f.list().hoverGroup()->isVisible());
        f.hover(c.row);
        StepCardHoverGroup* group = f.list().hoverGroup();
        ASSERT_TRUE(group->isVisible());
        // The group must carry the id of the hovered card, because its buttons act on a step and
        // not on a place on screen.
        EXPECT_EQ(group->stepID(), f.state().document().steps[static_cast<std::size_t>(c.row)].id);
        EXPECT_EQ(group->moveUpButton()->isVisible(), c.up);
        EXPECT_EQ(group->moveDownButton()->isVisible(), c.down);
        EXPECT_TRUE(group->duplicateButton()->isVisible());
        EXPECT_TRUE(group->deleteButton()->isVisible());
        // Inside the card, at its top-right, and named for assistive tools.
        EXPECT_TRUE(f.card(c.row).contains(group->geometry()));
        EXPECT_EQ(group->deleteButton()->accessibleName(), QStringLiteral("删除步骤"));
        // The pointer leaving the list hides it.
        QEvent leave(QEvent::Leave);
        // Sent straight to the viewport, so the result does not depend on where the real pointer
        // is.
        QApplication::sendEvent(&f.viewport(), &leave);
        EXPECT_FALSE(group->isVisible());
    }
}

TEST(StepSidebar, CardClickEndsTextEditingBeforeSelecting) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    // The editor window's hook: it commits the field being typed into.
    std::vector<QString> order;
    // Stands in for the window's hook: it notes the call and takes the focus away, so that the
    // order of the two entries can be checked.
    f.h.shell().setResignTextEditingHook([&] {
        order.push_back(QStringLiteral("resign"));
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
    // The list is the context object, so the connection ends when either the state or the list is
    // destroyed.
    QObject::connect(&f.state(), &AppState::selectedStepIDChanged, &f.list(),
                     [&] { order.push_back(QStringLiteral("select")); });
    // Without an active window focusWidget() could be null, and the hook would have no field to
    // take the focus from.
    f.sidebar->activateWindow();
    f.sidebar->titleField()->setFocus();
    QTest::keyClicks(f.sidebar->titleField(), "Guide");
    f.clickCard(1);
    // Comparing the whole vector also proves that each happens once: a second resign or selection
    // would add an entry.
    EXPECT_EQ(order, (std::vector<QString>{"resign", "select"}));
    EXPECT_EQ(f.state().document().title, QStringLiteral("Guide"));
    EXPECT_EQ(f.state().selectedStepID(), f.state().document().steps[1].id);
    // A row chosen with the keyboard selects like a click.
    order.clear();
    // The click left row 1 current, so one Down key reaches row 2. The log was emptied above, so
    // it holds just this key's entries.
    f.list().setFocus();
    QTest::keyClick(&f.list(), Qt::Key_Down);
    EXPECT_EQ(f.state().selectedStepID(), f.state().document().steps[2].id);
    EXPECT_EQ(order, (std::vector<QString>{"resign", "select"}));
}

TEST(StepSidebar, TitleFieldWritesEveryKeystrokeWithoutUndo) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    // Created after the setup, so it counts only the changes made by typing.
    QSignalSpy changes(&f.state(), &AppState::documentChanged);
    f.sidebar->titleField()->setFocus();
    QTest::keyClicks(f.sidebar->titleField(), "Hello");
    // "Hello" has five letters and gives five changes: no key press is held back until the field
    // loses focus, and none is recorded for undo.
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(f.undoCount(), 0);
    QTest::keyClicks(f.sidebar->subtitleField(), "Sub");
    // One wait serves both fields; the save that follows has to contain the title and the
    // subtitle.
    f.h.advance(2.0);
    EXPECT_EQ(f.h.reloadManifest().title, QStringLiteral("Hello"));
    EXPECT_EQ(f.h.reloadManifest().subtitle, QStringLiteral("Sub"));
    // An edit elsewhere does not reset the field being typed into...
    f.sidebar->titleField()->setFocus();
    // The document now holds "From elsewhere" while the field keeps "Hello": text that was typed
    // into a focused field has priority over changes from the state.
    f.state().setDocumentTitle(QStringLiteral("From elsewhere"));
    EXPECT_EQ(f.sidebar->titleField()->text(), QStringLiteral("Hello"));
    // ...but does update a field nobody types into.
    f.state().setDocumentSubtitle(QStringLiteral("Other"));
    EXPECT_EQ(f.sidebar->subtitleField()->text(), QStringLiteral("Other"));
}

// The counterpart of the test above: focus alone must not block updates, only text typed into the
// field does.
TEST(StepSidebar, AFocusedFieldNothingWasTypedIntoFollowsTheDemo) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    f.show();
    f.sidebar->activateWindow();
    f.sidebar->titleField()->setFocus();
    // Without the focus the test would still pass but prove nothing, hence the fatal check.
    ASSERT_TRUE(f.sidebar->titleField()->hasFocus());
    f.state().loadDemoTutorial();
    EXPECT_EQ(f.sidebar->titleField()->text(), f.state().document().title);
    EXPECT_EQ(f.sidebar->subtitleField()->text(), f.state().document().subtitle);
}

TEST(StepSidebar, AnotherProjectOpenedWhileTypingShowsAndReceivesItsOwnTitle) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.state().setDocumentTitle(QStringLiteral("First"));
    // Lets "First" reach the disk before the state moves on to another project; it is read back
    // from there when the project is opened again.
    f.h.advance(2.0);
    // A copy, so that it still names the first project after the state has switched to the second
    // one.
    const DocumentStore first = *f.state().documentStore();
    f.state().newBlankTutorial();
    // The new tutorial's own title is removed, so that "Draft" typed below becomes the whole
    // title.
    f.state().setDocumentTitle(QString());
    f.h.advance(2.0);
    const DocumentStore second = *f.state().documentStore();
    // If both were the same project, the two manifest checks at the end could not tell where a key
    // press went.
    ASSERT_NE(first, second);
    f.show();
    f.sidebar->activateWindow();
    f.sidebar->titleField()->setFocus();
    QTest::keyClicks(f.sidebar->titleField(), "Draft");
    // "Draft" is saved before the switch, so the later check on the second project finds it on
    // disk.
    f.h.advance(2.0);

    f.state().openProject(first.projectURL());
    // Polls for the title, because the project need not be loaded by the time openProject returns.
    ASSERT_TRUE(test::waitUntil([&] { return f.state().document().title == QStringLiteral("First"); }));
    // The field has focus and typed text, which would shield it from an edit within the same
    // document, but another project's title has to replace that text.
    EXPECT_EQ(f.sidebar->titleField()->text(), QStringLiteral("First"));
    EXPECT_TRUE(f.sidebar->titleField()->hasFocus());
    // One more key in the still focused field. It must extend the new project's title to "First!"
    // and leave "Draft" in the old one.
    QTest::keyClicks(f.sidebar->titleField(), "!");
    f.h.advance(2.0);
    // Both manifests are read through their own stores, independent of which project is open now.
    EXPECT_EQ(first.loadManifest().title, QStringLiteral("First!"));
    EXPECT_EQ(second.loadManifest().title, QStringLiteral("Draft"));
}

TEST(StepSidebar, EmptyStateAndNewTutorial) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    EXPECT_FALSE(f.sidebar->isShowingEmptyState());
    auto* newButton = f.sidebar->findChild<QAbstractButton*>("sidebarNewTutorial");
    ASSERT_NE(newButton, nullptr);
    EXPECT_EQ(newButton->toolTip(), QStringLiteral("新建空白教程（Ctrl+N）"));
    QTest::mouseClick(newButton, Qt::LeftButton);
    EXPECT_TRUE(f.sidebar->isShowingEmptyState());
    EXPECT_TRUE(f.state().document().steps.empty());
    // Compared with the document and not with a literal, so the test does not fix the title a new
    // tutorial starts with.
    EXPECT_EQ(f.sidebar->titleField()->text(), f.state().document().title);
    // The first step replaces the hint with the cards.
    QTest::mouseClick(f.sidebar->findChild<QAbstractButton*>("sidebarInsertTextStep"), Qt::LeftButton);
    EXPECT_FALSE(f.sidebar->isShowingEmptyState());
    // One row shows that the text step was really added and the hint not merely hidden.
    EXPECT_EQ(f.list().stepModel().rowCount(), 1);
    // Neither button is ever disabled.
    EXPECT_TRUE(newButton->isEnabled());
}

TEST(StepSidebar, SelectionElsewhereScrollsItsCardIntoViewByTheLeastDistance) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f(600);
    // Far more cards than fit, so that steps 180 and 171 both lie outside the view when they are
    // selected.
    f.h.loadDocument(test::AppStateHarness::documentWithSteps(200));
    f.show();
    QScrollBar* bar = f.list().verticalScrollBar();
    // First show: nothing scrolls, though step 1 is selected.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(f.list().scrollTarget());

    f.state().setSelectedStepID(f.state().document().steps[179].id);
    QApplication::processEvents();
    // The target exists only while a scroll is under way, so a set value shows that this selection
    // started one.
    ASSERT_TRUE(f.list().scrollTarget().has_value());
    // Jumps to the end of the scroll, so the card's rectangle can be compared with exact pixels.
    f.list().finishAnimations();
    QRect card = f.card(179);
    const int height = f.viewport().height();
    // Fully visible, at the bottom edge (the least distance from above).
    EXPECT_GE(card.top(), 0);
    // QRect::bottom() is top + height - 1. In a viewport 600 pixels high, the last visible pixel
    // row is therefore 599, not 600.
    EXPECT_EQ(card.bottom(), height - 1);

    // Upwards: the card's top comes to the top edge.
    f.state().setSelectedStepID(f.state().document().steps[170].id);
    QApplication::processEvents();
    f.list().finishAnimations();
    // Read again, because card rectangles are relative to the viewport and change with each
    // scroll.
    card = f.card(170);
    EXPECT_EQ(card.top(), 0);

    // A visible card and a cleared selection scroll nothing.
    const int before = bar->value();
    // Row 171 is directly below row 170, which the step before brought to the top edge, so it is
    // already in view.
    f.state().setSelectedStepID(f.state().document().steps[171].id);
    QApplication::processEvents();
    EXPECT_FALSE(f.list().scrollTarget());
    f.state().setSelectedStepID(std::nullopt);
    QApplication::processEvents();
    EXPECT_FALSE(f.list().scrollTarget());
    EXPECT_EQ(bar->value(), before);

    // The animation eases there over 0.16 s.
    f.state().setSelectedStepID(f.state().document().steps[0].id);
    QApplication::processEvents();
    ASSERT_TRUE(f.list().scrollTarget().has_value());
    EXPECT_EQ(*f.list().scrollTarget(), 0);
    // This scroll is left to run by itself, unlike the ones above. The 2000 ms are only an upper
    // limit, far beyond the 0.16 s it should take.
    EXPECT_TRUE(test::waitUntil([&] { return bar->value() == 0; }, 2000));
}

TEST(StepSidebar, CardsEaseToTheirNewPlacesWhileClicksHitTheNewOnes) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    // Ids are kept because the move gives both cards new rows.
    const QUuid a = f.state().document().steps[0].id;
    const QUuid b = f.state().document().steps[1].id;
    // The rectangles are taken before the move; afterwards card() answers with the new places.
    const QRect before0 = f.card(0);
    const QRect before1 = f.card(1);
    f.state().moveStep(a, +1);
    // At once: the rows are in the new order and hit where they end up...
    EXPECT_EQ(f.list().stepModel().idAt(f.list().cardAt(before0.center())), b);
    EXPECT_EQ(f.list().stepModel().idAt(f.list().cardAt(f.card(1).center())), a);
    // ...while each card is drawn from where it was.
    EXPECT_TRUE(f.list().isOrderAnimating());
    // The offset is the old top minus the new one. With tops at 0 and 100, the first card's new
    // place is 100 and its offset -100, so it is still drawn at 0.
    EXPECT_EQ(f.card(1).top() + f.list().cardStartOffset(a), before0.top());
    EXPECT_EQ(f.card(0).top() + f.list().cardStartOffset(b), before1.top());
    // The spring settles within a few tenths of a second.
    EXPECT_TRUE(test::waitUntil([&] { return !f.list().isOrderAnimating(); }, 2000));
    // The offset has to end at exactly zero, or the card would stay drawn beside the place where
    // clicks hit it.
    EXPECT_DOUBLE_EQ(f.list().cardOffset(a), 0.0);
}

// ---- Drags --------------------------------------------------------------------

// Sends the events a drag over the list delivers, from inside the drag.
struct DragDriver {
    SidebarFixture& f;
    // Borrowed: it belongs to the QDrag, or to the test that builds its own, and must outlive the
    // driver's calls.
    QMimeData* mime = nullptr;
    // The answer to the latest enter or move. A drop returns its own answer and leaves this
    // unchanged.
    bool lastAccepted = false;

    void enter(int row) {
        QDragEnterEvent event(f.cardCentre(row), Qt::MoveAction, mime, Qt::LeftButton, {});
        // Sent to the viewport, where an item view receives its drag events, and handled before
        // sendEvent returns, so the answer can be read on the next line.
        QApplication::sendEvent(&f.viewport(), &event);
        lastAccepted = event.isAccepted();
    }
    // The centre is worked out at the time of the call, so `row` means the card's place after the
    // moves so far.
    void moveTo(int row) { moveToPoint(f.cardCentre(row)); }
    void moveToPoint(QPoint point) {
        QDragMoveEvent event(point, Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(&f.viewport(), &event);
        lastAccepted = event.isAccepted();
        // Only accepted moves must name MoveAction; for a refused one the action has no meaning
        // and is not checked.
        EXPECT_TRUE(!lastAccepted || event.dropAction() == Qt::MoveAction);
    }
    bool dropOn(int row) {
        QDropEvent event(QPointF(f.cardCentre(row)), Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(&f.viewport(), &event);
        return event.isAccepted();
    }
};

// Runs a drag of the card of `row` with `during` inside it.
void dragCard(SidebarFixture& f, int row, const std::function<void(DragDriver&)>& during) {
    // The executor takes the place of the drag's own event loop, so no real mouse is needed. It
    // refers to `during` and `f` by reference, so it may run only while dragCard does; start each
    // drag through this function.
    f.list().setDragExecutor([&](QDrag& drag) {
        DragDriver driver{f, drag.mimeData()};
        during(driver);
        // Reports the drag as ignored whether or not a drop was accepted inside it, so the list's
        // clean-up cannot rely on this result.
        return Qt::IgnoreAction;
    });
    f.list().startStepDrag(f.list().stepModel().idAt(row));
}

TEST(StepSidebar, DragsReorderLiveWithOneUndoStep) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        const char* name;
        int dragged;
        std::vector<int> over;  // cards entered, by their row at that moment
        Titles titles;
        std::int64_t undoSteps;
    };
    // In the second case D goes from row 3 to 2, 1 and 0: A B D C, then A D B C, then D A B C.
    // Three moves, yet one undo step.
    const std::vector<Case> cases = {
        // A over B, then over C (C is then in row 2), dropped there.
        {"A over B and C", 0, {1, 2}, {"Step 2", "Step 3", "Step 1", "Step 4"}, 1},
        {"D over C, B, A", 3, {2, 1, 0}, {"Step 4", "Step 1", "Step 2", "Step 3"}, 1},
        {"only its own card", 1, {1}, {"Step 1", "Step 2", "Step 3", "Step 4"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SidebarFixture f;
        loadFourSteps(f);
        f.show();
        // The id is taken before the drag, because the step's index changes with the live moves.
        const QUuid dragged = f.state().document().steps[static_cast<std::size_t>(c.dragged)].id;
        bool dropped = false;
        dragCard(f, c.dragged, [&](DragDriver& d) {
            // While dragging, the card is dimmed and the state names it.
            EXPECT_EQ(f.sidebar->draggingStepID(), dragged);
            // Still false, as nothing has moved. The first real move sets it, and later moves of
            // the same drag then add no further undo step.
            EXPECT_FALSE(f.sidebar->dragDidRecordUndo());
            EXPECT_DOUBLE_EQ(f.list().cardOpacity(dragged), 0.45);
            d.enter(c.dragged);
            EXPECT_TRUE(d.lastAccepted);
            for (int row : c.over) d.moveTo(row);
            // The dragged card is now under the pointer; the drop lands on it.
            dropped = d.dropOn(f.list().stepModel().rowOf(dragged));
            // The drop itself clears the state, before the executor returns.
            EXPECT_FALSE(f.sidebar->draggingStepID().has_value());
        });
        EXPECT_TRUE(dropped);
        EXPECT_EQ(f.titles(), c.titles);
        EXPECT_EQ(f.undoCount(), c.undoSteps);
        EXPECT_DOUBLE_EQ(f.list().cardOpacity(dragged), 1.0);
        f.h.advance(2.0);
        EXPECT_EQ(manifestTitles(f.h), c.titles);
        if (c.undoSteps > 0) {
            // A single undo has to bring back the starting order however many cards the drag
            // passed.
            f.state().undo();
            EXPECT_EQ(f.titles(), (Titles{"Step 1", "Step 2", "Step 3", "Step 4"}));
        }
    }
}

TEST(StepSidebar, DragEndingAnywhereClearsItsStateAndForeignDropsAreRefused) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f;
    loadFourSteps(f);
    f.show();
    const QUuid dragged = f.state().document().steps[1].id;
    QByteArray payload;
    QStringList formats;
    // Released outside the cards (or cancelled): exec returns without a drop.
    dragCard(f, 1, [&](DragDriver& d) {
        // Copied out here, because the mime data belongs to the drag and may not outlive it.
        payload = d.mime->data(QString::fromLatin1(kStepDragMimeType));
        formats = d.mime->formats();
        d.enter(1);
        // One real move and then no drop, so there is a recorded undo step for the end of the drag
        // to deal with.
        d.moveTo(2);
        EXPECT_TRUE(f.sidebar->dragDidRecordUndo());
    });
    EXPECT_FALSE(f.sidebar->draggingStepID().has_value());
    EXPECT_FALSE(f.sidebar->dragDidRecordUndo());
    EXPECT_DOUBLE_EQ(f.list().cardOpacity(dragged), 1.0);
    EXPECT_FALSE(f.list().isDragInProgress());
    // Ending without a drop does not take the live move back: the new order stays, with its one
    // undo step.
    EXPECT_EQ(f.undoCount(), 1);
    // The payload: the id's canonical upper-case text, and nothing as plain text.
    EXPECT_EQ(payload, dragged.toString(QUuid::WithoutBraces).toUpper().toUtf8());
    // A UUID without braces has 32 hex digits and 4 hyphens.
    EXPECT_EQ(payload.size(), 36);
    // With no plain-text format, dropping the card on a text field cannot insert the id there.
    EXPECT_EQ(formats, QStringList{QString::fromLatin1(kStepDragMimeType)});

    // A stale drag cannot move anything later: entering a card now does nothing.
    const Titles before = f.titles();
    QMimeData own;
    // The same bytes a real drag carries, so the refusal below comes from no drag being in
    // progress and not from a malformed payload.
    own.setData(QString::fromLatin1(kStepDragMimeType), payload);
    DragDriver late{f, &own};
    late.enter(0);
    EXPECT_FALSE(late.lastAccepted);
    late.moveTo(0);
    EXPECT_FALSE(late.dropOn(0));
    EXPECT_EQ(f.titles(), before);

    // Text from another application is refused.
    QMimeData text;
    // A real step's id, but offered as plain text: the format has to match, not just the content.
    text.setText(dragged.toString(QUuid::WithoutBraces).toUpper());
    DragDriver foreign{f, &text};
    foreign.enter(0);
    EXPECT_FALSE(foreign.lastAccepted);
    EXPECT_FALSE(foreign.dropOn(0));
    EXPECT_EQ(f.titles(), before);
    EXPECT_EQ(f.undoCount(), 1);
}

TEST(StepSidebar, DragNearTheEdgeScrollsTheList) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f(400);
    f.h.loadDocument(test::AppStateHarness::documentWithSteps(30));
    f.show();
    QScrollBar* bar = f.list().verticalScrollBar();
    dragCard(f, 0, [&](DragDriver& d) {
        d.enter(0);
        // Three pixels above the bottom edge. This is the only move sent, so the scrolling has to
        // continue by itself while waitUntil processes events.
        d.moveToPoint(QPoint(f.viewport().width() / 2, f.viewport().height() - 3));
        EXPECT_TRUE(test::waitUntil([&] { return bar->value() > 40; }, 3000));
    });
}

TEST(StepSidebar, ThumbnailsAreConvertedOnceAndTheSpinnerRunsOnlyForPlaceholders) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    SidebarFixture f(600);
    // No step images are written for this document, so the cards start with placeholders.
    f.h.loadDocument(test::AppStateHarness::documentWithSteps(40));
    f.h.openProjectFolder();
    f.show();
    StepRenderCache& cache = f.state().renderCache();
    // No thumbnails yet: placeholders on screen, the spinner turns.
    f.sidebar->repaint();
    EXPECT_TRUE(f.list().isSpinnerRunning());

    // Thumbnails for every step.
    for (const TutorialStep& step : f.state().document().steps)
        cache.storeThumbnail(screenshot(QColor(40, 160, 90)).scaled(480, 360), step);
    // Ends the fade-ins the new thumbnails started, so that the next painting shows the final
    // state.
    f.list().finishAnimations();
    f.sidebar->repaint();
    EXPECT_FALSE(f.list().isSpinnerRunning());
    const int converted = f.list().thumbnailConversions();
    EXPECT_GT(converted, 0);
    // All 40 steps have a thumbnail now, so a count this low shows that cards out of view were not
    // converted.
    EXPECT_LT(converted, 12);  // the visible cards only
    f.sidebar->repaint();
    f.sidebar->repaint();
    // Painting the same thumbnails again must reuse the converted images.
    EXPECT_EQ(f.list().thumbnailConversions(), converted);

    // A new image for a card far below: nothing converts until it shows.
    const TutorialStep far = f.state().document().steps[35];
    cache.storeThumbnail(screenshot(QColor(200, 60, 60)).scaled(480, 360), far);
    f.sidebar->repaint();
    EXPECT_EQ(f.list().thumbnailConversions(), converted);
    // A new image for a visible card converts once.
    const TutorialStep near = f.state().document().steps[0];
    cache.storeThumbnail(screenshot(QColor(200, 60, 60)).scaled(480, 360), near);
    f.sidebar->repaint();
    // Just one more: the visible card's new image. The one stored for step 36 is still waiting to
    // be shown.
    EXPECT_EQ(f.list().thumbnailConversions(), converted + 1);
    // A thumbnail arriving for a visible card that had none fades in.
    const TutorialStep fresh = f.state().document().steps[1];
    f.state().renderCache().forgetStep(fresh.id, false);
    // Painted once without the thumbnail, so that the next one arrives at a card that is showing a
    // placeholder.
    f.sidebar->repaint();
    cache.storeThumbnail(screenshot(QColor(90, 60, 200)).scaled(480, 360), fresh);
    // Read right after storing, before any events are processed, while the fade has not yet
    // finished.
    EXPECT_LT(f.list().thumbnailOpacity(fresh.id), 1.0);
    EXPECT_TRUE(test::waitUntil([&] { return f.list().thumbnailOpacity(fresh.id) == 1.0; }, 2000));
}

}  // namespace
}  // namespace veltrana
