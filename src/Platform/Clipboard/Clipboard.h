#pragma once

#include <QString>

namespace veltrana {

// The desktop's general clipboard (the X11 CLIPBOARD selection), plain text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Clears the clipboard, then puts `text` on it as plain text.
    virtual void setPlainText(const QString& text) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual QString plainText() const = 0;
};

}  // namespace veltrana
