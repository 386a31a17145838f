#include "PrivacyEngine/TextScanner.h"

#include "Models/Labels.h"
#include "Models/UnicodeText.h"
#include "Platform/Drawing/BitmapImage.h"
#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QPromise>
#include <QRegularExpression>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>

namespace veltrana {

namespace {

constexpr double kRegionMargin = 0.005;
// Lines read again are scaled to about this height in pixels (the first
// reading scales them to 40).
constexpr double kRereadLineHeight = 64.0;
constexpr qsizetype kMinimumCropPixels = 8;
constexpr qsizetype kMinimumTextLength = 2;
constexpr qsizetype kMaximumTextLength = 64;

QString trimmed(const QString& text) {
    return text.trimmed();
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

// Whether position i of text parts two tokens: a space, or a CJK character
// (CJK text runs on without spaces, so a label before a number is not part
// of the number's token).
bool partsTokens(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    return c.isSpace() || isCjkCharacter(c.unicode());
}

// Pixel rectangle (top-left origin) of a normalized, bottom-left box.
QRect toPixels(const TextBox& box, QSize size) {
    const double left = box.x * size.width(), right = (box.x + box.width) * size.width();
    const double top = (1.0 - box.y - box.height) * size.height(), bottom = (1.0 - box.y) * size.height();
    return QRect(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
                 QPoint(static_cast<int>(std::ceil(right)) - 1, static_cast<int>(std::ceil(bottom)) - 1));
}

// The box a match is covered with: the box of its own glyphs, grown over
// the ink of the line on both sides up to the first gap wide enough to be a
// space, so glyphs the recogniser dropped, misread or parted by a space that
// is not there are covered too. Glyphs the recogniser ran into the match's
// word across a blank (the side of the box a value stands in, read as "|")
// stay out of it.
std::optional<TextBox> tokenBox(const RecognizedTextLine& line, const TextCandidate& candidate,
                                qsizetype start, qsizetype end, const QImage& gray) {
    const QString& text = candidate.text();
    const std::optional<TextBox> box = candidate.boundingBox(start, end);
    if (!box || gray.isNull()) return box;
    const QSize size = gray.size();
    const QRect pixels = toPixels(*box, size);
    const QRect lineBox = toPixels(line.boundingBox, size);
    // The ink decides where the token ends, whatever spaces the text holds;
    // only CJK glyphs, written without spaces, bound the growth.
    int leftLimit = 0, rightLimit = size.width() - 1;
    for (qsizetype i = start - 1; i >= 0; --i) {
        if (const auto b = candidate.boundingBox(i, i + 1)) {
            if (isCjkCharacter(text.at(i).unicode())) leftLimit = toPixels(*b, size).right() + 1;
            break;
        }
    }
    for (qsizetype i = end; i < text.size(); ++i) {
        if (const auto b = candidate.boundingBox(i, i + 1)) {
            if (isCjkCharacter(text.at(i).unicode())) rightLimit = toPixels(*b, size).left() - 1;
            break;
        }
    }
    const int spaceGap = std::max(2, static_cast<int>(std::lround(line.spaceGap * size.width())));
    const QRect band(QPoint(std::max(0, leftLimit), pixels.top()), QPoint(rightLimit, pixels.bottom()));
    const InkColumns ink(gray, band, lineBox);
    // The ink inside the box is where the token is; padding around glyph
    // boxes is left out of the search start so a neighbour is not reached.
    const auto [first, last] = ink.token(pixels.left() + 2, pixels.right() - 2, spaceGap);
    // Only the sides the ink moved change; the rest stays as the recogniser gave it.
    TextBox grown = *box;
    const double right = grown.x + grown.width;
    if (const int left = std::max(first, leftLimit); left < pixels.left())
        grown.x = double(left) / size.width();
    grown.width = right - grown.x;
    if (const int last1 = std::min(last, rightLimit); last1 > pixels.right())
        grown.width = double(last1 + 1) / size.width() - grown.x;
    return grown;
}

// Same-length corrections of glyphs the recogniser confuses, made only at
// the fixed anchors of the rules: "eyj" for "eyJ" (and "]" for "J" inside
// such a token, "eyI" for the "eyJ" of a token's second part, and "0" for
// "@" and "l" for "\" inside a token of two parts), "Alza" / "A1za" for "AIza", "G" for the "@" of
// an address with a dotted local part, "." for a "-" read in place of a domain's only dot, and "]" (or
// another stroke) for the "1" of a
// "+1" before a grouped number. Positions are kept, so the boxes still map.
QString foldedAnchors(const QString& text) {
    static const QRegularExpression jwt(QStringLiteral(R"((?<![A-Za-z0-9_\-])eyj(?=[A-Za-z0-9_\-\]|]{8,}))"));
    static const QRegularExpression jwtPart(QStringLiteral(R"(\.eyj(?=[A-Za-z0-9_\-\]|]{8,}))"));
    // The "J" of a token's second part read as "I", after a whole first part.
    static const QRegularExpression jwtPayload(
        QStringLiteral(R"((?<![A-Za-z0-9_\-])eyJ[A-Za-z0-9_\-]{10,}\.eyI(?=[A-Za-z0-9_\-]{8,}))"));
    static const QRegularExpression google(
        QStringLiteral(R"((?<![A-Za-z0-9])A[l1]za(?=[A-Za-z0-9_\-]{30,}))"));
    static const QRegularExpression jwtToken(QStringLiteral(R"(eyJ[A-Za-z0-9_\-\]|.@\\]{8,})"));
    // An e-mail address with a dotted local part whose "@" was read as "G"
    // (small monospaced text): lower-case letters or digits on both sides.
    static const QRegularExpression mail(QStringLiteral(
        R"((?<![A-Za-z0-9._%+\-@])[A-Za-z0-9_%+\-]+\.[A-Za-z0-9._%+\-]*[a-z0-9](G)[a-z0-9\-]+\.[A-Za-z]{2,}(?![A-Za-z0-9@]))"));
    // The last dot of an address's domain read as a dash, before a common
    // top-level domain, where the domain shows no dot at all.
    static const QRegularExpression dashedDomain(QStringLiteral(
        R"([A-Za-z0-9._%+\-]@[A-Za-z0-9]+(?:-[A-Za-z0-9]+)*(-)(?:com|org|net|edu|gov|io|dev|app|co|cn|uk|de)(?![A-Za-z0-9.\-@]))"));
    // The "1" of a "+1" country code read as "]", "|", "l" or "I" before a
    // grouped number.
    static const QRegularExpression countryCode(QStringLiteral(
        R"((?<![A-Za-z0-9+])\+([\]|lI])(?=[\s\-.]?\(?\d{3}\)?[\s\-.]\d{3}[\s\-.]\d{4}(?!\d)))"));
    QString folded = text;
    for (auto it = countryCode.globalMatch(folded); it.hasNext();)
        folded[it.next().capturedStart(1)] = QLatin1Char('1');
    for (auto it = mail.globalMatch(folded); it.hasNext();)
        folded[it.next().capturedStart(1)] = QLatin1Char('@');
    for (auto it = dashedDomain.globalMatch(folded); it.hasNext();)
        folded[it.next().capturedStart(1)] = QLatin1Char('.');
    for (const QRegularExpression* e : {&jwt, &jwtPart, &jwtPayload}) {
        for (auto it = e->globalMatch(folded); it.hasNext();) {
            const auto m = it.next();
            folded[m.capturedEnd() - 1] = QLatin1Char('J');
        }
    }
    for (auto it = google.globalMatch(folded); it.hasNext();)
        folded[it.next().capturedStart() + 1] = QLatin1Char('I');
    for (auto it = jwtToken.globalMatch(folded); it.hasNext();) {
        const auto m = it.next();
        // In a token with its second part's anchor (never an address): a
        // monospaced zero read as "@" (its inner dot), an "l" as "\".
        const bool twoParts = m.capturedView().contains(QLatin1String(".eyJ"));
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i) {
            if (folded.at(i) == QLatin1Char(']')) folded[i] = QLatin1Char('J');
            if (folded.at(i) == QLatin1Char('|')) folded[i] = QLatin1Char('I');
            if (twoParts && folded.at(i) == QLatin1Char('@')) folded[i] = QLatin1Char('0');
            if (twoParts && folded.at(i) == QLatin1Char('\\')) folded[i] = QLatin1Char('l');
        }
    }
    return folded;
}

// Whether part of a line that no rule matched almost looks like a secret:
// an anchor of a key or token rule in a confusable spelling or with a space
// in it, an e-mail address whose "@" was misread, or a long run of digits.
// Such lines are read again before the scanner gives up on them.
bool isNearMiss(const QString& text, const std::vector<SensitiveMatch>& matches) {
    static const QRegularExpression hints(QStringLiteral(
        R"((?i)(?:ey[jJ\]]|a[il1|]za|gh[pousr][_ ]|github|pat_|(?<![a-z])sk[-_ ]|akia|xox[baprs]|bearer)|)"
        R"([A-Za-z0-9._%+\-]{2,}[GQ&][A-Za-z0-9\-]{2,}\.[A-Za-z]{2,}|(?:\d[\s\-()]?){10,})"));
    for (auto it = hints.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A hint in the token of a match is no miss ("GITHUB_TOKEN=ghp_…").
        qsizetype start = m.capturedStart(), end = m.capturedEnd();
        while (start > 0 && !partsTokens(text, start - 1)) --start;
        while (end < text.size() && !partsTokens(text, end)) ++end;
        const bool matched = std::any_of(matches.begin(), matches.end(), [&](const SensitiveMatch& s) {
            return s.range().start < end && start < s.range().end;
        });
        if (!matched) return true;
    }
    return false;
}

// The line as read from a crop scaled by `scale`, back in the image's
// normalized space.
RecognizedTextLine mappedLine(const RecognizedTextLine& line, const QRect& crop, double scale,
                              QSize scaledSize, QSize imageSize) {
    const auto map = [&](const TextBox& b) {
        const double left = b.x * scaledSize.width() / scale + crop.left();
        const double top = (1.0 - b.y - b.height) * scaledSize.height() / scale + crop.top();
        const double w = b.width * scaledSize.width() / scale, h = b.height * scaledSize.height() / scale;
        return TextBox{left / imageSize.width(), 1.0 - (top + h) / imageSize.height(), w / imageSize.width(),
                       h / imageSize.height()};
    };
    RecognizedTextLine mapped;
    mapped.boundingBox = map(line.boundingBox);
    mapped.spaceGap = line.spaceGap * scaledSize.width() / scale / imageSize.width();
    for (const TextCandidate& candidate : line.candidates) {
        std::vector<std::optional<TextBox>> boxes;
        for (qsizetype i = 0; i < candidate.text().size(); ++i) {
            const auto b = candidate.boundingBox(i, i + 1);
            boxes.push_back(b ? std::optional(map(*b)) : std::nullopt);
        }
        mapped.candidates.emplace_back(candidate.text(), std::move(boxes));
    }
    return mapped;
}

bool mostlyOverlap(const NormalizedRect& a, const NormalizedRect& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 && 2 * w * h >= std::min(a.width * a.height, b.width * b.height);
}

NormalizedRect united(const NormalizedRect& a, const NormalizedRect& b) {
    const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const double right = std::max(a.x + a.width, b.x + b.width),
                 bottom = std::max(a.y + a.height, b.y + b.height);
    return NormalizedRect{left, top, right - left, bottom - top};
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
    : matcher_(std::move(matcher)), recognizer_(std::move(recognizer)) {}

std::vector<RecognizedTextLine> TextScanner::recognize(const QImage& image) const {
    return recognizer_->recognize(image, RecognitionLevel::accurate);
}

std::vector<RedactionRegion> TextScanner::sensitiveRegions(const QImage& image,
                                                           std::optional<RedactionStyle> style) const {
    std::vector<RedactionRegion> regions;
    QImage gray;
    const auto addRegions = [&](const RecognizedTextLine& line, const TextCandidate& candidate,
                                const std::vector<SensitiveMatch>& matches) {
        for (const SensitiveMatch& match : matches) {
            if (gray.isNull()) gray = image.convertToFormat(QImage::Format_Grayscale8);
            const TextBox box = tokenBox(line, candidate, match.range().start, match.range().end, gray)
                                    .value_or(line.boundingBox);
            const NormalizedRect rect =
                NormalizedRect::fromVisionBoundingBox(box.x, box.y, box.width, box.height, kRegionMargin);
            if (rect.isDegenerate()) continue;
            // Two matches of one token (or a token read twice) get one region.
            const auto same = std::find_if(regions.begin(), regions.end(), [&](const RedactionRegion& r) {
                return r.category == match.category() && mostlyOverlap(r.rect, rect);
            });
            if (same != regions.end()) {
                same->rect = united(same->rect, rect);
                continue;
            }
            const QString keyword =
                isMaskedCategory(match.category()) ? maskedSecret(match.matchedText()) : match.matchedText();
            regions.push_back(
                newRegion(rect, match.category(), style.value_or(defaultStyle(match.category())), keyword));
        }
    };
    const auto matchesIn = [this](const TextCandidate& candidate) {
        return matcher_.findMatches(foldedAnchors(candidate.text()));
    };
    std::vector<const RecognizedTextLine*> nearMisses;
    const std::vector<RecognizedTextLine> lines = recognize(image);
    for (const RecognizedTextLine& line : lines) {
        const TextCandidate* candidate = line.bestCandidate();
        if (!candidate) continue;
        const auto matches = matchesIn(*candidate);
        addRegions(line, *candidate, matches);
        if (isNearMiss(candidate->text(), matches)) nearMisses.push_back(&line);
    }
    // Near misses are read again, larger, from a crop of their line, all at
    // once: each reading waits mostly for the recognition threads.
    struct Reread {
        QRect crop;
        double scale = 1;
        QImage piece;
        std::vector<RecognizedTextLine> lines;
    };
    std::vector<Reread> rereads;
    for (const RecognizedTextLine* line : nearMisses) {
        const QSize size = image.size();
        const QRect box = toPixels(line->boundingBox, size);
        const int pad = std::max(4, box.height() / 2);
        const QRect crop = box.adjusted(-2 * pad, -pad, 2 * pad, pad).intersected(image.rect());
        if (crop.isEmpty()) continue;
        const double scale = std::clamp(kRereadLineHeight / std::max(1, box.height()), 1.5, 4.0);
        QImage piece = image.copy(crop).scaled(qRound(crop.width() * scale), qRound(crop.height() * scale),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (piece.isNull()) continue;
        rereads.push_back({crop, scale, std::move(piece), {}});
    }
    const auto readAgain = [this](Reread& reread) {
        try {
            reread.lines = recognizer_->recognize(reread.piece, RecognitionLevel::accurate);
        } catch (const TextRecognitionError&) {
            reread.lines.clear();
        }
    };
    std::vector<std::thread> readers;
    for (std::size_t i = 1; i < rereads.size(); ++i) {
        try {
            readers.emplace_back(readAgain, std::ref(rereads[i]));
        } catch (const std::system_error&) {
            readAgain(rereads[i]);  // no thread to be had: read it here
        }
    }
    if (!rereads.empty()) readAgain(rereads.front());
    for (std::thread& reader : readers) reader.join();
    for (const Reread& reread : rereads) {
        for (const RecognizedTextLine& again : reread.lines) {
            const RecognizedTextLine mapped =
                mappedLine(again, reread.crop, reread.scale, reread.piece.size(), image.size());
            const TextCandidate* candidate = mapped.bestCandidate();
            if (!candidate) continue;
            addRegions(mapped, *candidate, matchesIn(*candidate));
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
        // What the user boxed, as written: a "|" in it is text, not a cursor.
        lines = recognizer_->recognize(*piece, RecognitionLevel::verbatim);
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
    return graphemePrefix(texts.join(QLatin1Char(' ')), kMaximumTextLength);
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
