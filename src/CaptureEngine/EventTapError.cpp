#include "CaptureEngine/EventTapError.h"

#include "Models/Localization.h"

namespace veltrana {

EventTapError::EventTapError(Code code) : code_(code), what_(localizedDescription().toUtf8()) {}

QString EventTapError::localizedDescription() const {
    switch (code_) {
        case Code::failedToCreateTap:
            return localizedString(StringTable::Capture,
                                   "无法创建全局点击监听（XInput2），请确认当前运行在 X11 桌面会话中。");
    }
    return {};
}

const char* EventTapError::what() const noexcept {
    return what_.constData();
}

}  // namespace veltrana
