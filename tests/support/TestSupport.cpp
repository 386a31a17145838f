/*
 * Gives tests a folder for rendered images, two pixel measures, and a wait that keeps Qt events
 * flowing.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace veltrana::test {

QString artifactDirectory(const QString& suite) {
    // An unset and an empty variable both fall back to the system's temporary folder.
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
    // The mask drops the alpha byte, so 0x80FF0000 and 0xFFFF0000 count as the same red.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    return count;
}

int largestChannelDifference(const QImage& a, const QImage& b, QRect within) {
    // The rectangle must lie inside both images. QRect's bottom() and right() are the last row and
    // column themselves, hence the <= in the loops.
    if (within.isEmpty()) within = a.rect();
    int largest = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Channels are compared singly, not summed: 0xFF102030 against 0xFF11202A differs by 1
            // in red and 6 in blue, which gives 6.
            largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // 0.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // Handles pending events on the calling thread, for about 10 ms at most; the short sleep
        // keeps an idle wait from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace veltrana::test
