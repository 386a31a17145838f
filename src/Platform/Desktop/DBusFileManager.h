#pragma once

#include "Platform/Desktop/FileManager.h"

#include <QDBusConnection>

#include <memory>

namespace veltrana {

class UrlOpener;

// The freedesktop file-manager interface: org.freedesktop.FileManager1's
// ShowItems on the session bus, called asynchronously (the calling thread
// never waits for the answer), with the files' URIs fully percent-encoded and
// an empty startup id. When the call fails (no file manager owns the name, or
// it lacks the method), each distinct folder holding one of the files is
// opened once through `opener` instead, in the order of the files.
class DBusFileManager final : public FileManager {
public:
    explicit DBusFileManager(std::shared_ptr<UrlOpener> opener,
                             QDBusConnection connection = QDBusConnection::sessionBus());

    void revealItems(const QList<QUrl>& urls) override;

    // The URIs ShowItems is given.
    static QStringList itemUris(const QList<QUrl>& urls);
    // The distinct folders holding `urls`, in first-seen order.
    static QList<QUrl> containingFolders(const QList<QUrl>& urls);

private:
    std::shared_ptr<UrlOpener> opener_;
    QDBusConnection connection_;
};

}  // namespace veltrana
