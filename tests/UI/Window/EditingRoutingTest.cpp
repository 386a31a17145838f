// Routing of undo, redo and "delete to line start" to a field being edited,
// ending an edit, and the typing helper's undo sessions over a real state.
#include "AppStateHarness.h"
#include "TestSupport.h"

#include "Platform/Application/FakeApplicationShell.h"
#include "UI/Common/EditingRouting.h"
#include "UI/Common/TypingSession.h"
#include "UI/Window/EditorWindowOpener.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;

// A window with one widget of each kind, active.
struct Fields {
    // Shows the window and leaves the focus on the button, so a test starts with no text field
    // being edited and must call focus() for the one it wants.
    Fields() {
        auto* layout = new QVBoxLayout(&window);
        line = new QLineEdit(&window);
        readOnly = new QLineEdit(QStringLiteral("fixed"), &window);
        readOnly->setReadOnly(true);
        multi = new QPlainTextEdit(&window);
        button = new QPushButton(QStringLiteral("b"), &window);
        button->setFocusPolicy(Qt::StrongFocus);
        spin = new QSpinBox(&window);
        combo = new QComboBox(&window);
        combo->setEditable(true);
        for (QWidget* w : std::initializer_list<QWidget*>{line, readOnly, multi, button, spin, combo})
            layout->addWidget(w);
        window.show();
        window.activateWindow();
        // Activation is asynchronous, and a widget has keyboard focus only in the active window,
        // so the hasFocus() check in focus() would fail without this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        focus(button);
    }
    // Runs pending events before checking. The spin box and the editable combo box pass this check
    // too, as they are the focus proxies of their inner line edits.
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(w->hasFocus());
    }
    // Owns the widgets below as their Qt parent; the raw pointers are valid as long as this window
    // is.
    QWidget window;
    QLineEdit* line;
    QLineEdit* readOnly;
    QPlainTextEdit* multi;
    QPushButton* button;
    QSpinBox* spin;
    QComboBox* combo;
};

