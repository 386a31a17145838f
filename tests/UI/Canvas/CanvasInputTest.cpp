// The canvas's keys, pinch and Ctrl+wheel zoom and cursor, in a window with a
// sentinel beside the canvas that records every event that passed on. The
// keys act only while the stage has the focus (or nothing has it): a
// focused sentinel keeps them.
#include "CanvasWindow.h"
#include "TestSupport.h"

#include "App/AppState.h"
#include "UI/Canvas/CanvasInput.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Canvas/StepCaptionBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace veltrana {
namespace {

using test::CanvasWindow;

// The selected step gets a note, a manual box and a fitted contour.
struct Annotated {
    // The ids are made before the step is edited, so the update and the later checks name the same
    // annotations.
    QUuid note = QUuid::createUuid();
    QUuid box = QUuid::createUuid();
};

// Writes all annotations in a single updateStep call and returns the ids for selecting them. The
// box starts at (0.5, 0.5) and the note at (0.3, 0.3), the values the nudge checks count from.
// Click point and contour lie on the painted Continue button. Nothing is selected here; each test
// does that itself.
Annotated annotate(CanvasWindow& w) {
    Annotated ids;
    w.h.state().updateStep(w.selected().id, false, false, [&](TutorialStep& step) {
        TextNoteAnnotation note;
        note.id = ids.note;
        note.position = {0.3, 0.3};
        note.text = QStringLiteral("Click here");
        step.notes.push_back(note);
        RedactionRegion region;
        region.id = ids.box;
        region.rect = {0.5, 0.5, 0.1, 0.05};
        step.redactions.push_back(region);
        step.clickPoint = NormalizedPoint{0.84, 0.83};
        step.annotation.detectedElementRect = NormalizedRect{0.78, 0.8, 0.14, 0.06};
    });
    return ids;
}

// Reads the document anew at each call, so a check made after a key sees the edited step.
const TutorialStep& step0(CanvasWindow& w) {
    return w.h.state().document().steps[0];
}

// A key pressed and released at the focus widget, as the keyboard would.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focus widget the key goes to the active window, which is how the rows with
    // FocusOn::nothing reach the canvas.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Where the keyboard focus is when the key comes.
enum class FocusOn { stage, sentinel, nothing };

// Records the key presses that reach a widget (those the canvas let pass).
struct KeyRecorder final : QObject {
    // Qt runs the filter installed last first, so an empty list means the press was stopped before
    // it came to the widget at all.
    std::vector<int> keys;
    bool eventFilter(QObject*, QEvent* event) override {
        // Only real presses count: a ShortcutOverride is a key event too, but it merely asks who
        // wants the key. Returning false lets the event go on to the widget.
        if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

// One row: setup picks the selection or state, then the focus is placed, the key is pressed, and
// both the passing on and the effect are compared.
struct KeyCase {
    const char* name;
    std::function<void(CanvasWindow&, const Annotated&)> setup;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool passes;  // reaches the focus widget (or the window when nothing has the focus)
    // May be null when the row only has to show whether the key passed.
    std::function<void(CanvasWindow&, const Annotated&)> check;
    FocusOn focus = FocusOn::stage;
};

// Keys should act only with something to act on, no modifier that belongs to shortcuts, no
// blocking state, and the focus on the stage or nowhere. Rows where the key passes also check that
// the step is unchanged, since a key could both act and pass.
TEST(CanvasKeys, ActOnTheCanvasSelectionOrPassOn) {
    const auto noteSelected = [](CanvasWindow& w, const Annotated& a) {
        w.h.state().selectTextNote(a.note, false);
    };
    const auto boxSelected = [](CanvasWindow& w, const Annotated& a) { w.h.state().selectRedaction(a.box); };
    const auto nothing = [](CanvasWindow&, const Annotated&) {};
    // Nudges are in normalized units: a plain arrow moves 0.002 (x from 0.5 to 0.502, the note's y
    // from 0.3 to 0.298) and Shift makes it 0.01.
    const KeyCase cases[] = {
        {"Backspace deletes the selected note", noteSelected, Qt::Key_Backspace, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) {
             // The box has to survive, which shows that only the selected annotation was deleted.
             EXPECT_TRUE(step0(w).notes.empty());
             EXPECT_EQ(step0(w).redactions.size(), 1U);
         }},
        {"Delete removes the selected box", boxSelected, Qt::Key_Delete, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) {
             EXPECT_TRUE(step0(w).redactions.empty());
             EXPECT_EQ(step0(w).notes.size(), 1U);
         }},
        {"Delete cancels the selected contour",
         [](CanvasWindow& w, const Annotated&) { w.h.state().selectContour(); }, Qt::Key_Delete,
         Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) {
             // Deleting the contour has to drop its selection as well, or the state would point at
             // a rectangle that is gone.
             EXPECT_FALSE(step0(w).annotation.detectedElementRect);
             EXPECT_FALSE(w.h.state().isContourSelected());
         }},
        {"Delete with nothing selected", nothing, Qt::Key_Delete, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) {
             EXPECT_EQ(step0(w).notes.size(), 1U);
             EXPECT_EQ(step0(w).redactions.size(), 1U);
         }},
        {"Escape leaves the arrow tool",
         [](CanvasWindow& w, const Annotated&) {
             w.h.state().setCanvasMode(CanvasInteractionMode::drawArrow);
         },
         Qt::Key_Escape, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) {
             EXPECT_EQ(w.h.state().canvasMode(), CanvasInteractionMode::select);
         }},
        {"Escape in select with nothing selected", nothing, Qt::Key_Escape, Qt::NoModifier, true, nullptr},
        {"Escape clears a box selection", boxSelected, Qt::Key_Escape, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) { EXPECT_FALSE(w.h.state().selectedRedactionID()); }},
        {"Right nudges by 0.002", boxSelected, Qt::Key_Right, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.502, 1e-9); }},
        {"Shift+Right nudges by 0.01", boxSelected, Qt::Key_Right, Qt::ShiftModifier, false,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.51, 1e-9); }},
        {"Up moves the note up", noteSelected, Qt::Key_Up, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).notes[0].position.y, 0.298, 1e-9); }},
        {"an arrow with nothing selected", nothing, Qt::Key_Left, Qt::NoModifier, true, nullptr},
        {"Ctrl+Backspace passes", noteSelected, Qt::Key_Backspace, Qt::ControlModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_EQ(step0(w).notes.size(), 1U); }},
        {"Meta+Left passes", boxSelected, Qt::Key_Left, Qt::MetaModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.5, 1e-9); }},
        {"a project load",
         [](CanvasWindow& w, const Annotated& a) {
             w.h.state().selectRedaction(a.box);
             w.h.state().setIsLoadingProject(true);
         },
         Qt::Key_Delete, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) {
             EXPECT_EQ(step0(w).redactions.size(), 1U);
             // The flag is put back while the window still exists, so it is torn down in its
             // ordinary state.
             w.h.state().setIsLoadingProject(false);
         }},
        {"the tour prompt",
         [](CanvasWindow& w, const Annotated& a) {
             w.h.state().selectRedaction(a.box);
             w.h.state().setTourStage(InteractiveTourStage::prompt());
         },
         Qt::Key_Right, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) {
             EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.5, 1e-9);
             w.h.state().setTourStage(InteractiveTourStage::inactive());
         }},
        // Another focused control gets its own keys, whatever is selected.
        {"a focused control keeps Delete", noteSelected, Qt::Key_Delete, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_EQ(step0(w).notes.size(), 1U); }, FocusOn::sentinel},
        {"a focused control keeps Backspace", boxSelected, Qt::Key_Backspace, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_EQ(step0(w).redactions.size(), 1U); },
         FocusOn::sentinel},
        {"a focused control keeps the arrows", noteSelected, Qt::Key_Down, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).notes[0].position.y, 0.3, 1e-9); },
         FocusOn::sentinel},
        {"a focused control keeps Escape", boxSelected, Qt::Key_Escape, Qt::NoModifier, true,
         [](CanvasWindow& w, const Annotated&) { EXPECT_TRUE(w.h.state().selectedRedactionID()); },
         FocusOn::sentinel},
        {"with no focus the window's arrow nudges", boxSelected, Qt::Key_Left, Qt::NoModifier, false,
         [](CanvasWindow& w, const Annotated&) { EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.498, 1e-9); },
         FocusOn::nothing},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each row keeps selections, modes and edits from leaking into the next
        // one.
        CanvasWindow w;
        ASSERT_TRUE(w.waitForImage());
        const Annotated ids = annotate(w);
        c.setup(w, ids);
        // The window is the default target because pressKey falls back to the active window when
        // nothing has the focus.
        QWidget* target = w.window.get();
        if (c.focus == FocusOn::stage) target = w.view->stage();
        if (c.focus == FocusOn::sentinel) target = w.sentinel;
        if (c.focus == FocusOn::nothing) {
            if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        } else {
            target->setFocus();
        }
        // Checked before the press: with the focus elsewhere the key would go to another widget,
        // and a row could succeed or fail for the wrong reason.
        ASSERT_EQ(QApplication::focusWidget(), c.focus == FocusOn::nothing ? nullptr : target);
        KeyRecorder reached;
        target->installEventFilter(&reached);
        pressKey(c.key, c.modifiers);
        target->removeEventFilter(&reached);
        // QTest also presses the modifier keys themselves, such as Ctrl ahead of Backspace, so the
        // list is searched for the row's own key and not merely tested for being empty.
        const bool passed = std::find(reached.keys.begin(), reached.keys.end(), c.key) != reached.keys.end();
        EXPECT_EQ(passed, c.passes);
        if (c.check) c.check(w, ids);
    }
}

