// A small program around QtApplicationShell for the tests of what ends a
// process. It prints one line per event on standard output:
//   ready            the event loop runs
//   held             the quit check held a quit back
//   will-terminate   the shell's willTerminate
// Modes (first argument):
//   quit     quits when the check allows it
//   hold     the check holds the first quit back, allows the second
//   hold-then-signal   as hold, and quits once by itself after "ready"
//   close    shows one window and closes it (the last window closing quits)
//   window   on the X display: shows one window, asks for the focus and
//            prints "ready" once it has it; runs until told to end
#include "Platform/Application/QtApplicationShell.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("quit");
    qputenv("QT_QPA_PLATFORM", mode == QLatin1String("window") ? "xcb" : "offscreen");
    QGuiApplication app(argc, argv);

    veltrana::QtApplicationShell shell;
    int checks = 0;
    shell.setQuitCheck([&] {
        ++checks;
        return !mode.startsWith(QLatin1String("hold")) || checks > 1;
    });
    QObject::connect(&shell, &veltrana::ApplicationShell::quitHeldBack, [] { say("held"); });
    QObject::connect(&shell, &veltrana::ApplicationShell::willTerminate, [] { say("will-terminate"); });

    QWindow window;
    if (mode == QLatin1String("close")) {
        window.setObjectName(QStringLiteral("main-editor"));
        window.resize(200, 100);
        window.show();
        QTimer::singleShot(50, &window, [&] { window.close(); });
    }
    QTimer poll;
    if (mode == QLatin1String("window")) {
        window.setObjectName(QStringLiteral("foreign"));
        window.setGeometry(700, 100, 300, 200);
        window.show();
        window.requestActivate();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!window.isActive()) return;
            poll.stop();
            say("ready");
        });
        poll.start(20);
    } else if (mode == QLatin1String("hold-then-signal")) {
        QTimer::singleShot(0, [&shell] {
            say("ready");
            shell.quit();
        });
    } else {
        QTimer::singleShot(0, [] { say("ready"); });
    }
    const int code = QGuiApplication::exec();
    std::printf("exit %d checks %d\n", code, checks);
    return code;
}
