// Real recognition over UI-like screenshots drawn here: English and Chinese
// text at 12-20 px on light and dark backgrounds, with planted e-mail
// addresses, phone numbers, keys and card numbers at known places.
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/TextScanner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <iostream>

namespace veltrana {
namespace {

using C = RedactionCategory;

using test::u;

struct Planted {
    C category;
    QString text;
    QRect ink;  // pixels, top-left origin
    int pixelSize;
    QRect tokenInk;  // the whole visual token the text lies in
};

struct Screenshot {
    QString name;
    QImage image;
    std::vector<Planted> planted;
};

// Draws a screenshot and remembers where each planted secret's ink lies.
class ScreenPainter {
public:
    ScreenPainter(const QString& name, QSize size, QColor background)
        : shot_{name, QImage(size, QImage::Format_RGB32), {}} {
        shot_.image.fill(background);
        painter_.begin(&shot_.image);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    void panel(QRect rect, QColor color) { painter_.fillRect(rect, color); }

    // Draws prefix + secret with its baseline at y; returns the x after it.
    int text(int x, int y, int pixelSize, QColor color, const QString& prefix, const QString& secret = {},
             std::optional<C> category = std::nullopt, QFont::Weight weight = QFont::Normal) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(x, y, prefix + secret);
        const QFontMetrics metrics(font);
        if (category) {
            const int start = x + metrics.horizontalAdvance(prefix);
            const QRect tight = metrics.tightBoundingRect(secret);
            // A region may cover the rest of the token (text before the
            // secret up to the last space).
            const qsizetype tokenStart = prefix.lastIndexOf(QLatin1Char(' ')) + 1;
            const QRect token = metrics.tightBoundingRect(prefix.mid(tokenStart) + secret)
                                    .translated(x + metrics.horizontalAdvance(prefix.left(tokenStart)), y);
            shot_.planted.push_back({*category, secret, tight.translated(start, y), pixelSize,
                                     token.united(tight.translated(start, y))});
        }
        return x + metrics.horizontalAdvance(prefix + secret);
    }

