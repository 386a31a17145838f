#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace veltrana {

// Asks the user for a folder.
class FolderChooser {
public:
    using Answer = std::function<void(std::optional<QString> folder)>;

    virtual ~FolderChooser() = default;

    // Opens a chooser over `parent`'s window, modal to it only, and returns
    // at once (no nested event loop). Directories only; new folders can be
    // made in it; its confirm button reads `acceptLabel`; it shows
    // `startFolder` first (empty: the toolkit's choice). `answer` runs once
    // when it closes, with the chosen folder's absolute path, or nothing when
    // the user cancelled or confirmed without a folder. It never runs when
    // `parent` is destroyed first.
    virtual void chooseFolder(QWidget* parent, const QString& acceptLabel, const QString& startFolder,
                              Answer answer) = 0;
};

}  // namespace veltrana
