#pragma once

#include "ExportEngine/RenderedStepAsset.h"
#include "Models/TutorialDocument.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace veltrana::test {

// A deterministic, non-uniform opaque test image (gradients and a diagonal),
// different for each seed.
QImage patternImage(int width, int height, int seed);

// A step with an image of the given pixel size and texts.
TutorialStep imageStep(int index, const QString& title, const QString& detail, const QString& appName,
                       int width = 64, int height = 40);
TutorialStep textOnlyStep(int index, const QString& title, const QString& detail, const QString& appName);

// A document with a fixed id, times and metadata.
TutorialDocument sampleDocument(const QString& title, CopyLanguage language, std::vector<TutorialStep> steps);

// Assets: one rendered-image asset per step (a pattern image seeded by its
// position) for steps with an image, none for text-only steps.
std::vector<RenderedStepAsset> assetsWithPatterns(const TutorialDocument& document);

// Runs a program and returns its standard output; fails the test on a non-zero
// exit (the error output is printed).
QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// The elements of an HTML file as parsed by html5lib (see html_outline.py).
QJsonArray parsedHtmlElements(const QString& htmlPath, bool fragment = false);

// Elements of one tag, in document order.
std::vector<QJsonObject> elementsWithTag(const QJsonArray& elements, const QString& tag);

// Pixels compared in one straight 32-bit format.
bool samePixels(const QImage& a, const QImage& b);

}  // namespace veltrana::test