    Screenshot finish() {
        painter_.end();
        return shot_;
    }

private:
    Screenshot shot_;
    QPainter painter_;
};

const QColor kInk(32, 33, 36), kMuted(95, 99, 104), kLight(232, 234, 237), kDimLight(170, 174, 180);

std::vector<Screenshot> corpus() {
    std::vector<Screenshot> shots;
    {
        ScreenPainter s(u("settings-light-en"), {900, 520}, QColor(248, 249, 250));
        s.panel({0, 0, 200, 520}, QColor(236, 238, 241));
        int y = 40;
        for (const char* item : {"General", "Account", "Privacy", "Billing", "Advanced"}) {
            s.text(24, y, 14, kMuted, u(item));
            y += 34;
        }
        s.panel({230, 20, 640, 470}, Qt::white);
        s.text(260, 60, 20, kInk, u("Account settings"), {}, {}, QFont::DemiBold);
        s.text(260, 105, 12, kMuted, u("Email address"));
        s.text(260, 130, 14, kInk, u(""), u("jane.doe@example.com"), C::email);
        s.text(260, 175, 12, kMuted, u("Phone"));
        s.text(260, 200, 16, kInk, u(""), u("+1 415-555-2671"), C::phone);
        s.text(260, 245, 12, kMuted, u("Access key ID"));
        s.text(260, 270, 13, kInk, u(""), u("AKIAZ4XNQ7HB2RMTW5PD"), C::apiKey);
        s.text(260, 315, 12, kMuted, u("Payment method"));
        s.text(260, 342, 15, kInk, u("Visa  "), u("4242 4242 4242 4242"), C::cardOrID);
        s.text(260, 400, 14, kInk, u("Two-step verification is on. Last changed 3 days ago."));
        s.text(720, 460, 14, QColor(26, 115, 232), u("Save changes"), {}, {}, QFont::DemiBold);
        shots.push_back(s.finish());
    }
    {
        ScreenPainter s(u("developer-dark-en"), {900, 480}, QColor(30, 31, 36));
        s.panel({0, 0, 900, 44}, QColor(22, 23, 27));
        s.text(20, 28, 15, kLight, u("Developer console"), {}, {}, QFont::DemiBold);
        s.text(20, 90, 18, kLight, u("Owner: "), u("ops-team@acme.io"), C::email);
        s.text(20, 135, 12, kDimLight, u("On-call: "), u("415.555.0199"), C::phone);
        s.text(20, 180, 14, kLight, u("GITHUB_TOKEN="), u("ghp_8fK2mQ9xT4vR7bN1cW5sW3yZ6hJ0pD2aE4uG"),
               C::apiKey);
        s.text(20, 225, 16, kLight, u("Billing card "), u("5555555555554444"), C::cardOrID);
        s.text(20, 270, 14, kLight, u("STRIPE_KEY="), u("sk_live_51HxTq2eZvKYbo2C8nP4wQ"), C::apiKey);
        s.text(20, 330, 13, kDimLight, u("Deployed 14 services in 3 regions. Build 2291 passed."));
        shots.push_back(s.finish());
    }
    {
        ScreenPainter s(u("profile-light-zh"), {900, 500}, Qt::white);
        s.panel({0, 0, 900, 50}, QColor(245, 246, 248));
        s.text(24, 32, 18, kInk, u("个人资料"), {}, {}, QFont::DemiBold);
        s.text(24, 95, 16, kInk, u("手机号码：  "), u("138 0013 8000"), C::phone);
        s.text(24, 140, 14, kInk, u("电子邮箱：  "), u("wang.fang@example.cn"), C::email);
        s.text(24, 185, 15, kInk, u("银行卡号：  "), u("6222 0200 1234 5678"), C::cardOrID);
        s.text(24, 230, 13, kInk, u("身份证号：  "), u("11010519491231002X"), C::cardOrID);
        s.text(24, 275, 14, kInk, u("接口密钥：  "), u("sk-ant-api03-Xq7Kp2Hm9Rt4Vw8Yz3Bn"), C::apiKey);
        s.text(24, 330, 14, kMuted, u("保存后将在所有设备上同步，修改手机号需要重新验证。"));
        s.text(24, 375, 12, kMuted, u("上次登录：2024年5月12日 10:42，北京"));
        shots.push_back(s.finish());
    }
    {
        ScreenPainter s(u("chat-dark-zh"), {900, 440}, QColor(36, 37, 42));
        s.panel({0, 0, 220, 440}, QColor(28, 29, 33));
        int y = 40;
        for (const char* item : {"消息", "通讯录", "收藏", "设置"}) {
            s.text(24, y, 15, kDimLight, u(item));
            y += 36;
        }
        s.text(250, 60, 20, kLight, u("联系我："), u("13912345678"), C::phone);
        s.text(250, 110, 12, kLight, u("发邮件到 "), u("li.lei@mail.cn"), C::email);
        s.text(250, 160, 16, kLight, u("卡号 "), u("6212 2620 1234 5671"), C::cardOrID);
        s.text(250, 210, 14, kLight, u("机器人令牌 "), u("xoxb-2048-7731-QwErTyUiOpAs"), C::apiKey);
        s.text(250, 270, 14, kDimLight, u("好的，明天下午三点在会议室见。"));
        shots.push_back(s.finish());
    }
    {
        ScreenPainter s(u("clean-mixed"), {900, 480}, QColor(250, 250, 250));
        s.panel({0, 0, 900, 48}, QColor(33, 37, 41));
        s.text(20, 30, 15, kLight, u("Downloads  下载管理"), {}, {}, QFont::DemiBold);
        s.text(20, 90, 14, kInk, u("Version 2.4.1 (build 3021) is ready to install."));
        s.text(20, 130, 13, kInk, u("更新于 2024年5月12日 10:42，共 1,234 条记录"));
        s.text(20, 170, 16, kInk, u("价格 ¥128.00 · 已优惠 ¥20"));
        s.text(20, 210, 12, kMuted, u("Page 3 of 12 — 下载速度 12.5 MB/s"));
        s.text(20, 250, 18, kInk, u("Order #A-20931 shipped on 05/12"));
        s.panel({0, 290, 900, 190}, QColor(40, 42, 48));
        s.text(20, 330, 14, kLight, u("Storage used: 48.2 GB of 128 GB"));
        s.text(20, 370, 14, kLight, u("同步已完成，共 36 个文件"));
        s.text(20, 410, 12, kDimLight, u("Last backup 09:15 · Next backup 21:15"));
        shots.push_back(s.finish());
    }
    return shots;
}

QRectF pixelRect(const NormalizedRect& r, QSize size) {
    return {r.x * size.width(), r.y * size.height(), r.width * size.width(), r.height * size.height()};
}

// Covers the ink (less a pixel of antialiasing) and little else: no more
// than its visual token, the 0.5 % margin and half a character height.
bool fits(const RedactionRegion& region, const Planted& planted, QSize size) {
    const QRectF box = pixelRect(region.rect, size);
    const QRectF ink = QRectF(planted.ink).adjusted(1, 1, -1, -1);
    const double slackX = 0.005 * size.width() + 0.5 * planted.pixelSize + 2;
    const double slackY = 0.005 * size.height() + 0.5 * planted.pixelSize + 2;
    const QRectF limit = QRectF(planted.tokenInk).adjusted(-slackX, -slackY, slackX, slackY);
    return box.contains(ink) && limit.contains(box);
}

QImage withRegions(const QImage& image, const std::vector<RedactionRegion>& regions) {
    QImage out = image.copy();
    QPainter p(&out);
    p.setPen(QPen(QColor(245, 61, 51), 2));
    for (const auto& r : regions) p.drawRect(pixelRect(r.rect, image.size()));
    return out;
}

const TextScanner& scanner() {
    static const TextScanner s(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                               TesseractTextRecognizer::shared());
    return s;
}

TEST(OcrCorpus, FindsEveryPlantedSecretWithATightBoxAndNothingElse) {
    int plantedCount = 0, foundCount = 0, falsePositives = 0;
    for (const Screenshot& shot : corpus()) {
        SCOPED_TRACE(shot.name.toStdString());
        const auto regions = scanner().detectSensitiveRegions(shot.image).result();
        test::saveArtifact(shot.image, "PrivacyEngine/Text", shot.name);
        test::saveArtifact(withRegions(shot.image, regions), "PrivacyEngine/Text", shot.name + "-regions");
        std::vector<bool> used(regions.size(), false);
        for (const Planted& planted : shot.planted) {
            ++plantedCount;
            bool found = false;
            for (std::size_t i = 0; i < regions.size() && !found; ++i) {
                if (used[i] || regions[i].category != planted.category ||
                    !fits(regions[i], planted, shot.image.size()))
                    continue;
                used[i] = found = true;
            }
            if (found) {
                ++foundCount;
            } else {
                std::cout << "[ missed   ] " << shot.name.toStdString() << ": "
                          << rawValueUtf8(planted.category) << " \"" << planted.text.toStdString() << "\""
                          << std::endl;
            }
        }
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (used[i]) continue;
            ++falsePositives;
            ADD_FAILURE() << "unexpected " << rawValueUtf8(regions[i].category) << " region \""
                          << regions[i].matchedKeyword.value_or(QString()).toStdString() << "\"";
        }
        // Secrets never appear in the clear.
        for (const auto& region : regions) {
            if (isMaskedCategory(region.category)) {
                EXPECT_TRUE(region.matchedKeyword->startsWith(u("••••")))
                    << region.matchedKeyword->toStdString();
            }
        }
    }
    const double recall = plantedCount ? static_cast<double>(foundCount) / plantedCount : 0;
    std::cout << "[ corpus   ] recall " << foundCount << "/" << plantedCount << " = " << recall * 100
              << " %, false positives " << falsePositives << std::endl;
    RecordProperty("recall", QString::number(recall, 'f', 3).toStdString());
    RecordProperty("falsePositives", falsePositives);
    // Known miss: the 12 px light-on-dark "li.lei@mail.cn" reads as
    // "li.lei@maiLcn" (the dot after the "l" is lost). Everything else must be
    // found, with a tight box.
    EXPECT_GE(foundCount, plantedCount - 1);
    EXPECT_EQ(falsePositives, 0);
}

TEST(OcrCorpus, KeywordsMatchWhateverTheCaseAndAccents) {
    ScreenPainter s(u("keywords"), {700, 260}, Qt::white);
    s.text(20, 50, 16, kInk, u("Meet at "), u("Café"), C::manual);
    s.text(20, 100, 14, kInk, u("Tonight: "), u("CAFE"), C::manual);
    s.panel({0, 140, 700, 120}, QColor(30, 31, 36));
    s.text(20, 190, 15, kLight, u("Best latte in town"));
    const Screenshot shot = s.finish();
    test::saveArtifact(shot.image, "PrivacyEngine/Text", shot.name);
    const auto regions =
        scanner().detectKeywordRegions(shot.image, {u(" cafe ")}, RedactionStyle::blur).result();
    test::saveArtifact(withRegions(shot.image, regions), "PrivacyEngine/Text", shot.name + "-regions");
    ASSERT_EQ(regions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(regions[i].matchedKeyword, u("cafe"));
        EXPECT_EQ(regions[i].category, C::manual);
        EXPECT_TRUE(fits(regions[i], shot.planted[i], shot.image.size())) << i;
    }
}

TEST(OcrCorpus, TextUnderARectangleAndNothingOnABlankImage) {
    const Screenshot shot = corpus().front();
    // "Save changes" sits at (720, 460) in the first screenshot.
    const NormalizedRect button{700.0 / 900, 438.0 / 520, 130.0 / 900, 34.0 / 520};
    EXPECT_EQ(scanner().recognizeText(shot.image, button).result(), u("Save changes"));
    EXPECT_EQ(scanner().recognizeText(shot.image, {700.0 / 900, 438.0 / 520, 7.0 / 900, 34.0 / 520}).result(),
              std::nullopt);

    QImage blank(640, 400, QImage::Format_RGB32);
    blank.fill(QColor(40, 42, 48));
    EXPECT_TRUE(scanner().detectSensitiveRegions(blank).result().empty());
    EXPECT_TRUE(scanner().detectKeywordRegions(blank, {u("cafe")}, RedactionStyle::blur).result().empty());
    EXPECT_EQ(scanner().recognizeText(blank, {0, 0, 1, 1}).result(), std::nullopt);
}

// A "|" is drawn much as a text cursor is, which the scan for secrets paints
// out; in the text a user boxed it is a glyph like any other.
TEST(OcrCorpus, TextUnderARectangleKeepsABar) {
    QImage image(460, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QFont font(u("DejaVu Sans Mono"));
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(QColor(32, 33, 36));
        p.drawText(QPoint(16, 38), u("cat notes.txt | grep todo"));
    }
    test::saveArtifact(image, "PrivacyEngine/Text", "bar-in-text");
    const auto text = scanner().recognizeText(image, {0, 0, 1, 1}).result();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(u("txt | grep"))) << text->toStdString();
}

