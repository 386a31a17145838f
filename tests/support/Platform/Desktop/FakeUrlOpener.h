#pragma once

#include "Platform/Desktop/UrlOpener.h"

#include <QList>

namespace veltrana {

// Records what it was asked to open and answers `accepts`.
class FakeUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return accepts;
    }

    QList<QUrl> opened;
    bool accepts = true;
};

}  // namespace veltrana