// One expectation, `editable`, drives each case: whether a text view is found, whether the three
// actions are taken, and whether ending the edit removes the focus.
TEST(EditingRouting, FocusSituations) {
    struct Case {
        const char* what;
        std::function<QWidget*(Fields&)> field;  // null: no key window
        bool editable;
    };
    const Case cases[] = {
        {"no key window", nullptr, false},
        {"editable line", [](Fields& f) { return f.line; }, true},
        {"read-only line", [](Fields& f) { return f.readOnly; }, false},
        {"multi-line text", [](Fields& f) { return f.multi; }, true},
        {"button", [](Fields& f) { return f.button; }, false},
        {"spin box", [](Fields& f) { return f.spin; }, true},
        {"editable combo box", [](Fields& f) { return f.combo; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.field) {
            // Hides whatever top-level window is still shown, because the case needs
            // activeWindow() to be null. No Fields is built for it.
            for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
            EXPECT_FALSE(forwardEditingAction(EditingAction::undo));
            EXPECT_FALSE(forwardEditingAction(EditingAction::redo));
            EXPECT_FALSE(forwardEditingAction(EditingAction::deleteToBeginningOfLine));
            resignTextEditing();  // nothing to do, nothing breaks
            continue;
        }
        Fields f;
        QWidget* field = c.field(f);
        f.focus(field);
        EXPECT_EQ(focusedEditableTextView() != nullptr, c.editable);
        // The line and multi-line fields are empty here, so there is nothing to undo or delete,
        // yet true is expected: the result says that a field took the action, not that its text
        // changed.
        for (const EditingAction action :
             {EditingAction::undo, EditingAction::redo, EditingAction::deleteToBeginningOfLine})
            EXPECT_EQ(forwardEditingAction(action), c.editable) << static_cast<int>(action);
        resignTextEditing();
        EXPECT_EQ(field->hasFocus(), !c.editable) << "an edit ends; other focus stays";
    }
}

TEST(EditingRouting, ActionsReachTheFieldsOwnTyping) {
    Fields f;
    f.focus(f.line);
    QTest::keyClicks(f.line, QStringLiteral("hello world"));
    EXPECT_TRUE(forwardEditingAction(EditingAction::undo));
    // The whole typed run goes in one undo, and one redo brings it back.
    EXPECT_EQ(f.line->text(), "");
    EXPECT_TRUE(forwardEditingAction(EditingAction::redo));
    EXPECT_EQ(f.line->text(), "hello world");
    // Position 6 is just after the space, so the delete takes "hello " and leaves "world".
    f.line->setCursorPosition(6);
    EXPECT_TRUE(forwardEditingAction(EditingAction::deleteToBeginningOfLine));
    EXPECT_EQ(f.line->text(), "world");

    f.focus(f.multi);
    QTest::keyClicks(f.multi, QStringLiteral("one"));
    QTest::keyClick(f.multi, Qt::Key_Return);
    QTest::keyClicks(f.multi, QStringLiteral("two three"));
    // The caret is at the end of the second line. Only "two three" goes; the first line and the
    // line break stay, and a single undo restores all nine characters.
    EXPECT_TRUE(forwardEditingAction(EditingAction::deleteToBeginningOfLine));
    EXPECT_EQ(f.multi->toPlainText(), "one\n");
    EXPECT_TRUE(forwardEditingAction(EditingAction::undo));
    EXPECT_EQ(f.multi->toPlainText(), "one\ntwo three");

    // Ending the edit commits it: editingFinished has run when it returns.
    f.focus(f.line);
    QTest::keyClicks(f.line, QStringLiteral("!"));
    // Created after the typing and the earlier focus changes, so it counts only what
    // resignTextEditing() causes. No events are processed before the check, so the signal must
    // come synchronously.
    QSignalSpy finished(f.line, &QLineEdit::editingFinished);
    resignTextEditing();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(f.line->hasFocus());
}

TEST(EditingRouting, TheStateEndsTypingThroughTheWindowsHook) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    Fields f;
    // Constructed for its effect on the state: the test itself never calls resignTextEditing(), so
    // the edit has to end through what this sets up.
    new EditorWindowOpener(
        h.state(), [] {}, &f.window);
    f.focus(f.line);
    QTest::keyClicks(f.line, QStringLiteral("typed"));
    QSignalSpy finished(f.line, &QLineEdit::editingFinished);
    // Selecting another step ends the edit first.
    h.state().clearAnnotationSelection(true);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(f.line->hasFocus());
}

// ---- Typing sessions -------------------------------------------------------

struct TitleField {
    // Needs a loaded document with a selected step, since the last line of the constructor
    // dereferences the selection.
    TitleField(AppStateHarness& h, QLineEdit* field) : typing(new TypingSession(field)) {
        const auto bind = [&h](QUuid id) {
            // A target is a reader and a writer tied to one step's id, not to the current
            // selection, so it goes on addressing the same step after the selection moves.
            return TypingSession::Target{[&h, id]() -> std::optional<QString> {
                                             // Looks the step up by id at each read, so no
                                             // reference into the document is kept; a step that no
                                             // longer exists reads as nullopt.
                                             for (const auto& step : h.state().document().steps)
                                                 if (step.id == id) return step.title;
                                             return std::nullopt;
                                         },
                                         [&h, id](const QString& text, bool recordUndo) {
                                             // The session chooses `recordUndo` for each write;
                                             // that is how several letters can share one undo
                                             // entry.
                                             h.state().setStepTitle(id, recordUndo, /*isLiveEdit=*/false,
                                                                    text);
                                         }};
        };
        // A new target can arrive in the middle of typing. The session has to hold it back until
        // the typing ends.
        QObject::connect(&h.state(), &AppState::selectedStepIDChanged, typing, [&h, this, bind] {
            if (h.state().selectedStepID())
                typing->setTarget(bind(*h.state().selectedStepID()));
            else
                typing->setTarget(std::nullopt);
        });
        // Fires for document changes of any origin, undo included, so refresh() must cope with
        // being called while the user types.
        QObject::connect(&h.state(), &AppState::documentChanged, typing, &TypingSession::refresh);
        // The step already selected sends no change signal, so the first target is set by hand.
        typing->setTarget(bind(*h.state().selectedStepID()));
    }
    TypingSession* typing;
};

