#pragma once

#include <QImage>
#include <QRect>

namespace veltrana::test {

// The pixels of `rect` on the X display named by DISPLAY (null on failure).
QImage grabScreenRect(const QRect& rect);

}  // namespace veltrana::test
