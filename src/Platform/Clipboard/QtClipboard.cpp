#include "Platform/Clipboard/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace veltrana {

void QtClipboard::setPlainText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(text, QClipboard::Clipboard);
}

QString QtClipboard::plainText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? QString() : clipboard->text(QClipboard::Clipboard);
}

}  // namespace veltrana
