#pragma once

#include "Models/Enums.h"

#include <QString>

#include <cstddef>

namespace veltrana {

// A half-open range of UTF-16 positions of a QString: [start, end).
struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;

    qsizetype length() const { return end - start; }
    bool isEmpty() const { return end <= start; }
    // Each starts before the other ends and neither is empty; touching
    // ranges do not overlap.
    bool overlaps(const TextRange& other) const {
        return !isEmpty() && !other.isEmpty() && start < other.end && other.start < end;
    }

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// One sensitive substring found in a text. `range` indexes the very text that
// was searched.
class SensitiveMatch {
public:
    SensitiveMatch(RedactionCategory category, QString matchedText, TextRange range)
        : category_(category), matchedText_(std::move(matchedText)), range_(range) {}

    RedactionCategory category() const { return category_; }
    const QString& matchedText() const { return matchedText_; }
    TextRange range() const { return range_; }

    friend bool operator==(const SensitiveMatch&, const SensitiveMatch&) = default;

private:
    RedactionCategory category_;
    QString matchedText_;
    TextRange range_;
};

std::size_t hashValue(const SensitiveMatch& match);

}  // namespace veltrana
