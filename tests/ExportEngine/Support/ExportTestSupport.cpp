/*
 * Builds repeatable inputs for export tests and reads back what an export wrote. Steps, documents
 * and images are computed from their arguments alone, with no clock or random source, so two runs
 * give equal values. The step builders feed sampleDocument, whose document goes to
 * assetsWithPatterns to get one asset per step. On the checking side, parsedHtmlElements runs a
 * script through runProgram, and elementsWithTag filters its result.
 */
#include "ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>
#include <QTimeZone>

namespace veltrana::test {

// Red sweeps from 0 to 255 across the width and green down the height, each shifted by the seed
// and wrapped to a byte. With width 64 and seed 1, the last column has red 255 + 40 = 295, which
// wraps to 39. Seed 128 repeats the picture of seed 0.
QImage patternImage(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The max keeps a picture one pixel wide from dividing by zero.
            const int r = (x * 255 / std::max(1, width - 1) + seed * 40) & 0xff;
            const int g = (y * 255 / std::max(1, height - 1) + seed * 90) & 0xff;
            // Blue is 255 where x + y is a multiple of 17 and at most 63 elsewhere, so the
            // diagonals stand out.
            const int b = ((x + y) % 17 == 0) ? 255 : ((x * y + seed * 13) & 0x3f);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

TutorialStep imageStep(int index, const QString& title, const QString& detail, const QString& appName,
                       int width, int height) {
    TutorialStep step;
    // The index becomes the last twelve decimal digits of the id: index 7 ends in 000000000007.
    // Steps with equal indexes therefore share an id and an image file name.
    step.id = QUuid::fromString(
        QStringLiteral("{00000000-0000-4000-8000-%1}").arg(index, 12, 10, QLatin1Char('0')));
    step.index = index;
    step.title = title;
    step.detail = detail;
    step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    step.imagePixelWidth = width;
    step.imagePixelHeight = height;
    step.clickContext.appName = appName;
    return step;
}

TutorialStep textOnlyStep(int index, const QString& title, const QString& detail, const QString& appName) {
    TutorialStep step = imageStep(index, title, detail, appName, 0, 0);
    // imageStep has already set a file name, so it must be cleared here.
    step.imageFileName.clear();
    return step;
}

TutorialDocument sampleDocument(const QString& title, CopyLanguage language,
                                std::vector<TutorialStep> steps) {
    TutorialDocument document;
    document.id = QUuid::fromString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    document.title = title;
    document.language = language;
    // Fixed UTC times keep the instants the same in any time zone of the test machine.
    document.createdAt = QDateTime(QDate(2025, 3, 4), QTime(9, 0), QTimeZone::utc());
    document.updatedAt = QDateTime(QDate(2025, 3, 4), QTime(9, 30), QTimeZone::utc());
    document.metadata.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    document.metadata.appVersion = QStringLiteral("0.1.0");
    document.metadata.deviceArchitecture = QStringLiteral("x86_64");
    document.steps = std::move(steps);
    return document;
}

std::vector<RenderedStepAsset> assetsWithPatterns(const TutorialDocument& document) {
    std::vector<RenderedStepAsset> assets;
    for (std::size_t i = 0; i < document.steps.size(); ++i) {
        const TutorialStep& step = document.steps[i];
        if (step.isTextOnly()) {
            assets.emplace_back(step, std::nullopt);
        } else {
            // The seed is the position in the list, not step.index, so steps with equal indexes
            // still get different pictures.
            assets.emplace_back(step,
                                patternImage(static_cast<int>(step.imagePixelWidth),
                                             static_cast<int>(step.imagePixelHeight), static_cast<int>(i)));
        }
    }
    return assets;
}

QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return {};
    }
    if (!input.isEmpty()) process.write(input);
    // Closing the channel sends end of file; a program that reads its whole input would otherwise
    // keep waiting.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The failure is recorded but does not return, so the caller still gets the output written
        // so far.
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    }
    return process.readAllStandardOutput();
}

QJsonArray parsedHtmlElements(const QString& htmlPath, bool fragment) {
    QStringList arguments{QStringLiteral(VELTRANA_HTML_OUTLINE_SCRIPT), htmlPath};
    if (fragment) arguments.append(QStringLiteral("--fragment"));
    const QByteArray json = runProgram(QStringLiteral("/usr/bin/python3"), arguments);
    // Output that is not valid JSON falls through these calls to an empty array.
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("elements")).toArray();
}

std::vector<QJsonObject> elementsWithTag(const QJsonArray& elements, const QString& tag) {
    std::vector<QJsonObject> found;
    for (const QJsonValue& value : elements)
        if (value.toObject().value(QStringLiteral("tag")).toString() == tag)
            found.push_back(value.toObject());
    return found;
}

bool samePixels(const QImage& a, const QImage& b) {
    // QImage equality also compares formats, hence the conversion of both sides.
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace veltrana::test