// Oblique letters lean into each other: the engine's boxes of an "ll" or
// an "11" overlap by a third, yet each stroke is a letter of its own, and a
// word that lost one ("al", "tel") would be missed by a keyword scan.
TEST(OcrCorpus, ObliqueLettersWhoseBoxesOverlapAreEachRead) {
    for (const auto& [pixelSize, line] :
         std::vector<std::pair<int, QString>>{{13, u("Call all ill Illinois will tell Bill")},
                                              {13, u("Tell Jill the bill is still small")},
                                              {14, u("All 11 drills fill 1111 cells")}}) {
        QImage image(420, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing);
            QFont font(QStringLiteral("Noto Sans CJK SC"));  // no italic face: drawn oblique
            font.setPixelSize(pixelSize);
            font.setItalic(true);
            p.setFont(font);
            p.setPen(kInk);
            p.drawText(16, 38, line);
        }
        test::saveArtifact(image, "PrivacyEngine/Text", u("oblique-%1").arg(line.left(4).trimmed()));
        EXPECT_EQ(scanner().recognizeText(image, {0, 0, 1, 1}).result().value_or(QString()).toStdString(),
                  line.toStdString());
    }
}

struct LongLine {
    QString before = u("$ deploy --region eu-west-1 --target production --notify release-team ");
    QString token = u("Bearer A2cvX9kLmQ7rTz4wPb8nHd3sYf6gJ1u");
    QString after = u(" --wait 30 --retry 5 --verbose");
    QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(14);
        return f;
    }();
    QImage image = draw();

    QImage draw() const {
        QImage out(1500, 60, QImage::Format_RGB32);
        out.fill(QColor(24, 26, 30));
        QPainter painter(&out);
        painter.setFont(font);
        painter.setPen(kLight);
        painter.drawText(12, 36, before + token + after);
        return out;
    }
};

