#include "Platform/Desktop/UrlOpener.h"

#include <QDesktopServices>

namespace veltrana {

bool DesktopUrlOpener::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace veltrana
