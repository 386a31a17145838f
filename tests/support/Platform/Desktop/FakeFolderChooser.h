#pragma once

#include "Platform/Desktop/FolderChooser.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace veltrana {

// A chooser the test answers: it records each request and keeps its answer
// until answer() or cancel() (the parent's destruction drops it, as the real
// dialog's does).
class FakeFolderChooser final : public FolderChooser {
public:
    void chooseFolder(QWidget* parent, const QString& acceptLabel, const QString& startFolder,
                      Answer answer) override {
        ++requests;
        lastAcceptLabel = acceptLabel;
        lastStartFolder = startFolder;
        parent_ = parent;
        hadParent_ = parent != nullptr;
        pending_ = std::move(answer);
    }

    bool isOpen() const { return bool(pending_); }
    // Closes the open chooser with `folder` (nothing: cancelled).
    void answer(std::optional<QString> folder) {
        Answer deliver = std::exchange(pending_, nullptr);
        if (deliver && (parent_ || !hadParent_)) deliver(std::move(folder));
    }
    void cancel() { answer(std::nullopt); }

    int requests = 0;
    QString lastAcceptLabel;
    QString lastStartFolder;

private:
    QPointer<QWidget> parent_;
    bool hadParent_ = false;
    Answer pending_;
};

}  // namespace veltrana
