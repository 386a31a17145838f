#include "CaptureEngine/ScreenGrabError.h"

#include "Models/Localization.h"

#include <utility>

namespace veltrana {

ScreenGrabError::ScreenGrabError(Kind kind, QString message)
    : kind_(kind), message_(std::move(message)), what_(localizedDescription().toStdString()) {}

QString ScreenGrabError::localizedDescription() const {
    switch (kind_) {
        case Kind::captureFailed:
            return localizedString(StringTable::Capture, "屏幕截取失败：%1", {message_});
        case Kind::noDisplayFound:
            return localizedString(StringTable::Capture, "未找到点击所在的显示器。");
    }
    return {};
}

const char* ScreenGrabError::what() const noexcept { return what_.c_str(); }

}  // namespace veltrana