// The same key and selection are tried before and after the click, so the change of focus is what
// makes the difference.
TEST(CanvasKeys, AClickOnTheStageGivesItTheFocusAndTheKeys) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    ASSERT_TRUE(w.sentinel->hasFocus());
    pressKey(Qt::Key_Right);
    EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.5, 1e-9);
    // A click on the image where nothing lies: the stage has the focus.
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, {}, w.stagePoint(0.1, 0.9));
    EXPECT_TRUE(w.view->stage()->hasFocus());
    // Selected again so that the nudge does not depend on what the click did to the selection.
    w.h.state().selectRedaction(ids.box);
    pressKey(Qt::Key_Right);
    EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.502, 1e-9);
}

// One press and three repeats move the box four times: 0.5 + 4 × 0.002 = 0.508. All four moves
// have to share one undo entry, so a held key is undone at once.
TEST(CanvasKeys, AutoRepeatNudgesAgainInOneUndoStep) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    w.view->stage()->setFocus();
    // Counted after the annotations are in place, so that their own undo entries stay out of the
    // comparison.
    const auto undoBefore = w.h.state().undoHistory().undoCount();
    KeyRecorder reached;
    w.view->stage()->installEventFilter(&reached);
    pressKey(Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        // Built by hand because keyClick cannot mark a press as auto-repeat; the last argument
        // does that.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.view->stage(), &repeat);
    }
    EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.508, 1e-9);
    EXPECT_TRUE(reached.keys.empty());
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undoBefore + 1);
}

