#include "Platform/Desktop/DBusFileManager.h"

#include "Platform/Desktop/UrlOpener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace veltrana {

DBusFileManager::DBusFileManager(std::shared_ptr<UrlOpener> opener, QDBusConnection connection)
    : opener_(std::move(opener)), connection_(std::move(connection)) {}

QStringList DBusFileManager::itemUris(const QList<QUrl>& urls) {
    QStringList uris;
    for (const QUrl& url : urls) {
        // A local path becomes file:// with every reserved character escaped
        // ("#" and "?" included), so the file manager reads the name back whole.
        const QUrl file = url.isLocalFile() ? QUrl::fromLocalFile(url.toLocalFile()) : url;
        uris.append(file.toString(QUrl::FullyEncoded));
    }
    return uris;
}

QList<QUrl> DBusFileManager::containingFolders(const QList<QUrl>& urls) {
    QList<QUrl> folders;
    for (const QUrl& url : urls) {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absolutePath());
        if (!folders.contains(folder)) folders.append(folder);
    }
    return folders;
}

void DBusFileManager::revealItems(const QList<QUrl>& urls) {
    if (urls.isEmpty()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << itemUris(urls) << QString();
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, opener = opener_, urls] {
        watcher->deleteLater();
        if (!watcher->isError() || !opener) return;
        for (const QUrl& folder : containingFolders(urls)) opener->openUrl(folder);
    });
}

}  // namespace veltrana
