#pragma once

#include "Models/Enums.h"

#include <QString>

namespace veltrana {

// The canvas tool. Its string value (rawValue) is also the source text of the
// tool's title; cases are listed in the tool dock's order (allCases), and
// enumFromRawValue accepts exactly the five values.
enum class CanvasInteractionMode { select, setHighlight, drawRedaction, drawArrow, addTextNote };

template <>
struct EnumTable<CanvasInteractionMode> {
    static constexpr std::array<std::pair<CanvasInteractionMode, std::string_view>, 5> entries{{
        {CanvasInteractionMode::select, "选择"},
        {CanvasInteractionMode::setHighlight, "标注"},
        {CanvasInteractionMode::drawRedaction, "打码"},
        {CanvasInteractionMode::drawArrow, "箭头"},
        {CanvasInteractionMode::addTextNote, "文字"},
    }};
};

// The tool's title in the current interface language.
QString title(CanvasInteractionMode mode);

}  // namespace veltrana
