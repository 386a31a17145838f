#pragma once

// Keeps a window's keyboard focus where the user put it.
//
// Qt hands the focus of a widget that is hidden or disabled to the next
// widget of the window's focus chain, and a window activated without a
// focus widget (or with a hidden one) gives it to the first widget of that
// chain: often a text field, which selects its text, so the next key
// replaces it. Views mark the places the focus may fall back to:
//
//   markFocusHome(inspector, FocusHome::panel);     // for widgets inside it
//   markFocusHome(stage, FocusHome::stage);         // for any widget of the window
//   markFocusHome(stepList, FocusHome::stepList);   // when no stage shows
//
// and the window lets a FocusKeeper take those hand-ons over:
//
//   bool MainEditorView::focusNextPrevChild(bool next) {
//       return keeper_->takeOverHandOn() || QMainWindow::focusNextPrevChild(next);
//   }
//
// The focus of a widget that goes moves to a control of the nearest showing
// panel home around it (the next Tab stop after it there, else the first),
// else of the stage, else of the step list, else to the first control of
// the window's focus chain (the window itself only when it has none). It
// lands only on a showing, named Tab stop, never on a container nobody can
// see or on a text field the user did not choose. A Tab the user
// types still moves along the chain, and a window activated again gives the
// focus back to the widget that had it while that one still shows.
// Main thread only; a child of the window.

#include <QObject>
#include <QString>

class QWidget;

namespace veltrana {

// The name assistive technology reads for `widget` (its accessible name, or
// what its accessible interface makes of its text), trimmed.
QString accessibleNameOf(QWidget* widget);
// A place Tab can stop at that a user sees and hears: showing, enabled,
// taking the focus by Tab, and named.
bool isTabStop(QWidget* widget);

enum class FocusHome { panel = 1, stage = 2, stepList = 3 };

// Marks `widget` as a place the focus may fall back to.
void markFocusHome(QWidget* widget, FocusHome kind);

// The first control inside `area` along the focus chain that the focus may
// land on: showing, enabled, a named Tab stop, no text field; null if none.
QWidget* firstFocusPlaceIn(QWidget* area);

// Gives the focus of `window` back to `preferred` (the control a sheet, the
// tour or a panel came from) while that is a showing, enabled control of
// it; else to the place the window's FocusKeeper names for it, else to the
// window's first showing, named Tab stop outside `leaving` (a part going
// away). An inactive window takes it once it is activated again.
void returnFocus(QWidget* window, QWidget* preferred, const QWidget* leaving = nullptr);

class FocusKeeper final : public QObject {
    Q_OBJECT
public:
    explicit FocusKeeper(QWidget* window);

    // For the window's focusNextPrevChild: when the focus widget of the
    // window is hidden or disabled (Qt is handing its focus on), moves the
    // focus home and returns true; otherwise returns false (a Tab of the
    // user: the focus chain decides).
    bool takeOverHandOn();

    // Where the focus of `leaving` (null: of nothing in particular) goes.
    QWidget* homeFor(QWidget* leaving) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveHome(QWidget* leaving);

    QWidget* window_;
};

}  // namespace veltrana
