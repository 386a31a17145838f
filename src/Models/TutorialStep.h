#pragma once

#include "Models/ArrowAnnotation.h"
#include "Models/ClickContext.h"
#include "Models/NormalizedPoint.h"
#include "Models/RedactionRegion.h"
#include "Models/StepAnnotationConfig.h"
#include "Models/TextNoteAnnotation.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

// One step of a tutorial. A step whose imageFileName is empty is text-only:
// no screenshot, a 0 × 0 pixel size and no click point.
struct TutorialStep {
    QUuid id;
    std::int64_t index = 0;
    QDateTime timestamp;
    QString title;
    QString detail;
    QString imageFileName;
    std::int64_t imagePixelWidth = 0;
    std::int64_t imagePixelHeight = 0;
    std::optional<NormalizedPoint> clickPoint;
    ClickContext clickContext;
    StepAnnotationConfig annotation;
    std::vector<RedactionRegion> redactions;
    std::vector<ArrowAnnotation> arrows;
    std::vector<TextNoteAnnotation> notes;

    bool isTextOnly() const { return imageFileName.isEmpty(); }

    friend bool operator==(const TutorialStep&, const TutorialStep&) = default;
};

std::size_t hashValue(const TutorialStep& value);

}  // namespace veltrana
