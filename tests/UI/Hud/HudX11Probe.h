#pragma once

// What the X server and the window manager say about a window, read on a
// connection of the test's own (no X11 headers here).

#include "ProgramTestSupport.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace veltrana::test::hudx11 {

// Atom names in the window's _NET_WM_STATE.
QStringList netWmState(unsigned long window);
// Whether the window manager lists the atom in _NET_SUPPORTED.
bool supported(const char* atom);
// WM_TRANSIENT_FOR, when set.
std::optional<unsigned long> transientFor(unsigned long window);
// The input field of WM_HINTS, when the hints have one.
std::optional<bool> inputHint(unsigned long window);
// _NET_WM_DESKTOP, when set.
std::optional<unsigned long> desktop(unsigned long window);
// _NET_FRAME_EXTENTS as left, right, top, bottom; empty when not set.
QList<long> frameExtents(unsigned long window);
// The first rectangle of _NET_WORKAREA (the whole screen without one).
QRect workArea();
// _NET_ACTIVE_WINDOW (0 when none).
unsigned long activeWindow();
// Whether the window is mapped and all its ancestors are (on screen).
bool isViewable(unsigned long window);
// The window's rectangle in root coordinates.
QRect geometryOnScreen(unsigned long window);
// One pixel of the root window as shown now.
QRgb rootPixel(QPoint point);
// Runs xdotool with these arguments; true when it succeeded.
using test::xdotool;

}  // namespace veltrana::test::hudx11
