#pragma once

#include <QPointF>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace veltrana {

// Where the pointer is now and which window (any number that tells windows
// apart) lies there.
struct PointerPlace {
    QPointF location;
    quint64 window = 0;
};

// Reads the pointer's place; absent when it cannot be told.
using PointerReader = std::function<std::optional<PointerPlace>()>;

}  // namespace veltrana
