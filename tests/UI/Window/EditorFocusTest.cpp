// The editor window's keyboard focus over a real application state, its real
// views and its menus: a focused button that goes hands the focus to its
// panel, never to a title field (so a typed key changes no title and Ctrl+Z
// reaches the document's undo); no field has the focus when the window opens
// or a project has opened; keys typed while the loading overlay shows change
// nothing; the canvas's keys edit its selection only while the stage has the
// focus.
#include "AppStateHarness.h"
#include "DemoProject.h"
#include "ShownEditorWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/UpdaterController.h"
#include "UI/Common/EditingRouting.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/SegmentedControl.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Window/MainEditorView.h"
#include "UI/Window/ProjectLoadingOverlay.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::EditorWindow;

QStringList titlesOf(const TutorialDocument& document) {
    QStringList titles{document.title, document.subtitle};
    for (const TutorialStep& step : document.steps) titles << step.title << step.detail;
    return titles;
}

// Where the focus is now, for messages.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "nothing";
    return (QString::fromLatin1(focus->metaObject()->className()) + " '" + focus->objectName() + "'")
        .toStdString();
}

bool inInspector(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("StepInspectorView")) return true;
    return false;
}

TEST(EditorFocus, AButtonThatGoesLeavesTheFocusInItsPanelAndCtrlZUndoesTheDocument) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        const char* what;
        std::function<void(AppState&, const TutorialStep&)> open;
        QString button;
        std::function<std::size_t(const TutorialStep&)> count;
    };
    const auto arrows = [](const TutorialStep& s) { return s.arrows.size(); };
    const auto boxes = [](const TutorialStep& s) { return s.redactions.size(); };
    const Case cases[] = {
        {"the last arrow's row cross",
         [](AppState& s, const TutorialStep&) { s.setCanvasMode(CanvasInteractionMode::drawArrow); },
         QStringLiteral("删除 指引箭头 #1"), arrows},
        {"a box's row cross, the box tool active",
         [](AppState& s, const TutorialStep&) { s.setCanvasMode(CanvasInteractionMode::drawRedaction); },
         QString(), boxes},
        {"删除此打码框 of the selected box",
         [](AppState& s, const TutorialStep& step) {
             s.setCanvasMode(CanvasInteractionMode::drawRedaction);
             s.selectRedaction(step.redactions.front().id);
         },
         QStringLiteral("删除此打码框"), boxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppStateHarness h;
        h.state().loadDemoTutorial();
        EditorWindow w(h);
        AppState& state = h.state();
        // The demo's second step has an arrow and a box.
        const TutorialStep step = state.document().steps.at(1);
        ASSERT_EQ(arrows(step), 1u);
        ASSERT_EQ(boxes(step), 1u);
        state.setSelectedStepID(step.id);
        c.open(state, step);
        w.settle();
        QAbstractButton* button = nullptr;
        if (c.button.isEmpty()) {
            // The row's cross is named after the box's category.
            for (QAbstractButton* b : w.view->findChildren<QAbstractButton*>())
                if (b->isVisible() && inInspector(b) &&
                    b->accessibleName().startsWith(QStringLiteral("删除 ")))
                    button = b;
        } else {
            button = w.button(c.button);
        }
        ASSERT_NE(button, nullptr);
        const QStringList titles = titlesOf(state.document());

        EditorWindow::click(button);
        w.settle();
        ASSERT_EQ(c.count(state.document().steps.at(1)), 0u);
        EXPECT_EQ(focusedEditableTextView(), nullptr) << focusName();
        EXPECT_TRUE(inInspector(QApplication::focusWidget())) << focusName();
        // A control the user sees and hears of, not the panel's container.
        EXPECT_TRUE(isTabStop(QApplication::focusWidget())) << focusName();

        w.press(Qt::Key_X);
        w.press(Qt::Key_Y);
        EXPECT_EQ(titlesOf(state.document()), titles);
        w.press(Qt::ControlModifier | Qt::Key_Z);
        EXPECT_EQ(c.count(state.document().steps.at(1)), 1u) << "Ctrl+Z did not reach the document's undo";
        EXPECT_EQ(titlesOf(state.document()), titles);
    }
}

