#pragma once

#include "Platform/Clipboard/Clipboard.h"

namespace veltrana {

// A clipboard in memory that counts its writes, for tests.
class FakeClipboard final : public Clipboard {
public:
    void setPlainText(const QString& text) override {
        text_ = text;
        ++writes_;
    }
    QString plainText() const override { return text_; }
    int writes() const { return writes_; }

private:
    QString text_;
    int writes_ = 0;
};

}  // namespace veltrana
