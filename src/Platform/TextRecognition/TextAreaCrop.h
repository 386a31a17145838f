#pragma once

#include "Platform/TextRecognition/TextArea.h"

#include <QImage>
#include <QRect>

namespace veltrana {

// The crop a text area is read from: a blank margin of the area's own
// background, the lines read apart from a block blanked out, text cursors
// painted out of a line, light text on dark turned dark on light.
class TextAreaCrop {
public:
  // `keepBars`: leave text cursors (and "|" glyphs) in a line.
  static TextAreaCrop of(const QImage &gray, const TextArea &area,
                         bool keepBars = false);

  QImage image;
  // Where the crop lies in the page.
  QRect crop;

private:
  static void eraseTextCursors(QImage &piece, const QRect &inner,
                               int background);
};

} // namespace veltrana
