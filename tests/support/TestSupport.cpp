#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace veltrana::test {

QString artifactDirectory(const QString& suite) {
    QString root = qEnvironmentVariable("VELTRANA_TEST_ARTIFACTS");
    if (root.isEmpty()) root = QDir::temp().filePath("veltrana-test-artifacts");
    const QString dir = QDir(root).filePath(suite);
    QDir().mkpath(dir);
    return dir;
}

QString saveArtifact(const QImage& image, const QString& suite, const QString& name) {
    const QString path = QDir(artifactDirectory(suite)).filePath(name + ".png");
    image.save(path, "PNG");
    return path;
}

int countPixelsOfColour(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    return count;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace veltrana::test
