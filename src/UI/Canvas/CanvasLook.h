#pragma once

// Looks shared by the canvas's pieces: fonts by pixel size and weight, the
// under-page colour behind the stage and the translucent "material" fill of
// the floating capsules and cards (the soft shadow is UI/Common/Look.h).

#include <QColor>
#include <QFont>
#include <QPalette>

namespace veltrana::canvas {

// The interface fonts (DejaVu, Noto) draw their digits at one width already.
QFont sizedFont(const QFont& base, double pixelSize, QFont::Weight weight);

// The backdrop of the viewport: a little darker than the window in a light
// palette, darker still in a dark one.
QColor underPageColor(const QPalette& palette);
// The floating chrome's fill: the palette's base colour, slightly translucent.
QColor materialColor(const QPalette& palette);

}  // namespace veltrana::canvas
