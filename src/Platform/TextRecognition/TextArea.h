#pragma once

#include <QRect>

#include <vector>

namespace veltrana {

// Where the page analysis found text: a text line, or a block it took for a
// picture. Interface text often is taken for one (a column of short Chinese
// menu items, say), so such blocks are read too, as blocks.
struct TextArea {
  QRect box;
  bool isLine = true;
  // For a block: the lines inside it that are read on their own, left
  // out of the block's reading.
  std::vector<QRect> readApart;
};

} // namespace veltrana
