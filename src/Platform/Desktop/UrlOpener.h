#pragma once

#include <QUrl>

namespace veltrana {

// Opens a URL in the desktop's handler for it (a folder in the file manager,
// a web address in the browser).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Whether the desktop accepted the URL.
    virtual bool openUrl(const QUrl& url) = 0;
};

// QDesktopServices::openUrl (xdg-open and the desktop's portal behind it).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

}  // namespace veltrana
