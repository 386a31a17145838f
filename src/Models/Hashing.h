#pragma once

#include "Models/Enums.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace veltrana {

// Feeds values into one hash, in order. Floats hash −0 like +0; optionals add
// a presence marker; lists add their length first; enumerations hash by their
// string value. Consistent with the records' equality; not stable across runs.
class Hasher {
public:
    void add(double v) {
        if (v == 0) v = 0;  // −0 → +0
        mix(std::hash<double>{}(v));
    }
    void add(bool v) { mix(v ? 0x9e37u : 0x7f4au); }
    void add(std::int64_t v) { mix(std::hash<std::int64_t>{}(v)); }
    void add(const QString& v) { mix(qHash(v)); }
    void add(const QUuid& v) { mix(qHash(v)); }
    void add(const QDateTime& v) { mix(std::hash<qint64>{}(v.isValid() ? v.toMSecsSinceEpoch() : 0)); }

    template <typename E>
        requires std::is_enum_v<E>
    void add(E v) {
        mix(std::hash<std::string_view>{}(rawValueUtf8(v)));
    }

    template <typename T>
    void add(const std::optional<T>& v) {
        add(v.has_value());
        if (v) add(*v);
    }

    template <typename T>
    void add(const std::vector<T>& list) {
        add(static_cast<std::int64_t>(list.size()));
        for (const auto& element : list) add(element);
    }

    // Records with a hashValue() overload.
    template <typename T>
        requires requires(const T& t) { hashValue(t); }
    void add(const T& v) {
        mix(hashValue(v));
    }

    std::size_t value() const { return state_; }

private:
    void mix(std::size_t v) { state_ ^= v + 0x9e3779b97f4a7c15ULL + (state_ << 6) + (state_ >> 2); }
    std::size_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace veltrana
