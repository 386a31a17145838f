#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace veltrana {

// Why the global click listener could not be started.
class EventTapError : public std::exception {
public:
    enum class Code { failedToCreateTap };

    explicit EventTapError(Code code);

    static EventTapError failedToCreateTap() { return EventTapError(Code::failedToCreateTap); }

    Code code() const noexcept { return code_; }
    // The message for the user, in the current interface language.
    QString localizedDescription() const;
    // The same message in UTF-8, as it was when the error was made.
    const char* what() const noexcept override;

private:
    Code code_;
    QByteArray what_;
};

}  // namespace veltrana
