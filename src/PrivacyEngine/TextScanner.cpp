#include "PrivacyEngine/TextScanner.h"

#include "Models/Labels.h"
#include "Platform/Drawing/BitmapImage.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"

#include <QPromise>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <exception>

namespace veltrana {

namespace {

constexpr double kRegionMargin = 0.005;
constexpr qsizetype kMinimumCropPixels = 8;
constexpr qsizetype kMinimumTextLength = 2;
constexpr qsizetype kMaximumTextLength = 64;

QString trimmed(const QString& text) {
    return text.trimmed();
}

qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

QString firstGraphemes(const QString& text, qsizetype limit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype end = 0;
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) break;
        end = next;
        ++count;
    }
    return text.left(end);
}

// The region rectangle for a character range of a line: the range's box, or
// the line's when the recogniser cannot box it; none when degenerate.
std::optional<NormalizedRect> regionRect(const RecognizedTextLine& line, const TextCandidate& candidate,
                                         qsizetype start, qsizetype end) {
    const TextBox box = candidate.boundingBox(start, end).value_or(line.boundingBox);
    const NormalizedRect rect =
        NormalizedRect::fromVisionBoundingBox(box.x, box.y, box.width, box.height, kRegionMargin);
    if (rect.isDegenerate()) return std::nullopt;
    return rect;
}

RedactionRegion newRegion(const NormalizedRect& rect, RedactionCategory category, RedactionStyle style,
                          QString keyword) {
    RedactionRegion region;
    region.id = QUuid::createUuid();
    region.rect = rect;
    region.category = category;
    region.style = style;
    region.isEnabled = true;
    region.matchedKeyword = std::move(keyword);
    return region;
}

// Runs body in a background task on the shared pool; an exception it throws
// becomes the future's failure and is rethrown, unchanged, by result().
template <typename T, typename Body>
QFuture<T> runInBackground(Body body) {
    return QtConcurrent::run(QThreadPool::globalInstance(), [body = std::move(body)](QPromise<T>& promise) {
        try {
            promise.addResult(body());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

// The case- and accent-folded form of text, with for every folded UTF-16 unit
// the range of the original character it came from.
struct FoldedText {
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> origin;
};

FoldedText fold(const QString& text) {
    FoldedText folded;
    folded.text.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
        const QString decomposed = text.mid(start, i - start).normalized(QString::NormalizationForm_D);
        QString kept;
        for (qsizetype k = 0; k < decomposed.size(); ++k) {
            const QChar c = decomposed.at(k);
            const QChar::Category category = c.category();
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                category == QChar::Mark_Enclosing)
                continue;
            kept += c;
        }
        kept = kept.toCaseFolded();
        for (qsizetype k = 0; k < kept.size(); ++k) {
            folded.text += kept.at(k);
            folded.origin.emplace_back(start, i);
        }
    }
    return folded;
}

QString foldedKeyword(const QString& keyword) {
    return fold(keyword).text;
}

}  // namespace

QString maskedSecret(const QString& secret) {
    const QList<uint> characters = secret.toUcs4();
    const qsizetype visible = std::min<qsizetype>(4, characters.size() / 3);
    QString masked = QString::fromUtf8("••••");
    for (qsizetype i = characters.size() - visible; i < characters.size(); ++i)
        masked += QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1);
    return masked;
}

bool isMaskedCategory(RedactionCategory category) {
    return category == RedactionCategory::apiKey || category == RedactionCategory::secretToken ||
           category == RedactionCategory::cardOrID;
}

std::vector<std::pair<qsizetype, qsizetype>> findFoldedOccurrences(const QString& text,
                                                                   const QString& keyword) {
    std::vector<std::pair<qsizetype, qsizetype>> occurrences;
    const QString needle = foldedKeyword(keyword);
    if (needle.isEmpty() || text.isEmpty()) return occurrences;
    const FoldedText haystack = fold(text);
    qsizetype from = 0;
    while (from < haystack.text.size()) {
        const qsizetype found = haystack.text.indexOf(needle, from);
        if (found < 0) break;
        const qsizetype last = found + needle.size() - 1;
        // The occurrence covers whole characters of the original text, and
        // marks written as separate characters right after it.
        const qsizetype start = haystack.origin[static_cast<std::size_t>(found)].first;
        qsizetype end = haystack.origin[static_cast<std::size_t>(last)].second;
        const qsizetype nextOrigin = last + 1 < haystack.text.size()
                                         ? haystack.origin[static_cast<std::size_t>(last + 1)].first
                                         : text.size();
        if (nextOrigin > end) end = nextOrigin;
        occurrences.emplace_back(start, end);
        from = found + needle.size();
    }
    return occurrences;
}

