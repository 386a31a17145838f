#pragma once

#include "Models/Hashing.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace veltrana {

// One entry of the project listing: what a list of projects shows without
// opening the project. Its identity in lists is `id`.
struct ProjectSummary {
    QUuid id;            // from the manifest
    QString projectURL;  // the folder, as the listing found it
    QString title;
    std::int64_t stepCount = 0;  // text-only steps included
    QDateTime createdAt;
    QDateTime updatedAt;                     // from the manifest
    std::optional<QString> previewImageURL;  // the first step image, by name only; absent for a link

    friend bool operator==(const ProjectSummary&, const ProjectSummary&) = default;
};

inline std::size_t hashValue(const ProjectSummary& value) {
    Hasher hasher;
    hasher.add(value.id);
    hasher.add(value.projectURL);
    hasher.add(value.title);
    hasher.add(value.stepCount);
    hasher.add(value.createdAt);
    hasher.add(value.updatedAt);
    hasher.add(value.previewImageURL);
    return hasher.value();
}

}  // namespace veltrana