// The canvas has to tell a plain arrow, which nudges, from Alt with an arrow, which belongs to a
// menu command, although a box is selected in both cases.
TEST(CanvasKeys, AltUpStillReachesTheMenuCommand) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    w.view->stage()->setFocus();
    int fired = 0;
    auto* previous = new QAction(w.window.get());
    previous->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    QObject::connect(previous, &QAction::triggered, [&] { ++fired; });
    // A shortcut works only once its action is attached to a widget; being the action's parent is
    // not enough.
    w.window->addAction(previous);
    // A plain Delete bound elsewhere yields while the canvas takes the key.
    int deletes = 0;
    auto* deleteStep = new QAction(w.window.get());
    deleteStep->setShortcut(QKeySequence(Qt::Key_Delete));
    QObject::connect(deleteStep, &QAction::triggered, [&] { ++deletes; });
    w.window->addAction(deleteStep);

    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(step0(w).redactions[0].rect.y, 0.5, 1e-9);
    pressKey(Qt::Key_Delete);
    // Qt tries a matching shortcut before it delivers the press, so the count stays 0 only if the
    // canvas claims the key ahead of that.
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(step0(w).redactions.empty());
    // With nothing selected the shortcut has it.
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(deletes, 1);
}

// A selected box must not draw keys away from a text field in the canvas view itself.
TEST(CanvasKeys, TypingInTheCaptionTitleKeepsItsKeys) {
    CanvasWindow w;
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    QLineEdit* title = w.view->captionBar()->titleField();
    title->setFocus();
    // Puts the cursor at the end with no text selected, so Backspace takes just the last
    // character.
    title->end(false);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(title->text(), QStringLiteral("Step "));
    EXPECT_EQ(step0(w).redactions.size(), 1U);
    pressKey(Qt::Key_Left);
    EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.5, 1e-9);
    // Backspace left five characters with the cursor at 5, and Left moved it to 4. The field acted
    // on both keys while the box stayed where it was.
    EXPECT_EQ(title->cursorPosition(), 4);
}

