#include "UI/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrana");
    QApplication::setOrganizationName("Veltrana");
    QApplication::setApplicationVersion(VELTRANA_VERSION);
    veltrana::MainWindow window;
    window.show();
    return QApplication::exec();
}
