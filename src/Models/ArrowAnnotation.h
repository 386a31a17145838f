#pragma once

#include "Models/NormalizedPoint.h"

#include <QUuid>

#include <cstddef>

namespace veltrana {

// An arrow from `start` (the tail) to `end` (the head).
struct ArrowAnnotation {
    QUuid id;
    NormalizedPoint start;
    NormalizedPoint end;

    friend bool operator==(const ArrowAnnotation&, const ArrowAnnotation&) = default;
};

std::size_t hashValue(const ArrowAnnotation& value);

}  // namespace veltrana
