// The scanner over the rendered evaluation set: how many planted secrets it
// finds per category, whether every found one is covered to its last
// character, whether anything else is flagged, and whether plain Tesseract
// can still read any found secret once the screenshot is redacted.
#include "OcrEvaluationCorpus.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/RedactionRenderer.h"
#include "PrivacyEngine/TextScanner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <tesseract/baseapi.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace veltrana {
namespace {

using C = RedactionCategory;
using corpus::PlantedText;
using corpus::Screenshot;

template <typename E>
std::string raw(E value) {
    return std::string(rawValueUtf8(value));
}

QRect toPixels(const TextBox& box, QSize size) {
    return QRectF(box.x * size.width(), (1.0 - box.y - box.height) * size.height(), box.width * size.width(),
                  box.height * size.height())
        .toAlignedRect();
}

QRect regionPixels(const RedactionRegion& region, QSize size) {
    return RedactionRenderer::pixelArea(region, size.width(), size.height());
}

// A glyph counts as covered when its ink, less a pixel of antialiasing, lies
// inside the region's drawn area.
bool covers(const QRect& area, const QRect& ink) {
    const QRect core = ink.width() > 2 && ink.height() > 2 ? ink.adjusted(1, 1, -1, -1) : ink;
    return area.contains(core);
}

double coveredShare(const QRect& area, const PlantedText& planted) {
    int covered = 0;
    for (const QRect& glyph : planted.glyphInk) covered += covers(area, glyph) ? 1 : 0;
    return planted.glyphInk.empty() ? 0 : static_cast<double>(covered) / planted.glyphInk.size();
}

// Letters and digits only, case-folded: what a reader of the image learns.
QString essence(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber()) out += c.toCaseFolded();
    return out;
}

// Whether `read` holds any four consecutive letters or digits of the secret.
bool readsPart(const QString& secret, const QString& read) {
    const QString s = essence(secret), r = essence(read);
    const qsizetype n = std::min<qsizetype>(4, s.size());
    for (qsizetype i = 0; i + n <= s.size(); ++i)
        if (r.contains(s.mid(i, n))) return true;
    return false;
}

// One plain Tesseract engine per thread (the library's defaults, LSTM,
// English: every planted secret is Latin), reading a crop as one block.
QString plainRead(const QImage& crop) {
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    if (!api) {
        api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init("/usr/share/tesseract-ocr/5/tessdata", "eng", tesseract::OEM_LSTM_ONLY) != 0) return {};
        api->SetVariable("debug_file", "/dev/null");
    }
    const QImage gray = crop.convertToFormat(QImage::Format_Grayscale8);
    api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, static_cast<int>(gray.bytesPerLine()));
    api->SetSourceResolution(144);
    std::unique_ptr<char[]> text(api->GetUTF8Text());
    api->Clear();
    return text ? QString::fromUtf8(text.get()) : QString();
}