TEST(EditorFocus, NoFieldHasTheFocusWhenTheWindowOpensOrAProjectHasOpened) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    AppState& state = h.state();
    const test::DemoProject demo = test::loadDemoProject(h);
    EditorWindow w(h);
    EXPECT_EQ(focusedEditableTextView(), nullptr) << focusName();
    const QStringList titles = titlesOf(state.document());
    w.press(Qt::Key_X);
    EXPECT_EQ(titlesOf(state.document()), titles);

    // The same project opened again, through the loading overlay.
    state.openProject(demo.store.projectURL());
    ASSERT_TRUE(state.isLoadingProject());
    EXPECT_TRUE(w.view->loadingOverlay()->hasFocus());
    ASSERT_TRUE(test::waitUntil(
        [&] {
            h.advance(0.5);
            return !state.isLoadingProject() && !w.view->loadingOverlay()->isVisible();
        },
        10000));
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(focusedEditableTextView(), nullptr) << focusName();
    w.press(Qt::Key_X);
    EXPECT_EQ(titlesOf(state.document()), titles);

    // A field the user puts the focus in takes the typing, and Ctrl+Z there
    // undoes the typing, not the document.
    const QString title = state.document().title;
    QLineEdit* field = nullptr;
    for (QLineEdit* line : w.view->findChildren<QLineEdit*>())
        if (line->isVisible() && line->text() == title) field = line;
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    w.press(Qt::Key_End);
    w.press(Qt::Key_Q);
    EXPECT_EQ(field->text(), title + QLatin1Char('q'));
    w.press(Qt::ControlModifier | Qt::Key_Z);
    EXPECT_EQ(field->text(), title);
}

// Focus owners × canvas keys, with a box selected on the canvas: an arrow
// or Delete meant for a radio, the step list or a button never edits the box;
// on the stage it nudges or deletes it.
TEST(EditorFocus, CanvasKeysEditTheSelectionOnlyWhileTheStageHasTheFocus) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    h.state().loadDemoTutorial();
    EditorWindow w(h);
    AppState& state = h.state();
    const QUuid stepID = state.document().steps.at(1).id;
    const QUuid boxID = state.document().steps.at(1).redactions.at(0).id;
    const auto box = [&]() -> std::optional<NormalizedRect> {
        for (const RedactionRegion& region : state.document().steps.at(1).redactions)
            if (region.id == boxID) return region.rect;
        return std::nullopt;
    };
    const NormalizedRect start = *box();

    struct Owner {
        const char* name;
        std::function<QWidget*()> find;
        bool isStage;
    };
    const Owner owners[] = {
        {"inspector radio",
         [&]() -> QWidget* {
             for (SegmentedControl* picker : w.view->findChildren<SegmentedControl*>())
                 if (picker->isVisible() && inInspector(picker)) return picker->group()->checkedButton();
             return nullptr;
         },
         false},
        {"step list", [&]() -> QWidget* { return w.view->findChild<QAbstractItemView*>("stepList"); }, false},
        {"toolbar button", [&]() -> QWidget* { return w.view->findChild<QWidget*>("exportButton"); }, false},
        {"stage", [&]() -> QWidget* { return w.view->findChild<QWidget*>("StepCanvasStage"); }, true},
    };
    const struct {
        Qt::Key key;
        std::optional<NormalizedRect> onStage;  // the box after the key on the stage (none: deleted)
    } keys[] = {
        {Qt::Key_Left, NormalizedRect{start.x - 0.002, start.y, start.width, start.height}},
        {Qt::Key_Down, NormalizedRect{start.x, start.y + 0.002, start.width, start.height}},
        {Qt::Key_Delete, std::nullopt},
    };
    for (const Owner& owner : owners) {
        for (const auto& k : keys) {
            SCOPED_TRACE(::testing::Message() << owner.name << ", key " << k.key);
            state.setSelectedStepID(stepID);
            state.selectRedaction(boxID);
            w.settle();
            QWidget* target = owner.find();
            ASSERT_NE(target, nullptr);
            target->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), target);
            const auto undoBefore = state.undoHistory().undoCount();

            w.press(k.key);
            const std::optional<NormalizedRect> after = box();
            const std::optional<NormalizedRect> expected = owner.isStage ? k.onStage : start;
            ASSERT_EQ(after.has_value(), expected.has_value());
            if (after) {
                EXPECT_NEAR(after->x, expected->x, 1e-9);
                EXPECT_NEAR(after->y, expected->y, 1e-9);
            }
            // What the key did to the document (a radio's own choice, the stage's edit) is undone.
            while (state.undoHistory().undoCount() > undoBefore) state.undo();
            ASSERT_EQ(box(), start);
        }
    }
}

