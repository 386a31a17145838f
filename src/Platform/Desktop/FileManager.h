#pragma once

#include <QList>
#include <QUrl>

namespace veltrana {

// The desktop's file manager.
class FileManager {
public:
    virtual ~FileManager() = default;

    // Shows `urls` (local files) selected in the file manager. Returns at
    // once; the file manager opens when it answers. Nothing for an empty list.
    virtual void revealItems(const QList<QUrl>& urls) = 0;
};

}  // namespace veltrana