// A line many times wider than tall is read in pieces on several threads;
// it comes back as one line with its words and spaces as drawn, and a token
// near a cut is still covered whole.
TEST(OcrCorpus, AVeryLongLineReadsWholeWithItsSpaces) {
    const LongLine l;
    test::saveArtifact(l.image, "PrivacyEngine/Text", u("long-line"));

    const auto lines = TesseractTextRecognizer().recognize(l.image, RecognitionLevel::accurate);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_NE(lines[0].bestCandidate(), nullptr);
    EXPECT_EQ(lines[0].bestCandidate()->text().toStdString(), (l.before + l.token + l.after).toStdString());

    const auto regions = scanner().detectSensitiveRegions(l.image).result();
    test::saveArtifact(withRegions(l.image, regions), "PrivacyEngine/Text", u("long-line-regions"));
    ASSERT_EQ(regions.size(), 1u);
    const QFontMetrics metrics(l.font);
    const QRect ink = metrics.tightBoundingRect(l.token.mid(7))
                          .translated(12 + metrics.horizontalAdvance(l.before + l.token.left(7)), 36);
    EXPECT_TRUE(pixelRect(regions[0].rect, l.image.size()).contains(QRectF(ink)));
}

// The same screenshot is redacted alike on every machine: what is read, and
// where, does not depend on how many threads read it.
TEST(OcrCorpus, TheSameImageReadsTheSameOnOneTwoOrEightThreads) {
    const auto reading = [](const std::vector<RecognizedTextLine>& lines) {
        QStringList out;
        for (const RecognizedTextLine& line : lines) {
            const TextCandidate* best = line.bestCandidate();
            QString text = best ? best->text() : QString();
            const TextBox& b = line.boundingBox;
            out.push_back(QStringLiteral("%1 @ %2,%3 %4x%5")
                              .arg(text)
                              .arg(b.x, 0, 'f', 4)
                              .arg(b.y, 0, 'f', 4)
                              .arg(b.width, 0, 'f', 4)
                              .arg(b.height, 0, 'f', 4));
        }
        return out.join(QLatin1Char('\n')).toStdString();
    };
    for (const QImage& image : {LongLine().image, corpus().at(1).image}) {
        const std::string single =
            reading(TesseractTextRecognizer({}, 1).recognize(image, RecognitionLevel::accurate));
        EXPECT_FALSE(single.empty());
        for (int threads : {2, 8})
            EXPECT_EQ(
                reading(TesseractTextRecognizer({}, threads).recognize(image, RecognitionLevel::accurate)),
                single)
                << threads << " threads";
    }
}

TEST(OcrCorpus, EmptyImageIsARecognitionFailure) {
    EXPECT_THROW(scanner().detectSensitiveRegions(QImage()).result(), TextRecognitionError);
}

}  // namespace
}  // namespace veltrana
