#include "Platform/Desktop/DialogFolderChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace veltrana {

void DialogFolderChooser::chooseFolder(QWidget* parent, const QString& acceptLabel,
                                       const QString& startFolder, Answer answer) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("folderChooser"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setOption(QFileDialog::ReadOnly, false);  // new folders can be made
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    if (!startFolder.isEmpty()) dialog->setDirectory(startFolder);
    // Exactly one answer: the chosen folder, or nothing once it closes without one.
    auto pending = std::make_shared<Answer>(std::move(answer));
    QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, pending, owner](int result) {
        // The keyboard goes back to the window it came from (a window manager
        // may leave no window active once the dialog is gone).
        if (owner && owner->isVisible()) owner->activateWindow();
        if (!*pending) return;
        const Answer deliver = std::move(*pending);
        *pending = nullptr;
        std::optional<QString> folder;
        if (result == QDialog::Accepted) {
            const QStringList chosen = dialog->selectedFiles();
            if (!chosen.isEmpty() && !chosen.first().isEmpty())
                folder = QFileInfo(chosen.first()).absoluteFilePath();
        }
        deliver(folder);
    });
    dialog->open();
}

}  // namespace veltrana