TextScanner::TextScanner(SensitivePatternMatcher matcher, std::shared_ptr<const TextRecognizer> recognizer)
    : matcher_(std::move(matcher)),
      recognizer_(recognizer ? std::move(recognizer) : TesseractTextRecognizer::shared()) {}

std::vector<RecognizedTextLine> TextScanner::recognize(const QImage& image) const {
    return recognizer_->recognize(image, RecognitionLevel::accurate);
}

std::vector<RedactionRegion> TextScanner::sensitiveRegions(const QImage& image,
                                                           std::optional<RedactionStyle> style) const {
    std::vector<RedactionRegion> regions;
    for (const RecognizedTextLine& line : recognize(image)) {
        const TextCandidate* candidate = line.bestCandidate();
        if (!candidate) continue;
        for (const SensitiveMatch& match : matcher_.findMatches(candidate->text())) {
            const auto rect = regionRect(line, *candidate, match.range().start, match.range().end);
            if (!rect) continue;
            const QString keyword =
                isMaskedCategory(match.category()) ? maskedSecret(match.matchedText()) : match.matchedText();
            regions.push_back(
                newRegion(*rect, match.category(), style.value_or(defaultStyle(match.category())), keyword));
        }
    }
    return regions;
}

std::vector<RedactionRegion> TextScanner::keywordRegions(const QImage& image, const QStringList& keywords,
                                                         RedactionStyle style) const {
    QStringList kept;
    for (const QString& keyword : keywords) {
        const QString k = trimmed(keyword);
        if (graphemeCount(k) >= kMinimumTextLength) kept.push_back(k);
    }
    std::vector<RedactionRegion> regions;
    if (kept.isEmpty()) return regions;
    for (const RecognizedTextLine& line : recognize(image)) {
        const TextCandidate* candidate = line.bestCandidate();
        if (!candidate || candidate->text().isEmpty()) continue;
        for (const QString& keyword : kept) {
            for (const auto& [start, end] : findFoldedOccurrences(candidate->text(), keyword)) {
                if (const auto rect = regionRect(line, *candidate, start, end))
                    regions.push_back(newRegion(*rect, RedactionCategory::manual, style, keyword));
            }
        }
    }
    return regions;
}

std::optional<QString> TextScanner::textUnder(const QImage& image, const NormalizedRect& rect) const {
    if (image.isNull()) return std::nullopt;
    const NormalizedRect::PixelRect pixels = rect.pixelRect(image.width(), image.height());
    const QRectF crop = integralRect(QRectF(pixels.x, pixels.y, pixels.width, pixels.height));
    if (!(crop.width() >= kMinimumCropPixels) || !(crop.height() >= kMinimumCropPixels)) return std::nullopt;
    const std::optional<QImage> piece = cropImage(image, crop);
    if (!piece || piece->isNull()) return std::nullopt;
    std::vector<RecognizedTextLine> lines;
    try {
        lines = recognize(*piece);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    QStringList texts;
    for (const RecognizedTextLine& line : lines) {
        const TextCandidate* candidate = line.bestCandidate();
        if (!candidate) continue;
        const QString text = trimmed(candidate->text());
        if (graphemeCount(text) >= kMinimumTextLength) texts.push_back(text);
    }
    if (texts.isEmpty()) return std::nullopt;
    return firstGraphemes(texts.join(QLatin1Char(' ')), kMaximumTextLength);
}

QFuture<std::vector<RedactionRegion>> TextScanner::detectSensitiveRegions(
    const QImage& image, std::optional<RedactionStyle> style) const {
    return runInBackground<std::vector<RedactionRegion>>(
        [scanner = *this, image, style]() { return scanner.sensitiveRegions(image, style); });
}

QFuture<std::vector<RedactionRegion>> TextScanner::detectKeywordRegions(const QImage& image,
                                                                        const QStringList& keywords,
                                                                        RedactionStyle style) const {
    // With no usable keyword the answer is known without recognising anything.
    bool anyUsable = false;
    for (const QString& keyword : keywords)
        anyUsable = anyUsable || graphemeCount(trimmed(keyword)) >= kMinimumTextLength;
    if (!anyUsable) return QtFuture::makeReadyFuture(std::vector<RedactionRegion>{});
    return runInBackground<std::vector<RedactionRegion>>([scanner = *this, image, keywords, style]() {
        return scanner.keywordRegions(image, keywords, style);
    });
}

QFuture<std::optional<QString>> TextScanner::recognizeText(const QImage& image,
                                                           const NormalizedRect& rect) const {
    return runInBackground<std::optional<QString>>([scanner = *this, image, rect]() {
        try {
            return scanner.textUnder(image, rect);
        } catch (...) {
            return std::optional<QString>();
        }
    });
}

}  // namespace veltrana
