#pragma once

// The keyboard focus ring: a 2-pixel ring in the accent colour drawn along
// the edge of the control that holds the keyboard focus, over a 1-pixel
// line of the window colour inside it (so it also shows on an accent fill).
//
// The ring shows only while the user moves through the window with the
// keyboard: a focus that came from Tab, Backtab or a shortcut, or a
// navigation key (Tab, the arrows, Home, End, Page Up and Down) turns it on;
// a mouse press or a focus taken by a click turns it off. A focus the
// program moves (a control that went, a window activated) keeps what was on.
// While it is off, the windows' WA_KeyboardFocusChange is off too, so Qt's
// own styles (check boxes, sliders) follow the same rule.
//
// Every button of the windows gets the ring without code of its own, drawn
// after its own painting; a control gives its shape once:
//
//   setFocusRingShape(button, FocusRingShape::circle());
//   setFocusRingShape(card, FocusRingShape::rounded(10));
//
// Buttons without a shape get a rounded rectangle of radius 6 (3 for the
// style's push and tool buttons); other widgets
// opt in with a shape. Editable text areas (QPlainTextEdit, QTextEdit) get
// one of radius 4 along their viewport, so more than a caret shows where
// the keyboard is. Check boxes, radio buttons, text fields and item views
// are left to the style (an item view draws the ring round its current item
// with paintFocusRing()).
//
// Main thread only.

class QPainter;
class QPalette;
class QRectF;
class QWidget;

namespace veltrana {

struct FocusRingShape {
    enum class Kind { rounded, capsule, circle, none };
    Kind kind = Kind::rounded;
    double radius = 6;
    // How far inside the edge the ring lies. A control that marks its
    // selection with a border along its edge (a chosen card, the current
    // swatch) has its ring inside that border, with a line of the window
    // colour on both sides, so focused and selected never look alike.
    double inset = 0;

    static FocusRingShape rounded(double radius) { return {Kind::rounded, radius}; }
    // Ends rounded by half the height.
    static FocusRingShape capsule() { return {Kind::capsule, 0}; }
    // The largest circle in the rectangle.
    static FocusRingShape circle() { return {Kind::circle, 0}; }
    // No ring: the widget shows its focus itself.
    static FocusRingShape none() { return {Kind::none, 0}; }
    // The same shape, its ring inside a selection border of the control.
    FocusRingShape insideBorder() const {
        FocusRingShape inside = *this;
        inside.inset = kBorderRoom;
        return inside;
    }
    // The room left outside a ring inside the border: a border up to 2
    // pixels wide and the line of the window colour.
    static constexpr double kBorderRoom = 3;
};

// Gives `widget` the ring in `shape` (and starts the tracking).
void setFocusRingShape(QWidget* widget, FocusRingShape shape);

// Whether the ring shows now: the keyboard moved the focus, and `widget` has it.
bool showsFocusRing(const QWidget* widget);
// Whether the keyboard is how the user moves the focus now.
bool keyboardFocusMode();

// Starts watching the application's input (once; every call after the first
// does nothing). The functions above call it.
void trackKeyboardFocus();

// Draws the ring along the inside of `shape` filling `rect`.
void paintFocusRing(QPainter& painter, const QRectF& rect, FocusRingShape shape, const QPalette& palette);

}  // namespace veltrana
