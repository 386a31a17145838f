#pragma once

#include "Platform/Desktop/FileManager.h"

#include <vector>

namespace veltrana {

// Records every reveal, in order.
class FakeFileManager final : public FileManager {
public:
    void revealItems(const QList<QUrl>& urls) override { reveals.push_back(urls); }

    std::vector<QList<QUrl>> reveals;
};

}  // namespace veltrana
