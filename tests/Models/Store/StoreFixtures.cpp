/*
 * Builds the documents, images and files that the store tests work on, and swaps environment
 * variables for a limited time. Apart from the random ids, the same arguments give the same
 * values, so tests can compare results exactly. File helpers throw on failure, so a broken setup
 * stops the test.
 */
#include "StoreFixtures.h"

#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace veltrana::test {

QDateTime utcSeconds(qint64 secondsSinceEpoch) {
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
}

TutorialDocument makeDocument(const QString& title, const QDateTime& updatedAt,
                              const QStringList& imageFileNames) {
    TutorialDocument document;
    // New ids on every call let documents with equal titles be saved side by side in separate
    // folders.
    document.id = QUuid::createUuid();
    document.title = title;
    document.subtitle = QStringLiteral("subtitle of ") + title;
    document.createdAt = utcSeconds(1'700'000'000);
    document.updatedAt = updatedAt;
    document.tone = CopyTone::bugReport;
    document.language = CopyLanguage::de;
    document.metadata.appVersion = QStringLiteral("1.0");
    std::int64_t index = 1;
    for (const QString& name : imageFileNames) {
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.index = index++;
        // `index` has already moved on here, so step 1 gets second 102 of this range, and later
        // steps follow one second apart.
        step.timestamp = utcSeconds(1'700'000'100 + index);
        step.title = QStringLiteral("Step title %1").arg(step.index);
        step.detail = QStringLiteral("Detail");
        step.imageFileName = name;
        if (!name.isEmpty()) {
            step.imagePixelWidth = 40;
            step.imagePixelHeight = 30;
            step.clickPoint = NormalizedPoint{0.25, 0.5};
        }
        step.clickContext.appName = QStringLiteral("Files");
        document.steps.push_back(step);
    }
    return document;
}

QImage patternImage(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha runs from 128 to 255, so no pixel is fully transparent.
            image.setPixel(x, y,
                           qRgba((x * 7 + seed) % 256, (y * 13 + seed) % 256, (x + y + seed) % 256,
                                 128 + (seed + x) % 128));
        }
    }
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Replaces existing content but does not create missing parent folders.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

ScopedEnvironment::ScopedEnvironment(const char* name, const std::optional<QString>& value) : name_(name) {
    // Remembered only if set, so a variable that was empty is later restored as empty and not
    // removed.
    if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
    if (value) {
        qputenv(name, value->toUtf8());
    } else {
        qunsetenv(name);
    }
}

// `name_` is a borrowed pointer, so the name must outlive the object, as a string literal does.
ScopedEnvironment::~ScopedEnvironment() {
    if (previous_) {
        qputenv(name_, *previous_);
    } else {
        qunsetenv(name_);
    }
}

}  // namespace veltrana::test
