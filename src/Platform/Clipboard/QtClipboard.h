#pragma once

#include "Platform/Clipboard/Clipboard.h"

namespace veltrana {

// QGuiApplication's clipboard in its Clipboard mode (not the primary
// selection). Main thread only; needs a QGuiApplication.
class QtClipboard final : public Clipboard {
public:
    void setPlainText(const QString& text) override;
    QString plainText() const override;
};

}  // namespace veltrana