TEST(CanvasKeys, AnOpenModalDialogGetsTheKeys) {
    CanvasWindow w;
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    QDialog dialog(w.window.get());
    auto* inside = new test::Sentinel(&dialog);
    dialog.setWindowModality(Qt::WindowModal);
    // Unlike exec(), open() returns at once, so the test can go on while the dialog blocks its
    // parent window.
    dialog.open();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    // QApplication::focusWidget() reports a widget in the active window, so the dialog must be
    // active before pressKey can find the inner sentinel.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    inside->setFocus();
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(inside->keys.size(), 1U);
    EXPECT_EQ(step0(w).redactions.size(), 1U);
    dialog.close();
}

// ---- Zoom

void sendPinch(QWidget* target, QPoint local, double value) {
    const QPointF global = target->mapToGlobal(QPointF(local));
    // The value is the change in scale, not the scale itself: 0.5 at zoom 1 is expected to give
    // 1.5.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              QPointF(local), QPointF(local), global, value, QPointF());
    // Delivered synchronously, so the caller can read the new zoom on its next line.
    QApplication::sendEvent(target, &pinch);
}

// angleY is in eighths of a degree, 120 for one notch of a common wheel; a negative value scrolls
// down or zooms out.
bool sendWheel(QWidget* target, QPoint local, int angleY, Qt::KeyboardModifiers modifiers) {
    const QPointF global = target->mapToGlobal(QPointF(local));
    QWheelEvent wheel(QPointF(local), global, QPoint(), QPoint(0, angleY), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

// The normalized image point under a viewport point.
QPointF imagePointAt(StepCanvasView& view, QPointF viewportPoint) {
    // Takes the stage's place within the viewport and inverts it. With a frame at (80, 100) of 640
    // × 400, the viewport point (400, 300) gives (0.5, 0.5). The stage must be laid out, as the
    // frame's size is the divisor.
    const QRectF frame = view.zoomAnchor.stageFrame;
    return {(viewportPoint.x() - frame.left()) / frame.width(),
            (viewportPoint.y() - frame.top()) / frame.height()};
}

TEST(CanvasZoom, PinchAndCtrlWheelTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double startZoom;
        bool overSidebar;
        bool wheel;  // Ctrl+wheel of `value` × 1200, else a pinch of `value`
        double value;
        double expectedZoom;
        // Refers to wheel events alone, so the pinch over the sidebar has false here although it
        // passes too.
        bool sentinelSees;
    };
    // The expected zoom is start × (1 + value), held between 0.5 and 4: 1.5 × 0.9 = 1.35, and 3.8
    // × 1.3 = 4.94 becomes 4. A change as small as 0.0001 and a value that is not a number leave
    // the zoom as it was.
    const Case cases[] = {
        {"pinch over the sidebar passes", 1.0, true, false, 0.5, 1.0, false},
        {"Ctrl+wheel over the sidebar passes", 1.0, true, true, 0.1, 1.0, true},
        {"pinch in", 1.0, false, false, 0.5, 1.5, false},
        {"Ctrl+wheel one notch", 1.0, false, true, 0.1, 1.1, false},
        {"Ctrl+wheel back", 1.5, false, true, -0.1, 1.35, false},
        {"beyond 4", 4.0, false, false, 0.3, 4.0, false},
        {"clamped to 4", 3.8, false, false, 0.3, 4.0, false},
        {"below 0.5", 0.5, false, true, -0.2, 0.5, false},
        {"tiny", 1.0, false, false, 0.0001, 1.0, false},
        {"not a number", 1.0, false, false, nan, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasWindow w;
        ASSERT_TRUE(w.waitForImage());
        w.h.state().setCanvasZoomScale(c.startZoom);
        QWidget* target = c.overSidebar ? static_cast<QWidget*>(w.sentinel) : w.view->stage();
        const QPoint at = c.overSidebar ? QPoint(40, 40) : w.stagePoint(0.5, 0.5);
        int notified = 0;
        // Connected after the start zoom is set, so only a change made by the gesture is counted.
        QObject::connect(&w.h.state(), &AppState::canvasZoomScaleChanged, [&] { ++notified; });
        if (c.wheel) {
            // 0.1 becomes 120, one notch. Rounding keeps a product just under a whole number from
            // losing a unit.
            sendWheel(target, at, static_cast<int>(std::lround(c.value * 1200)), Qt::ControlModifier);
        } else {
            sendPinch(target, at, c.value);
        }
        EXPECT_NEAR(w.h.state().canvasZoomScale(), c.expectedZoom, 1e-9);
        // A gesture that ends at the old zoom, as at the limit of 4, must not notify.
        EXPECT_EQ(notified, c.expectedZoom != c.startZoom ? 1 : 0);
        EXPECT_EQ(w.sentinel->wheels > 0, c.sentinelSees);
    }
}

TEST(CanvasZoom, PinchAndWheelKeepThePointUnderThePointerThenButtonsAnchorAtTheCentre) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    StepCanvasStage* stage = w.view->stage();
    QWidget* viewport = w.view->viewport();
    for (const bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "Ctrl+wheel" : "pinch");
        w.h.state().setCanvasZoomScale(wheel ? 1.5 : 1.0);
        // Lets the layout catch up with the new zoom, so that the stage point and the frame read
        // next belong together.
        QApplication::processEvents();
        const QPoint local = w.stagePoint(0.3, 0.7);
        // The stage moves and grows with the zoom, so the pointer is kept in viewport coordinates,
        // which stay put.
        const QPointF pointer = QPointF(stage->mapTo(viewport, local));
        const QPointF before = imagePointAt(*w.view, pointer);
        if (wheel) {
            sendWheel(stage, local, 240, Qt::ControlModifier);
        } else {
            sendPinch(stage, local, 0.6);
        }
        ASSERT_GT(w.h.state().canvasZoomScale(), wheel ? 1.5 : 1.0);
        // Read with no event processing in between, so the frame has to be up to date as soon as
        // the gesture has been handled.
        const QPointF after = imagePointAt(*w.view, pointer);
        const QSizeF size = stage->content().stageSize;
        // Multiplying by the stage size turns the normalized drift into points. One point is
        // allowed, as scroll bars hold whole numbers.
        EXPECT_LE(std::abs(after.x() - before.x()) * size.width(), 1.0);
        EXPECT_LE(std::abs(after.y() - before.y()) * size.height(), 1.0);
        // The next button zoom keeps the viewport's centre in place.
        const QPointF centre(viewport->width() / 2.0, viewport->height() / 2.0);
        const QPointF centreBefore = imagePointAt(*w.view, centre);
        // Follows a pointer zoom on purpose: a pointer anchor left over from it would shift the
        // centre here.
        w.h.state().zoomInCanvas();
        const QPointF centreAfter = imagePointAt(*w.view, centre);
        const QSizeF bigger = stage->content().stageSize;
        EXPECT_LE(std::abs(centreAfter.x() - centreBefore.x()) * bigger.width(), 1.0);
        EXPECT_LE(std::abs(centreAfter.y() - centreBefore.y()) * bigger.height(), 1.0);
    }
}

