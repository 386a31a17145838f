#pragma once

#include <QString>

#include <cstddef>

namespace veltrana {

// Facts about the machine a tutorial was made on.
struct DocumentMetadata {
    QString osVersion;
    QString appVersion;
    QString deviceArchitecture;

    friend bool operator==(const DocumentMetadata&, const DocumentMetadata&) = default;
};

std::size_t hashValue(const DocumentMetadata& value);

}  // namespace veltrana
