// A small application for the accessibility tests: it runs in its own
// process (an application cannot answer accessibility requests about itself
// while its own thread waits for them), shows known controls and prints
// their global geometry on standard output, one "name x y width height" line
// each, then "ready".
//
//   veltrana_accessibility_probe controls <x> <y>   a "Save" button, a password field, a label inside a
//   button veltrana_accessibility_probe cover <x> <y> <w> <h>   one window with a label only
//   veltrana_accessibility_probe record <x> <y>     a "Save" button, a password field and the line
//   "Contact: jane.doe@example.com" at 16 px (for the recording tests)
// A last argument "noframe" reports without waiting for a window manager's frame.
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace {

void print(const char* name, const QRect& rect) {
    std::printf("%s %d %d %d %d\n", name, rect.x(), rect.y(), rect.width(), rect.height());
}

QRect globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    const bool cover = args[1] == QLatin1String("cover");
    const bool record = args[1] == QLatin1String("record");
    const bool waitForFrame = !args.contains(QStringLiteral("noframe"));

    QWidget window;
    window.move(args[2].toInt(), args[3].toInt());
    QPushButton* save = nullptr;
    QLineEdit* password = nullptr;
    QPushButton* labelled = nullptr;
    QLabel* coverLabel = nullptr;
    QLabel* contact = nullptr;
    if (record) {
        window.setWindowTitle(QStringLiteral("Veltrana Probe Window"));
        auto* layout = new QVBoxLayout(&window);
        save = new QPushButton(QStringLiteral("Save"));
        save->setMinimumSize(140, 40);
        password = new QLineEdit;
        password->setEchoMode(QLineEdit::Password);
        password->setText(QStringLiteral("hunter2"));
        password->setMinimumSize(220, 30);
        contact = new QLabel(QStringLiteral("Contact: jane.doe@example.com"));
        QFont font = contact->font();
        font.setPixelSize(16);
        contact->setFont(font);
        layout->addWidget(save);
        layout->addWidget(password);
        layout->addWidget(contact);
        window.resize(420, 200);
    } else if (cover) {
        window.setWindowTitle(QStringLiteral("Probe Cover"));
        window.resize(args.value(4).toInt(), args.value(5).toInt());
        coverLabel = new QLabel(QStringLiteral("Cover"), &window);
        coverLabel->setGeometry(0, 0, window.width(), window.height());
    } else {
        window.setWindowTitle(QStringLiteral("Veltrana Probe Window"));
        auto* layout = new QVBoxLayout(&window);
        save = new QPushButton(QStringLiteral("Save"));
        save->setMinimumSize(140, 40);
        password = new QLineEdit;
        password->setEchoMode(QLineEdit::Password);
        password->setText(QStringLiteral("hunter2"));
        password->setMinimumSize(220, 30);
        labelled = new QPushButton;
        labelled->setMinimumSize(220, 60);
        auto* inner = new QHBoxLayout(labelled);
        inner->addWidget(new QLabel(QStringLiteral("Open Settings")));
        layout->addWidget(save);
        layout->addWidget(password);
        layout->addWidget(labelled);
        window.resize(420, 260);
    }
    window.show();

    // Report once the window is on screen and the manager has framed it.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
        // Without a window manager there is no frame; give up waiting for one after 3 s.
        if (waitForFrame && window.frameGeometry() == window.geometry() && ++polls < 60) return;
        poll.stop();
        print("frame", window.frameGeometry());
        print("client", QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
        if (save) print("save", globalRect(save));
        if (password) print("password", globalRect(password));
        if (labelled) print("labelled", globalRect(labelled));
        if (coverLabel) print("label", globalRect(coverLabel));
        if (contact) print("contact", globalRect(contact));
        std::printf("ready\n");
        std::fflush(stdout);
    });
    poll.start(50);
    return app.exec();
}
