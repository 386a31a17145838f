#pragma once

// Looks shared by the canvas's pieces: the under-page colour behind the
// stage and the translucent "material" fill of the floating capsules and
// cards (fonts and the soft shadow are UI/Common/Look.h).

#include <QColor>
#include <QFont>
#include <QPalette>

namespace veltrana::canvas {

// The backdrop of the viewport: a little darker than the window in a light
// palette, darker still in a dark one.
QColor underPageColor(const QPalette& palette);
// The floating chrome's fill: the palette's base colour, slightly translucent.
QColor materialColor(const QPalette& palette);

}  // namespace veltrana::canvas