// Reads the document, not the field, and counts from zero: index 0 is "Step 1".
QString titleOf(AppStateHarness& h, int index) {
    return h.state().document().steps.at(index).title;
}

TEST(TypingSession, OneUndoEntryPerSession) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    Fields f;
    TitleField title(h, f.line);
    EXPECT_EQ(f.line->text(), "Step 1");

    f.focus(f.line);
    // Puts the caret at the end with nothing selected, so the letters are appended instead of
    // replacing text.
    f.line->end(false);
    QTest::keyClicks(f.line, QStringLiteral("abc"));
    EXPECT_EQ(titleOf(h, 0), "Step 1abc");
    EXPECT_EQ(h.state().undoHistory().undoCount(), 1) << "three letters, one entry";

    // A refresh while typing leaves the field alone.
    h.state().setDocumentTitle(QStringLiteral("other"));
    EXPECT_EQ(f.line->text(), "Step 1abc");

    // A second session is a second entry.
    f.focus(f.button);
    f.focus(f.line);
    QTest::keyClicks(f.line, QStringLiteral("d"));
    QTest::keyClicks(f.line, QStringLiteral("e"));
    EXPECT_EQ(titleOf(h, 0), "Step 1abcde");
    f.focus(f.button);
    QApplication::processEvents();

    // The history now holds "abc", the document title and "de". The first undo removes both
    // letters of "de", the third removes "abc".
    h.state().undo();
    EXPECT_EQ(titleOf(h, 0), "Step 1abc");
    h.state().undo();  // the document title
    h.state().undo();
    EXPECT_EQ(titleOf(h, 0), "Step 1");
    QApplication::processEvents();
    EXPECT_EQ(f.line->text(), "Step 1") << "the field follows undo once it is not being typed in";
}

TEST(TypingSession, TypingAfterTheSelectionMovedStillWritesTheFirstStep) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    Fields f;
    TitleField title(h, f.line);
    f.focus(f.line);
    f.line->end(false);
    QTest::keyClicks(f.line, QStringLiteral("x"));
    // Selection moves without ending the session (no resign hook installed).
    h.state().setSelectedStepID(h.state().document().steps.at(1).id);
    QTest::keyClicks(f.line, QStringLiteral("y"));
    EXPECT_EQ(titleOf(h, 0), "Step 1xy");
    EXPECT_EQ(titleOf(h, 1), "Step 2");
    // Once the session ends the field shows the newly selected step.
    f.focus(f.button);
    QApplication::processEvents();
    EXPECT_EQ(f.line->text(), "Step 2");
}

TEST(TypingSession, CodeChangesAndPreeditAreNotUserEdits) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(1));
    Fields f;
    TitleField title(h, f.line);
    // Taken as a baseline, so the checks below count only the entries added by this test.
    const auto entries = h.state().undoHistory().undoCount();
    // setText() emits textChanged but not textEdited, which is how a change by code can be told
    // from typing.
    f.line->setText(QStringLiteral("set by code"));
    EXPECT_EQ(titleOf(h, 0), "Step 1");

    // A pre-edit of the input method: a refresh does not overwrite it.
    f.focus(f.line);
    // Pre-edit text is shown in the field but is not part of text() until committed, so it must
    // add no undo entry.
    QInputMethodEvent preedit(QStringLiteral("zhong"), {});
    QApplication::sendEvent(f.line, &preedit);
    EXPECT_TRUE(title.typing->hasPreedit());
    title.typing->refresh();
    EXPECT_EQ(h.state().undoHistory().undoCount(), entries);
    // Carries an empty pre-edit and a commit string: it ends the composition and inserts the
    // character, which counts as one user edit and one undo entry.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(f.line, &commit);
    EXPECT_FALSE(title.typing->hasPreedit());
    EXPECT_TRUE(titleOf(h, 0).contains(QStringLiteral("中")));
    EXPECT_EQ(h.state().undoHistory().undoCount(), entries + 1);
}

}  // namespace
}  // namespace veltrana