TEST(CanvasZoom, PlainWheelScrollsAndAModalStatePassesThePinch) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    // At three times the fitted size the stage is taller than the viewport, which gives the scroll
    // bar a range to move in.
    w.h.state().setCanvasZoomScale(3.0);
    QApplication::processEvents();
    QScrollBar* bar = w.view->scrollArea()->verticalScrollBar();
    bar->setValue(0);
    // (A wheel sent from code does not propagate: it goes where the stage's would end.)
    sendWheel(w.view->scrollArea()->viewport(), QPoint(300, 300), -120, Qt::NoModifier);
    EXPECT_GT(bar->value(), 0);
    EXPECT_DOUBLE_EQ(w.h.state().canvasZoomScale(), 3.0);
    // With the export sheet up, the same pinch that would zoom to 3.6 must change nothing.
    w.h.state().setShowExportSheet(true);
    sendPinch(w.view->stage(), w.stagePoint(0.2, 0.2), 0.2);
    EXPECT_DOUBLE_EQ(w.h.state().canvasZoomScale(), 3.0);
}

// ---- Cursor

TEST(CanvasCursor, FollowsTheToolWhileThePointerRestsOnTheImage) {
    // Away from the image even a drawing tool keeps the arrow.
    EXPECT_EQ(canvas::cursorShape(false, CanvasInteractionMode::drawArrow), Qt::ArrowCursor);
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    StepCanvasStage* stage = w.view->stage();
    QTest::mouseMove(stage, w.stagePoint(0.4, 0.4));
    // The tool's cursor depends on this flag, so the table has to wait until the move has been
    // noticed.
    ASSERT_TRUE(test::waitUntil([&] { return w.view->isHoveringImage; }, 2000));
    const std::pair<CanvasInteractionMode, Qt::CursorShape> table[] = {
        {CanvasInteractionMode::setHighlight, Qt::PointingHandCursor},
        {CanvasInteractionMode::drawRedaction, Qt::CrossCursor},
        {CanvasInteractionMode::drawArrow, Qt::CrossCursor},
        {CanvasInteractionMode::select, Qt::ArrowCursor},
        {CanvasInteractionMode::addTextNote, Qt::IBeamCursor},
    };
    for (const auto& [mode, shape] : table) {
        // The pointer does not move between modes, so the cursor must change with the tool and not
        // wait for the next mouse move.
        w.view->selectTool(mode);
        EXPECT_EQ(stage->cursor().shape(), shape) << static_cast<int>(mode);
    }
    // The shape belongs to the stage alone; an override cursor would show over the whole
    // application.
    EXPECT_FALSE(QApplication::overrideCursor());
    // Leaving the image gives the arrow back.
    QTest::mouseMove(w.sentinel, QPoint(20, 20));
    ASSERT_TRUE(test::waitUntil([&] { return !w.view->isHoveringImage; }, 2000));
    // The last tool in the table was the text note with its I-beam, so an arrow here can only come
    // from leaving the image.
    EXPECT_EQ(stage->cursor().shape(), Qt::ArrowCursor);
}

// The monitor has to come and go with the view's visibility, and hiding and showing again must
// leave a single one at work.
TEST(CanvasMonitor, InstalledWhileShownOnly) {
    CanvasWindow w;
    EXPECT_NE(w.view->eventMonitor, nullptr);
    w.view->hide();
    EXPECT_EQ(w.view->eventMonitor, nullptr);
    w.view->show();
    // A second show without a hide in between must not add another monitor; two of them would
    // nudge the box to 0.504 instead of 0.502.
    w.view->show();
    EXPECT_NE(w.view->eventMonitor, nullptr);
    ASSERT_TRUE(w.waitForImage());
    const Annotated ids = annotate(w);
    w.h.state().selectRedaction(ids.box);
    w.view->stage()->setFocus();
    pressKey(Qt::Key_Right);
    // Acted on once, not once per monitor or per parent it passed.
    EXPECT_NEAR(step0(w).redactions[0].rect.x, 0.502, 1e-9);
}

}  // namespace
}  // namespace veltrana
