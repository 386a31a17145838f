#include "Platform/Process/QtProcessLauncher.h"

#include <QCoreApplication>
#include <QProcess>

namespace veltrana {

QString QtProcessLauncher::executablePath() const {
    // Without an application object Qt cannot tell the running program.
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::applicationFilePath();
}

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The new process gets no terminal input of ours.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

}  // namespace veltrana
