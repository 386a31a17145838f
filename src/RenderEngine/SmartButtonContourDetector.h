#pragma once

#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "Platform/TextRecognition/TextRecognizer.h"

#include <QFuture>
#include <QImage>

#include <memory>
#include <optional>

namespace veltrana {

// Fits the rectangle of the control under a click (a button, field or tab)
// in a step's screenshot, for the rounded contour highlight.
//
// Two stages. The pixel stage looks at a window around the click, estimates
// the background colour from the window's border, takes the dominant colours
// right around the click as seeds, flood-fills same-coloured regions near the
// click and accepts the first one shaped like a control. When it finds
// nothing, the text stage reads the text around the click (fast recognition)
// and takes the line nearest the click, with a margin, as the control.
//
// Nothing is ever thrown: every failure means "no result". The detector
// keeps no state between calls and may be used from several threads at once.
class SmartButtonContourDetector {
public:
    // recognizer: reads the text around the click in the text stage; never null.
    explicit SmartButtonContourDetector(std::shared_ptr<const TextRecognizer> recognizer);

    // The pixel stage, on the caller's thread.
    std::optional<NormalizedRect> detect(const QImage& image, const NormalizedPoint& click) const;

    // The pixel stage and, when it finds nothing, the text stage, on the
    // shared thread pool. The future always finishes with a value.
    QFuture<std::optional<NormalizedRect>> detectWithTextFallback(const QImage& image,
                                                                  const NormalizedPoint& click) const;

    // The two stages, synchronously.
    std::optional<NormalizedRect> detectByColourFill(const QImage& image, const NormalizedPoint& click) const;
    std::optional<NormalizedRect> detectByRecognizedText(const QImage& image,
                                                         const NormalizedPoint& click) const;

private:
    std::shared_ptr<const TextRecognizer> recognizer_;
};

}  // namespace veltrana
