#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedPoint.h"

#include <QString>
#include <QUuid>

#include <cstddef>

namespace veltrana {

// A text note anchored on a step image.
struct TextNoteAnnotation {
    QUuid id;
    NormalizedPoint position;
    QString text;
    TextNoteStyle style = TextNoteStyle::darkPill;
    double fontScale = 1.0;

    friend bool operator==(const TextNoteAnnotation&, const TextNoteAnnotation&) = default;
};

std::size_t hashValue(const TextNoteAnnotation& value);

}  // namespace veltrana
