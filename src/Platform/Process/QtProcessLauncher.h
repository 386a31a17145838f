#pragma once

#include "Platform/Process/ProcessLauncher.h"

namespace veltrana {

// Starts programs with QProcess::startDetached; the running program is
// QCoreApplication::applicationFilePath().
class QtProcessLauncher final : public ProcessLauncher {
public:
    QString executablePath() const override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace veltrana
