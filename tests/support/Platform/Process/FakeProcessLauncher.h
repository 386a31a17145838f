#pragma once

#include "Platform/Process/ProcessLauncher.h"

#include <vector>

namespace veltrana {

// A launcher for tests: it starts nothing, records every request and answers
// what the test set.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Launch {
        QString program;
        QStringList arguments;
    };

    QString executablePath() const override { return executablePath_; }
    bool startDetached(const QString& program, const QStringList& arguments) override;

    void setExecutablePath(QString path) { executablePath_ = std::move(path); }
    // Makes later launches fail (they are still recorded).
    void setFailLaunches(bool fail) { failLaunches_ = fail; }
    const std::vector<Launch>& launches() const { return launches_; }

private:
    QString executablePath_;
    bool failLaunches_ = false;
    std::vector<Launch> launches_;
};

}  // namespace veltrana
