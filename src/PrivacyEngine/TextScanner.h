#pragma once

#include "Models/Enums.h"
#include "Models/NormalizedRect.h"
#include "Models/RedactionRegion.h"
#include "Platform/TextRecognition/TextRecognizer.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QFuture>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// Reads the text in a screenshot with on-device text recognition and turns
// what it finds into redaction regions. Every operation runs in a background
// task on the shared thread pool and returns a future; the two region
// searches fail with the recogniser's TextRecognitionError, passed through
// unchanged (QFuture::result() rethrows it).
class TextScanner {
public:
    // recognizer: reads the text of every scan; never null.
    TextScanner(SensitivePatternMatcher matcher, std::shared_ptr<const TextRecognizer> recognizer);

    const SensitivePatternMatcher& matcher() const { return matcher_; }

    // One region over every sensitive match of every recognised line. Without
    // a style each region gets its category's default style. Keys, tokens and
    // card or identity numbers keep only a masked form in matchedKeyword.
    QFuture<std::vector<RedactionRegion>> detectSensitiveRegions(
        const QImage& image, std::optional<RedactionStyle> style = std::nullopt) const;

    // One manual region over every occurrence of every keyword (trimmed, at
    // least two characters), ignoring letter case and accents. With no usable
    // keyword nothing is recognised and the list is empty.
    QFuture<std::vector<RedactionRegion>> detectKeywordRegions(const QImage& image,
                                                               const QStringList& keywords,
                                                               RedactionStyle style) const;

    // The text under rect (at most 64 characters), or nothing. Never fails.
    QFuture<std::optional<QString>> recognizeText(const QImage& image, const NormalizedRect& rect) const;

    // Gets the recogniser ready in the background (its engines take seconds
    // of processor time to make), so the first scan does not wait for them.
    // For the application to call when it starts and when a recording
    // starts; returns at once, and costs nothing once done.
    QFuture<void> prewarm() const { return recognizer_->prewarm(); }

    // The recognised lines of the whole image, on the calling thread.
    // Throws TextRecognitionError.
    std::vector<RecognizedTextLine> recognize(const QImage& image) const;

    // The synchronous bodies of the operations above, for callers already on
    // a background thread.
    std::vector<RedactionRegion> sensitiveRegions(const QImage& image,
                                                  std::optional<RedactionStyle> style) const;
    std::vector<RedactionRegion> keywordRegions(const QImage& image, const QStringList& keywords,
                                                RedactionStyle style) const;
    std::optional<QString> textUnder(const QImage& image, const NormalizedRect& rect) const;

private:
    SensitivePatternMatcher matcher_;
    std::shared_ptr<const TextRecognizer> recognizer_;
};

// The name the rest of the document model uses for the scanner.
using VisionTextScanner = TextScanner;

// The form in which a detected secret is kept: four bullets and at most its
// last four characters ("••••F456"); fewer for short texts, so that never
// more than a third of the text can be read.
QString maskedSecret(const QString& secret);

// Whether a category's matched text is a secret kept only masked.
bool isMaskedCategory(RedactionCategory category);

// Keyword search ignoring letter case and diacritical marks, with no locale:
// the ranges (UTF-16 positions of text, half-open) of the non-overlapping
// occurrences of keyword, left to right.
std::vector<std::pair<qsizetype, qsizetype>> findFoldedOccurrences(const QString& text,
                                                                   const QString& keyword);

}  // namespace veltrana