// The secret's area with a margin, scaled so its text is about 32 px tall.
QImage secretCrop(const QImage& image, const PlantedText& planted) {
    const int m = planted.pixelSize / 2 + 2;
    const QRect area = planted.ink.adjusted(-m, -m, m, m).intersected(image.rect());
    const double scale = std::clamp(32.0 / planted.pixelSize, 1.0, 2.0);
    return image.copy(area).scaled(qRound(area.width() * scale), qRound(area.height() * scale),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage withRegions(const QImage& image, const std::vector<RedactionRegion>& regions) {
    QImage out = image.copy();
    QPainter p(&out);
    p.setPen(QPen(QColor(245, 61, 51), 2));
    for (const auto& r : regions) p.drawRect(regionPixels(r, image.size()));
    return out;
}

const TextScanner& scanner() {
    static const TextScanner s(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                               TesseractTextRecognizer::shared());
    return s;
}

struct CategoryFigures {
    int planted = 0, found = 0, partial = 0;
};

struct Figures {
    std::map<C, CategoryFigures> categories;
    int falsePositives = 0, decoyHits = 0, oversized = 0;
    std::map<RedactionStyle, int> foundLeaks;
    int missedLeaks = 0, missed = 0, touchedMisses = 0;
    std::vector<std::string> notes;
};

struct ShotResult {
    const Screenshot* shot = nullptr;
    std::vector<RedactionRegion> regions;
    std::vector<bool> found;  // per secret
};

TEST(OcrEvaluation, FindsAndCoversEveryPlantedSecretAndNothingElse) {
    std::vector<Screenshot> shots = corpus::evaluationScreenshots();
    ASSERT_GE(shots.size(), 30u);
#ifdef VELTRANA_EVALUATION_SUBSET
    for (std::size_t i = 0, kept = 0; i < shots.size(); ++i)
        if (i % 3 == 0) shots[kept++] = shots[i];
    shots.resize((shots.size() + 2) / 3);
#endif

    // Several screenshots at once: each scan's page analysis alone leaves
    // most recognition threads idle.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    std::vector<ShotResult> results(shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) results[i].shot = &shots[i];
    QElapsedTimer clock;
    clock.start();
    QtConcurrent::blockingMap(&pool, results, [](ShotResult& r) {
        r.regions = scanner().sensitiveRegions(r.shot->image, std::nullopt);
    });

    // Development aid: what the recogniser read on every screenshot.
    if (qEnvironmentVariableIsSet("VELTRANA_EVAL_DUMP")) {
        for (const Screenshot& shot : shots) {
            std::cout << "== " << shot.name.toStdString() << "\n";
            for (const auto& line : scanner().recognize(shot.image))
                std::cout << "   | " << line.bestCandidate()->text().toStdString() << "\n";
        }
    }

    const qint64 scanMs = clock.elapsed();
    Figures figures;
    const auto note = [&figures](const std::string& text) { figures.notes.push_back(text); };
    for (ShotResult& r : results) {
        const Screenshot& shot = *r.shot;
        const QSize size = shot.image.size();
        test::saveArtifact(shot.image, "PrivacyEngine/Evaluation", shot.name);
        test::saveArtifact(withRegions(shot.image, r.regions), "PrivacyEngine/Evaluation",
                           shot.name + "-regions");
        std::vector<QRect> areas;
        for (const auto& region : r.regions) areas.push_back(regionPixels(region, size));
        for (const PlantedText& secret : shot.secrets) {
            CategoryFigures& cat = figures.categories[secret.category];
            ++cat.planted;
            bool found = false;
            for (std::size_t i = 0; i < r.regions.size() && !found; ++i)
                found = r.regions[i].category == secret.category && coveredShare(areas[i], secret) >= 0.95;
            r.found.push_back(found);
            if (!found) {
                const bool touched = std::any_of(areas.begin(), areas.end(),
                                                 [&](const QRect& a) { return coveredShare(a, secret) > 0; });
                figures.touchedMisses += touched ? 1 : 0;
                note(std::string(touched ? "part-hid " : "missed   ") + shot.name.toStdString() + ": " +
                     raw(secret.category) + " \"" + secret.text.toStdString() + "\"");
                continue;
            }
            ++cat.found;
            for (const QRect& glyph : secret.glyphInk) {
                if (std::none_of(areas.begin(), areas.end(),
                                 [&](const QRect& a) { return covers(a, glyph); })) {
                    ++cat.partial;
                    note("partial  " + shot.name.toStdString() + ": \"" + secret.text.toStdString() + "\"");
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < r.regions.size(); ++i) {
            const QRect& a = areas[i];
            const auto touches = [&](const PlantedText& p) { return a.intersects(p.ink); };
            const bool onSecret = std::any_of(shot.secrets.begin(), shot.secrets.end(), touches);
            if (!onSecret) {
                ++figures.falsePositives;
                if (std::any_of(shot.decoys.begin(), shot.decoys.end(), touches)) ++figures.decoyHits;
                note("flagged  " + shot.name.toStdString() + ": " + raw(r.regions[i].category) + " \"" +
                     r.regions[i].matchedKeyword.value_or(QString()).toStdString() + "\"");
                continue;
            }
            // A region stays within the visual tokens of the secrets it covers.
            QRect limit;
            for (const PlantedText& p : shot.secrets) {
                if (!touches(p)) continue;
                const int slack = static_cast<int>(0.005 * size.width()) + p.pixelSize / 2 + 2;
                limit = limit.united(p.tokenInk.adjusted(-slack, -slack, slack, slack));
            }
            if (!limit.contains(a)) {
                ++figures.oversized;
                note("oversize " + shot.name.toStdString() + ": " +
                     r.regions[i].matchedKeyword.value_or(QString()).toStdString());
            }
        }
        for (const auto& region : r.regions) {
            if (isMaskedCategory(region.category)) {
                EXPECT_TRUE(region.matchedKeyword->startsWith(QString::fromUtf8("••••")));
            }
        }
    }

    // Redact in every style and let plain Tesseract read each secret's area.
    struct LeakCheck {
        const QImage* redacted;
        const PlantedText* secret;
        RedactionStyle style;
        bool found;
        std::string shot;
        bool leaked = false;
    };
    std::vector<QImage> redactedImages;
    redactedImages.reserve(results.size() * 3);
    std::vector<LeakCheck> checks;
    const RedactionRenderer renderer;
    for (const ShotResult& r : results) {
        for (RedactionStyle style :
             {RedactionStyle::pixelate, RedactionStyle::blur, RedactionStyle::solidBlock}) {
            std::vector<RedactionRegion> styled = r.regions;
            for (auto& region : styled) region.style = style;
            redactedImages.push_back(renderer.renderRedactions(styled, r.shot->image));
            // Missed secrets are read once, found ones in every style.
            for (std::size_t k = 0; k < r.shot->secrets.size(); ++k)
                if (r.found[k] || style == RedactionStyle::pixelate)
                    checks.push_back({&redactedImages.back(), &r.shot->secrets[k], style, r.found[k],
                                      r.shot->name.toStdString()});
        }
    }
    QThreadPool readers;
    readers.setMaxThreadCount(QThread::idealThreadCount());
    QtConcurrent::blockingMap(&readers, checks, [](LeakCheck& c) {
        c.leaked = readsPart(c.secret->text, plainRead(secretCrop(*c.redacted, *c.secret)));
    });
    const qint64 leakMs = clock.elapsed() - scanMs;
    std::set<const PlantedText*> missedLeaking;
    for (const LeakCheck& c : checks) {
        if (!c.leaked) continue;
        if (c.found) {
            ++figures.foundLeaks[c.style];
            note("leak     " + c.shot + " (" + raw(c.style) + "): \"" + c.secret->text.toStdString() + "\"");
        } else {
            missedLeaking.insert(c.secret);
        }
    }
    figures.missedLeaks = static_cast<int>(missedLeaking.size());

    int planted = 0, found = 0, partial = 0;
    std::ostringstream table;
    table << std::fixed << std::setprecision(1);
    for (const auto& [category, cat] : figures.categories) {
        planted += cat.planted;
        found += cat.found;
        partial += cat.partial;
        table << "[ eval     ] " << std::setw(12) << raw(category) << "  found " << cat.found << "/"
              << cat.planted << " = " << 100.0 * cat.found / cat.planted << " %, partial " << cat.partial
              << "\n";
        RecordProperty("recall_" + raw(category),
                       QString::number(static_cast<double>(cat.found) / cat.planted, 'f', 3).toStdString());
    }
    figures.missed = planted - found;
    table << "[ eval     ] overall found " << found << "/" << planted << " = " << 100.0 * found / planted
          << " %, partial " << partial << ", missed but partly covered " << figures.touchedMisses
          << ", false positives " << figures.falsePositives << " (decoys " << figures.decoyHits
          << "), oversized " << figures.oversized << "\n";
    table << "[ eval     ] leaks of found secrets after redaction: pixelate "
          << figures.foundLeaks[RedactionStyle::pixelate] << ", blur "
          << figures.foundLeaks[RedactionStyle::blur] << ", solid "
          << figures.foundLeaks[RedactionStyle::solidBlock] << "; missed ones still read "
          << figures.missedLeaks << "/" << figures.missed << "\n";
    table << "[ eval     ] scans " << scanMs << " ms, leak reading " << leakMs << " ms\n";
    for (const std::string& n : figures.notes) table << "[ eval     ] " << n << "\n";
    std::cout << table.str() << std::flush;
    RecordProperty("recall", QString::number(static_cast<double>(found) / planted, 'f', 3).toStdString());
    RecordProperty("partial", partial);
    RecordProperty("falsePositives", figures.falsePositives);

    EXPECT_GE(found, 0.95 * planted);
    for (const auto& [category, cat] : figures.categories)
        EXPECT_GE(cat.found, 0.95 * cat.planted) << raw(category);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(figures.falsePositives, 0);
    EXPECT_LE(figures.oversized, 1);
    for (const auto& [style, leaks] : figures.foundLeaks) EXPECT_EQ(leaks, 0) << raw(style);
}

// Whether every drawn character of the secret lies under one of the regions.
bool coveredWhole(const std::vector<RedactionRegion>& regions, const PlantedText& secret, QSize size) {
    return std::all_of(secret.glyphInk.begin(), secret.glyphInk.end(), [&](const QRect& glyph) {
        return std::any_of(regions.begin(), regions.end(),
                           [&](const RedactionRegion& r) { return covers(regionPixels(r, size), glyph); });
    });
}

QString lineHolding(const std::vector<RecognizedTextLine>& lines, const QString& part) {
    for (const auto& line : lines)
        if (line.bestCandidate() && line.bestCandidate()->text().contains(part))
            return line.bestCandidate()->text();
    return {};
}

TEST(OcrFaults, MonospaceKeyAndDottedEmailAreReadWithoutInsertedSpacesAndCoveredWhole) {
    const Screenshot shot = corpus::smallScreenshot(
        QStringLiteral("fault-monospace"), {760, 130}, QColor(24, 24, 27), QColor(212, 212, 212),
        QStringLiteral("DejaVu Sans Mono"), 15,
        {{QStringLiteral("export OPENAI_API_KEY="), QStringLiteral("sk-proj-Dz79kQ2mXv8LtR4pWn6bYc3H"),
          C::apiKey},
         {QStringLiteral("git config user.email "), QStringLiteral("lucas.yang@northwind.io"), C::email}});
    test::saveArtifact(shot.image, "PrivacyEngine/Evaluation", shot.name);
    const auto lines = scanner().recognize(shot.image);
    EXPECT_TRUE(
        lineHolding(lines, QStringLiteral("sk-proj-Dz79")).contains(QStringLiteral("sk-proj-Dz79kQ2mXv8L")))
        << lineHolding(lines, QStringLiteral("sk-proj")).toStdString();
    EXPECT_TRUE(
        lineHolding(lines, QStringLiteral("@northwind")).contains(QStringLiteral("lucas.yang@northwind.io")))
        << lineHolding(lines, QStringLiteral("northwind")).toStdString();
    const auto regions = scanner().detectSensitiveRegions(shot.image).result();
    test::saveArtifact(withRegions(shot.image, regions), "PrivacyEngine/Evaluation", shot.name + "-regions");
    ASSERT_EQ(shot.secrets.size(), 2u);
    for (const PlantedText& secret : shot.secrets)
        EXPECT_TRUE(coveredWhole(regions, secret, shot.image.size())) << secret.text.toStdString();
}

TEST(OcrFaults, WarmUpMakesTheEnginesOnceAndScansStillWork) {
    QFuture<void> first = scanner().prewarm();
    first.waitForFinished();
    EXPECT_TRUE(scanner().prewarm().isFinished());
    QImage blank(200, 60, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(scanner().detectSensitiveRegions(blank).result().empty());
}

TEST(OcrFaults, CardNumberInABlueChatBubbleIsFound) {
    const Screenshot shot = corpus::smallScreenshot(
        QStringLiteral("fault-bubble"), {520, 80}, Qt::white, Qt::white, QStringLiteral("Noto Sans CJK SC"),
        16, {{QStringLiteral("card "), QStringLiteral("4242 4242 4242 4242"), C::cardOrID}},
        QColor(10, 132, 255));
    const auto regions = scanner().detectSensitiveRegions(shot.image).result();
    test::saveArtifact(withRegions(shot.image, regions), "PrivacyEngine/Evaluation", shot.name + "-regions");
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].category, C::cardOrID);
    EXPECT_TRUE(coveredWhole(regions, shot.secrets.at(0), shot.image.size()));
}

// Scans the screenshots and checks every planted secret is found in its
// category and covered to its last glyph, by a region that stays on its own
// line (no more than a third of the text size above or below its token) and
// within half a character of its token's ends (the label before it and the
// words after it stay readable); and that no region lies anywhere else (on a
// decoy, say).
void expectEverySecretCoveredWholeAndNothingElse(std::vector<Screenshot> shots) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    std::vector<ShotResult> results(shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) results[i].shot = &shots[i];
    QtConcurrent::blockingMap(&pool, results, [](ShotResult& r) {
        r.regions = scanner().sensitiveRegions(r.shot->image, std::nullopt);
    });
    for (const ShotResult& r : results) {
        const Screenshot& shot = *r.shot;
        SCOPED_TRACE(shot.name.toStdString());
        const QSize size = shot.image.size();
        test::saveArtifact(shot.image, "PrivacyEngine/Evaluation", shot.name);
        test::saveArtifact(withRegions(shot.image, r.regions), "PrivacyEngine/Evaluation",
                           shot.name + "-regions");
        // What was read, for a failure's message only (it reads again).
        const auto read = [&shot, size]() {
            std::string text;
            for (const auto& line : scanner().recognize(shot.image)) {
                const QRect box = toPixels(line.boundingBox, size);
                text += "\n    | " + line.bestCandidate()->text().toStdString() + "  (" +
                        std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                        std::to_string(box.width()) + "x" + std::to_string(box.height()) + ")";
            }
            return text;
        };
        std::vector<bool> used(r.regions.size(), false);
        for (const PlantedText& secret : shot.secrets) {
            bool found = false;
            for (std::size_t i = 0; i < r.regions.size(); ++i) {
                const QRect area = regionPixels(r.regions[i], size);
                if (!area.intersects(secret.ink)) continue;
                used[i] = true;
                if (r.regions[i].category != secret.category || !coveredWhole({r.regions[i]}, secret, size))
                    continue;
                found = true;
                const int slackX = static_cast<int>(0.005 * size.width()) + secret.pixelSize / 2 + 2;
                const int slackY = static_cast<int>(0.005 * size.height()) + secret.pixelSize / 3 + 2;
                EXPECT_TRUE(secret.tokenInk.adjusted(-slackX, -slackY, slackX, slackY).contains(area))
                    << secret.text.toStdString() << " covered by a region beyond its line: " << area.x()
                    << "," << area.y() << " " << area.width() << "x" << area.height() << " over the token at "
                    << secret.tokenInk.x() << "," << secret.tokenInk.y() << " " << secret.tokenInk.width()
                    << "x" << secret.tokenInk.height() << "; read:" << read();
            }
            EXPECT_TRUE(found) << raw(secret.category) << " \"" << secret.text.toStdString()
                               << "\" not covered whole; read:" << read();
        }
        for (std::size_t i = 0; i < r.regions.size(); ++i)
            EXPECT_TRUE(used[i]) << "unexpected " << raw(r.regions[i].category) << " region \""
                                 << r.regions[i].matchedKeyword.value_or(QString()).toStdString()
                                 << "\"; read:" << read();
    }
}

// A text editor showing line numbers: the gutter before the text must not
// make the monospaced line read as proportional (spaces put around "." and
// "@"), whether the text cursor is drawn in the line or not; the
// address is covered whole, local part included, and the key on the next
// line by a box of its own line only.
TEST(OcrFaults, SecretsBesideALineNumberGutterAreCoveredWhole) {
    const std::vector<corpus::LineSpec> lines = {
        {QStringLiteral("# Release checklist"), {}, C::manual},
        {QStringLiteral("Contact e-mail: "), QStringLiteral("alice.sample@example.org"), C::email},
        {QStringLiteral("API key: "), QStringLiteral("AIzaSyD4kX9mQ2vR7tL1pN8bW3cF6hJ0yU5eZa1"), C::apiKey},
        {QStringLiteral("Build: "), QStringLiteral("4111111111111112"), C::manual,
         QStringLiteral(" (staging)")},
    };
    // 13 px as Qt draws it and 14 px hinted, as GTK does; the cursor nowhere,
    // inside the address, at the start of its line, just after it, inside the key.
    std::vector<Screenshot> shots;
    const std::pair<const char*, std::optional<corpus::TextCursor>> cursors[] = {
        {"no-cursor", std::nullopt},
        {"cursor-in-address", corpus::TextCursor{1, 22}},
        {"cursor-line-start", corpus::TextCursor{1, 0}},
        {"cursor-after-address", corpus::TextCursor{1, 40}},
        {"cursor-in-key", corpus::TextCursor{2, 20}},
    };
    for (const auto& [name, cursor] : cursors)
        for (const auto& [size, hinted] : {std::pair{13, false}, std::pair{14, true}})
            shots.push_back(
                corpus::editorWithGutter(QStringLiteral("gutter-%1px-%2").arg(size).arg(QLatin1String(name)),
                                         size, hinted, lines, cursor));
    expectEverySecretCoveredWholeAndNothingElse(std::move(shots));
}

// Light themes, monospaced text of 13-15 px: in chat bubbles of soft and of
// solid fills (some as inline code in a box of its own), and in fields
// standing inline after their label, boxed or plain.
TEST(OcrFaults, SmallMonospaceSecretsOnLightFillsAndInBoxedFieldsAreCoveredWhole) {
    const QString plusTag = QStringLiteral("ops+alerts@acme-corp.com");
    const QString underscore = QStringLiteral("dev_team@mail.example.org");
    const QString google = QStringLiteral("AIzaSyD4kX9mQ2vR7tL1pN8bW3cF6hJ0yU5eZa1");
    const QString jwt = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MjEifQ.Xk3vQ9pL2mR7tW8y");
    const QString slack = QStringLiteral("xoxb-2048-7731-QwErTyUiOpAs");
    const QColor ink(32, 33, 36), grey(233, 233, 235), softBlue(225, 238, 255), softGreen(220, 248, 198);
    const QColor blue(10, 132, 255), green(7, 193, 96);
    const std::pair<QColor, QColor> codeBox{QColor(246, 246, 246), QColor(221, 221, 221)};
    std::vector<Screenshot> shots;
    for (int size : {13, 14, 15}) {
        const QString suffix = QStringLiteral("-%1px").arg(size);
        shots.push_back(corpus::lightMonospaceChat(
            QStringLiteral("light-chat") + suffix, size,
            {{{QStringLiteral("write to "), plusTag, C::email}, grey, ink},
             {{QStringLiteral("or "), underscore, C::email, QStringLiteral(" instead")}, softBlue, ink, true},
             {{QStringLiteral("key "), google, C::apiKey}, softGreen, ink, false, true, codeBox},
             {{QStringLiteral("jwt: "), jwt, C::secretToken}, blue, Qt::white, true, false},
             {{QStringLiteral("bot token "), slack, C::apiKey}, grey, ink, false, true, codeBox},
             {{QStringLiteral("hash "), QStringLiteral("9b1deb4d3b7d4bad9bdd2b0d7b3dcb6d"), C::manual},
              green,
              Qt::white,
              true}}));
        shots.push_back(
            corpus::inlineFields(QStringLiteral("inline-fields") + suffix, size,
                                 {{QStringLiteral("Notify"), plusTag, C::email},
                                  {QStringLiteral("Reply-to"), underscore, C::email},
                                  {QStringLiteral("Maps key"), google, C::apiKey},
                                  {QStringLiteral("Session"), jwt, C::secretToken},
                                  {QStringLiteral("Slack bot"), slack, C::apiKey},
                                  {QStringLiteral("Server"), QStringLiteral("192.168.10.24"), C::manual}}));
    }
    // A light form at 15 px: a token set plain after its label, a key in a
    // box; hashes beside them, plain and boxed, stay unflagged.
    shots.push_back(corpus::inlineFields(
        QStringLiteral("inline-form-15px"), 15,
        {{{QStringLiteral("Session"),
           QStringLiteral(
               "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI1NDM3OCIsImlhdCI6MTY0NjEyNTY0N30.mghzem9yPVUJa_c5q52RYf"),
           C::secretToken},
          false},
         {{QStringLiteral("Maps key"), QStringLiteral("AIzaWisCgEBCY8f5N3_ynbdrZRzsGQBJg3UHKwk"), C::apiKey}},
         {{QStringLiteral("Session"),
           QStringLiteral("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJ1aWQiOjE3OX0.LoevhZC0x0awirH_juQbLi"),
           C::secretToken},
          false},
         {{QStringLiteral("Maps key"), QStringLiteral("AIzaCmmdKTxp_TkSF2RCdKDFRuNw5GCf-hA6ILI"), C::apiKey}},
         {{QStringLiteral("Commit"), QStringLiteral("3f9a2c7e1b4d8f06a5c3e2d1b0a9f8e7d6c5b4a3"), C::manual},
          false},
         {{QStringLiteral("Request"), QStringLiteral("9b1deb4d3b7d4bad9bdd2b0d7b3dcb6d"), C::manual}}}));
    expectEverySecretCoveredWholeAndNothingElse(std::move(shots));
}

// A recogniser that read the start of a token and lost its tail.
class TailLosingRecognizer : public TextRecognizer {
public:
    TailLosingRecognizer(RecognizedTextLine line) : line_(std::move(line)) {}
    std::vector<RecognizedTextLine> recognize(const QImage&, RecognitionLevel) const override {
        return {line_};
    }

private:
    RecognizedTextLine line_;
};

TEST(OcrFaults, ATokenWhoseTailIsMisreadIsCoveredToItsLastCharacter) {
    const QString token = QStringLiteral("ghp_7hYtR2kLmN9qPzX4vB8cWd3FheLJJk6s");
    const Screenshot shot = corpus::smallScreenshot(
        QStringLiteral("fault-tail"), {620, 60}, Qt::white, QColor(32, 33, 36), QStringLiteral("DejaVu Sans"),
        16, {{QStringLiteral("key "), token, C::apiKey, QStringLiteral("  ok")}});
    const PlantedText& secret = shot.secrets.at(0);
    const QSize size = shot.image.size();
    // Read as "key ghp_7hYtR2kLmN9qPzX4vB8cWd3F he" + nothing: the engine put a
    // space in the token and lost its last characters; the boxes it gives are
    // right for what it read.
    const int keep = 26;  // "ghp_...3F"
    QString text = QStringLiteral("key ") + token.left(keep) + QStringLiteral(" he");
    std::vector<std::optional<TextBox>> boxes;
    const auto normalized = [&](const QRect& r) {
        return TextBox{double(r.left()) / size.width(), 1.0 - double(r.bottom() + 1) / size.height(),
                       double(r.width()) / size.width(), double(r.height()) / size.height()};
    };
    const QRect row(0, secret.ink.top() - 2, 1, secret.ink.height() + 4);
    const int keyLeft = secret.ink.left() - 40;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(normalized(QRect(keyLeft + 9 * i, row.top(), 8, row.height())));
    boxes.push_back(std::nullopt);
    for (int i = 0; i < keep + 2; ++i) {
        const QRect& g = secret.glyphInk.at(static_cast<std::size_t>(i));
        if (i == keep) boxes.push_back(std::nullopt);
        boxes.push_back(normalized(QRect(g.left(), row.top(), g.width(), row.height())));
    }
    RecognizedTextLine line;
    line.candidates.emplace_back(text, boxes);
    line.boundingBox = normalized(
        QRect(QPoint(keyLeft, row.top()), QPoint(secret.glyphInk.at(keep + 1).right(), row.bottom())));
    line.spaceGap = 4.0 / size.width();
    const TextScanner fake(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                           std::make_shared<TailLosingRecognizer>(line));
    const auto regions = fake.sensitiveRegions(shot.image, std::nullopt);
    test::saveArtifact(withRegions(shot.image, regions), "PrivacyEngine/Evaluation", shot.name + "-regions");
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].category, C::apiKey);
    EXPECT_TRUE(coveredWhole(regions, secret, size));
    // ... and not the next word.
    EXPECT_LT(regionPixels(regions[0], size).right(), secret.ink.right() + 12);
}

}  // namespace
}  // namespace veltrana
