#pragma once

#include <QString>

#include <exception>
#include <string>

namespace veltrana {

// A screenshot could not be taken.
class ScreenGrabError : public std::exception {
public:
    enum class Kind { captureFailed, noDisplayFound };

    static ScreenGrabError captureFailed(const QString& message) { return {Kind::captureFailed, message}; }
    static ScreenGrabError noDisplayFound() { return {Kind::noDisplayFound, {}}; }

    Kind kind() const { return kind_; }
    // The platform's message carried by captureFailed.
    const QString& message() const { return message_; }
    // The description in the current interface language.
    QString localizedDescription() const;
    const char* what() const noexcept override;

private:
    ScreenGrabError(Kind kind, QString message);
    Kind kind_;
    QString message_;
    std::string what_;
};

}  // namespace veltrana
