#pragma once

// The real executable started for a test on the test's display, with the
// accessibility bridge on, a Chinese interface and its home, settings and
// data folders inside `home`. Terminated (then killed) when it goes out of
// scope. Unless `firstLaunch` is set, the user of a fresh home has seen the
// interactive tour, so its first-launch prompt does not cover the window.
// With `errorLog`, what the program writes to stderr is appended to that file
// (otherwise it goes to the test's own stderr).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace veltrana::test {

class RunningProgram {
public:
    RunningProgram(const QString& executable, const QTemporaryDir& home,
                   const std::function<void(QProcessEnvironment&)>& adjust = {}, bool firstLaunch = false,
                   const QString& errorLog = {}) {
        const QString settings = home.filePath("config/Veltrana/com.veltrana.Veltrana.json");
        if (!firstLaunch && !QFile::exists(settings) && QDir().mkpath(home.filePath("config/Veltrana"))) {
            QFile file(settings);
            if (file.open(QIODevice::WriteOnly))
                file.write(R"({"com.veltrana.hasSeenInteractiveTour.v1": true})");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("HOME", home.filePath("home"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("LANGUAGE", "zh_CN");
        environment.insert("LANG", "zh_CN.UTF-8");
        environment.remove("LC_ALL");
        environment.remove("VELTRANA_LOCAL_MODEL_URL");
        if (adjust) adjust(environment);
        process.setProcessEnvironment(environment);
        if (errorLog.isEmpty())
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            process.setStandardErrorFile(errorLog, QIODevice::Append);
        process.start(executable, {});
    }
    ~RunningProgram() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(15000)) process.kill();
        process.waitForFinished(5000);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    QProcess process;
};

}  // namespace veltrana::test
