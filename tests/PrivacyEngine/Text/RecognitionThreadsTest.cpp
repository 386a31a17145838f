// Recognition started from the global thread pool while that pool is small
// (as on a two-core machine) and the main thread draws a large image at the
// same time: Qt's own image work waits on the same pool, so none of the three
// may hold a thread the others need.
#include "Platform/TextRecognition/TesseractTextRecognizer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace veltrana {
namespace {

// A crop of a mail window's list: placeholder bars and no readable line, so
// the engine reads it as one block, enlarged (the redaction box a user drew
// over that part of a screenshot).
QImage listCrop() {
    QImage image(432, 198, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 5; ++i)
        painter.fillRect(QRectF(0, 8 + i * 48, 400 - (i % 3) * 120, 14), QColor(0xd9, 0xdd, 0xe3));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(20, 190, QStringLiteral("contact alice.sample@example.org"));
    painter.end();
    return image;
}

TEST(RecognitionThreads, CallersOnASmallGlobalPoolNeverWaitForEachOther) {
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    const QImage screenshot = listCrop();
    const auto recognizer = TesseractTextRecognizer::shared();

    std::atomic<int> finished{0};
    std::atomic<int> lines{0};
    const auto read = [&] {
        lines += static_cast<int>(recognizer->recognize(screenshot, RecognitionLevel::accurate).size());
        ++finished;
    };
    QFuture<void> first = QtConcurrent::run(QThreadPool::globalInstance(), read);
    QFuture<void> second = QtConcurrent::run(QThreadPool::globalInstance(), read);

    // The main thread keeps drawing large images smoothly scaled meanwhile.
    QElapsedTimer clock;
    clock.start();
    const QImage large = screenshot.scaled(2880, 1800);  // as the canvas draws a screenshot
    while (finished.load() < 2 && clock.elapsed() < 240000) {
        QImage target(1300, 820, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target.rect(), large);
        painter.end();
        QCoreApplication::processEvents();
    }
    if (finished.load() < 2) {
        // Deadlocked: the threads can never be joined, so report and leave.
        std::fprintf(stderr, "recognition on the global pool never finished\n");
        std::_Exit(EXIT_FAILURE);
    }
    first.waitForFinished();
    second.waitForFinished();
    EXPECT_GE(lines.load(), 2);
}

}  // namespace
}  // namespace veltrana
