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
//   frame    on the X display: asks the window manager for the frame of a
//            window not yet shown, prints "frame <left top right bottom |
//            none> <milliseconds asked>", shows the window and prints
//            "shown" once it is exposed, then quits
#include "Platform/Application/QtApplicationShell.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <optional>

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("quit");
    const bool onDisplay = mode == QLatin1String("window") || mode == QLatin1String("frame");
    qputenv("QT_QPA_PLATFORM", onDisplay ? "xcb" : "offscreen");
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
    } else if (mode == QLatin1String("frame")) {
        window.setGeometry(100, 100, 300, 200);
        window.create();
        QElapsedTimer asked;
        asked.start();
        const std::optional<QMargins> frame = shell.frameMarginsBeforeShow(&window);
        const qint64 ms = asked.elapsed();
        if (frame)
            std::printf("frame %d %d %d %d %lld\n", frame->left(), frame->top(), frame->right(), frame->bottom(),
                        static_cast<long long>(ms));
        else
            std::printf("frame none %lld\n", static_cast<long long>(ms));
        window.show();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!window.isExposed()) return;
            poll.stop();
            say("shown");
            shell.quit();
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