// In the window with its menus: Alt+Shift+↑ in the step list moves the step
// (the menu's Alt+↑ selects the step above instead), and one Ctrl+Z takes
// the move back.
TEST(EditorFocus, AltShiftUpInTheStepListMovesTheStepAndCtrlZTakesItBack) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    h.state().loadDemoTutorial();
    EditorWindow w(h);
    AppState& state = h.state();
    const auto order = [&] {
        std::vector<QUuid> ids;
        for (const TutorialStep& step : state.document().steps) ids.push_back(step.id);
        return ids;
    };
    const std::vector<QUuid> before = order();
    state.setSelectedStepID(before.at(1));
    auto* list = w.view->findChild<QAbstractItemView*>("stepList");
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::TabFocusReason);
    w.settle();

    w.press(Qt::AltModifier | Qt::ShiftModifier | Qt::Key_Up);
    EXPECT_EQ(order(), (std::vector<QUuid>{before.at(1), before.at(0), before.at(2)}));
    EXPECT_EQ(state.selectedStepID(), before.at(1));
    EXPECT_TRUE(list->hasFocus()) << focusName();
    w.press(Qt::ControlModifier | Qt::Key_Z);
    EXPECT_EQ(order(), before);
    // Alt+↑ alone is still the menu's previous step.
    w.press(Qt::AltModifier | Qt::Key_Up);
    EXPECT_EQ(order(), before);
    EXPECT_EQ(state.selectedStepID(), before.at(0));
}

TEST(ProjectLoadingOverlay, KeysTypedWhileItShowsChangeNothing) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    AppState& state = h.state();
    state.loadDemoTutorial();
    EditorWindow w(h);
    // One edit to undo, and the user's focus in the tutorial's title.
    const TutorialStep second = state.document().steps.at(1);
    state.updateStep(second.id, true, false, [](TutorialStep& s) { s.arrows.clear(); });
    QLineEdit* field = nullptr;
    for (QLineEdit* line : w.view->findChildren<QLineEdit*>())
        if (line->isVisible() && line->text() == state.document().title) field = line;
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    const TutorialDocument before = state.document();
    const std::optional<QUuid> selected = state.selectedStepID();

    state.setIsLoadingProject(true);
    ProjectLoadingOverlay* overlay = w.view->loadingOverlay();
    ASSERT_TRUE(overlay->isVisible());
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Y),
          QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab), QKeyCombination(Qt::Key_Backspace),
          QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Return),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Z),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        w.press(keys);
        EXPECT_TRUE(overlay->hasFocus()) << focusName() << " after key " << keys.toCombined();
    }
    EXPECT_EQ(titlesOf(state.document()), titlesOf(before));
    EXPECT_EQ(field->text(), before.title);
    EXPECT_EQ(state.document().steps.size(), before.steps.size());
    EXPECT_TRUE(state.document().steps.at(1).arrows.empty()) << "an undo ran under the overlay";
    EXPECT_EQ(state.selectedStepID(), selected);

    state.setIsLoadingProject(false);
    ASSERT_TRUE(test::waitUntil([&] { return !overlay->isVisible(); }, 2000));
    EXPECT_EQ(focusedEditableTextView(), nullptr) << focusName();
}

}  // namespace
}  // namespace veltrana
