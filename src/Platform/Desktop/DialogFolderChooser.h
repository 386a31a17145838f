#pragma once

#include "Platform/Desktop/FolderChooser.h"

namespace veltrana {

// A QFileDialog in directory mode, opened window-modal with open(). The
// desktop's own dialog when the platform theme offers one.
class DialogFolderChooser final : public FolderChooser {
public:
    void chooseFolder(QWidget* parent, const QString& acceptLabel, const QString& startFolder,
                      Answer answer) override;
};

}  // namespace veltrana
