#pragma once

#include "Platform/TextRecognition/TextArea.h"

#include <QImage>

#include <string>
#include <vector>

namespace veltrana {

// The page layout recognition reads: Tesseract's analysis of the page in
// both polarities, with local thresholds and on the colour-normalised page,
// merged into one set of text areas in reading order, the pieces of one
// line joined, and the blocks taken for pictures split into the lines the
// engine finds in them.
class TesseractPageLayout {
public:
  // The text areas of `image`, whose prepared (grey, bordered) page is
  // `gray`, in reading order; the whole page as one block when the analysis
  // places nothing. The analyses run on at most `threads` recognition
  // threads (0: all). Throws TextRecognitionError when no engine can be made.
  static std::vector<TextArea> textAreas(const QImage &image,
                                         const QImage &gray,
                                         const std::string &dataPath,
                                         int threads);

private:
  static std::vector<TextArea>
  analyse(const QImage &gray, const std::string &dataPath, bool localThreshold);
  static std::vector<TextArea> joinedPieces(std::vector<TextArea> lines,
                                            const QImage &gray);
  static std::vector<TextArea> mergedLines(std::vector<TextArea> lines,
                                           const std::vector<TextArea> &more);
  static std::vector<TextArea> linesOfBlock(const QImage &gray,
                                            const TextArea &block,
                                            const std::string &dataPath);
};

} // namespace veltrana
