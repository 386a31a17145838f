/*
 * Exports small tutorials through SocialCardExporter, as a folder of cards or as one long image,
 * and checks what lands on disk. A typical test builds a document and step assets from the
 * fixtures, lets exportWith write into a temporary folder, then reads the PNGs back and looks at
 * names, sizes, bytes or chosen pixels. The measuring and text-fitting functions are also called
 * directly, so a drawn picture can be held against the computed layout. Flat fill colours locate
 * images inside a picture, and call counters shared with the image providers show when an image is
 * requested. Each export test owns its temporary folder; only constants and helpers are shared.
 */
#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/SocialCardExporter.h"

#include "SocialFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

namespace veltrana {
namespace {

using namespace test;
using Palette = SocialCardExporter::Palette;

// Default options for exportWith. The first flag is the watermark, off here, and the second the
// metadata header, on here. Tests that compare heights or dark pixels depend on both the missing
// watermark and the light theme.
const ExportOptions kWarm{false, true, SocialTheme::warmEditorial};

// Builds a new exporter for each call, so nothing kept in an exporter object can pass from one
// export to the next. Exports into the same folder still meet through the files already there,
// which the tests for the " 2" names use.
ExportResult exportWith(ExportFormat format, const TutorialDocument& doc,
                        const std::vector<RenderedStepAsset>& assets, const QString& folder,
                        const ExportOptions& options = kWarm) {
    return SocialCardExporter(format).exportTutorial(doc, assets, folder, options);
}

// Covers three step shapes: image with detail, image without detail, and text only. The last has
// no image by design, so a run over these steps must leave stepsWithoutImage empty. The texts stay
// Chinese whatever language the document has; only names and fixed texts follow the document.
std::vector<RenderedStepAsset> threeSteps(QColor body = QColor(0x3c, 0x8d, 0xde)) {
    return {
        imageAsset(
            step(QStringLiteral("打开「系统设置」"), QStringLiteral("在桌面左上角点击活动菜单。"), 1440, 900),
            screenshot(1440, 900, body)),
        imageAsset(step(QStringLiteral("点击「网络」"), QString(), 1440, 900), screenshot(1440, 900, body)),
        textAsset(step(QStringLiteral("完成"), QStringLiteral("设置会自动保存。")))};
}

// The extents of the pixels of one exact colour (memory rows and columns).
struct Extent {
    // All four bounds are inclusive. left starts far beyond any column so that the first match
    // replaces it through std::min, while top at -1 means nothing has matched yet.
    int top = -1, bottom = -1, left = 1 << 30, right = -1;
    // The + 1 counts both end rows. Without a match this gives 1, not 0, and width() is negative,
    // so a caller has to compare with a larger bound or look at top to notice that the colour was
    // absent.
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};
// Returns the bounding box of the matching pixels, not proof that the box is filled. toRow is
// exclusive, and a negative value means down to the last row.
Extent extentOf(const QImage& image, QRgb colour, int fromRow = 0, int toRow = -1) {
    Extent e;
    if (toRow < 0) toRow = image.height();
    for (int y = fromRow; y < toRow; ++y) {
        // Reading a scan line as QRgb needs an image with 32 bits per pixel; another depth would
        // give wrong values or run past the row.
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so only red, green and blue have to agree. They must
            // agree exactly: edge pixels blended with a neighbouring colour do not count.
            if ((row[x] & 0xffffff) != (colour & 0xffffff)) continue;
            if (e.top < 0) e.top = y;
            e.bottom = y;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
        }
    }
    return e;
}

// The destination is two levels deep and neither level exists. Looking for the outer folder "new"
// after each attempt shows that the exporter rejects the empty asset list before it creates even
// the first level.
TEST(SocialCardExport, EmptyTutorialFailsBeforeAnyFolderExists) {
    QTemporaryDir temp;
    const QString destination = QDir(temp.path()).filePath(QStringLiteral("new/out"));
    for (ExportFormat format : {ExportFormat::xiaohongshuCards3x4, ExportFormat::xiaohongshuLongImage}) {
        try {
            exportWith(format, document(QStringLiteral("Guide"), CopyLanguage::en), {}, destination);
            FAIL() << "an empty tutorial was exported";
        } catch (const ExportError& error) {
            EXPECT_EQ(error.kind(), ExportError::Kind::emptyDocument);
        }
        // Runs after the catch for both formats, so a folder left by the first would also be seen
        // here.
        EXPECT_FALSE(QFileInfo::exists(QDir(temp.path()).filePath(QStringLiteral("new"))));
    }
}

// Three steps give four files, because the cover takes number 00 and step n takes number n. The
// language of the document selects the folder suffix and the cover name, while the step files keep
// "-step" in both languages looked at here.
TEST(SocialCardExport, CardsAreNamedByLanguageAndWrittenInOrder) {
    QTemporaryDir temp;
    const QString destination = QDir(temp.path()).filePath(QStringLiteral("exports"));
    const ExportResult result =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("周报"), CopyLanguage::zhHans),
                   threeSteps(), destination);
    EXPECT_EQ(result.format, ExportFormat::xiaohongshuCards3x4);
    const QString folder = QDir(destination).filePath(QStringLiteral("周报-小红书卡片"));
    const QStringList names = {QStringLiteral("00-封面.png"), QStringLiteral("01-step.png"),
                               QStringLiteral("02-step.png"), QStringLiteral("03-step.png")};
    ASSERT_EQ(result.outputURLs.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(result.outputURLs[i], QDir(folder).filePath(names[i]));
        const QImage card = readPng(result.outputURLs[i]);
        EXPECT_EQ(card.size(), QSize(1080, 1440)) << names[i].toStdString();
    }
    // The full listing has to match, so an extra file fails the test just as a missing one does.
    EXPECT_EQ(entries(folder), names) << "no temporary file is left behind";
    EXPECT_TRUE(result.stepsWithoutImage.empty());
    EXPECT_TRUE(result.skippedOutputs.empty());

    // A second export never touches the first: a new folder "… 2".
    const ExportResult again =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("周报"), CopyLanguage::zhHans),
                   threeSteps(), destination);
    // The clash is settled on the folder name, and the first output's parent is enough to see it.
    EXPECT_EQ(QFileInfo(again.outputURLs.front()).dir().dirName(), QStringLiteral("周报-小红书卡片 2"));

    // English names; Traditional Chinese has its own folder suffix and the Chinese cover name.
    const ExportResult english =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("Guide"), CopyLanguage::en),
                   threeSteps(), destination);
    EXPECT_EQ(QFileInfo(english.outputURLs.front()).dir().dirName(), QStringLiteral("Guide-cards"));
    EXPECT_EQ(QFileInfo(english.outputURLs.front()).fileName(), QStringLiteral("00-cover.png"));
    const ExportResult traditional =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("教學"), CopyLanguage::zhHant),
                   threeSteps(), destination);
    EXPECT_EQ(QFileInfo(traditional.outputURLs.front()).dir().dirName(), QStringLiteral("教學-分步卡片"));
    EXPECT_EQ(QFileInfo(traditional.outputURLs.front()).fileName(), QStringLiteral("00-封面.png"));
}

// Numbers are padded to two digits and grow to three when needed. With the cover at index 0, the
// 101 steps give 102 outputs, and index 100 is "100-step.png" rather than a cut or repeated
// number.
TEST(SocialCardExport, HundredAndFirstStepAndMissingImagesAreNamed) {
    QTemporaryDir temp;
    std::vector<RenderedStepAsset> assets;
    for (int i = 0; i < 101; ++i)
        assets.push_back(textAsset(step(QStringLiteral("Step %1").arg(i + 1), QString())));
    // Two ways of having no picture: a broken asset, and a provider that hands back a null QImage.
    // Both must still produce a card, which is why the output count stays at 102.
    assets[4] = brokenAsset(step(QStringLiteral("Broken"), QString(), 1440, 900));
    assets[9] = imageAsset(step(QStringLiteral("Empty image"), QString(), 1440, 900), QImage());
    const ExportResult result =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("Long"), CopyLanguage::en),
                   assets, temp.path());
    ASSERT_EQ(result.outputURLs.size(), 102);
    EXPECT_EQ(QFileInfo(result.outputURLs[99]).fileName(), QStringLiteral("99-step.png"));
    EXPECT_EQ(QFileInfo(result.outputURLs[100]).fileName(), QStringLiteral("100-step.png"));
    EXPECT_EQ(QFileInfo(result.outputURLs[101]).fileName(), QStringLiteral("101-step.png"));
    // Step numbers count from 1, so assets[4] and assets[9] are reported as 5 and 10. The 99
    // text-only steps never promised an image and are not listed.
    EXPECT_EQ(result.stepsWithoutImage, (std::vector<int>{5, 10}));
}

// The cover search has to pass a text-only step and a broken one before it reaches a picture, and
// must stop there. The counters tell the two uses of an image apart: one call for the cover and
// one for the step's own card.
TEST(SocialCardExport, CoverTakesTheFirstImageFoundAndShowsSubtitleOrSwipeHint) {
    QTemporaryDir temp;
    auto first = std::make_shared<std::atomic<int>>(0);
    auto third = std::make_shared<std::atomic<int>>(0);
    auto fourth = std::make_shared<std::atomic<int>>(0);
    // One flat colour makes the check independent of scaling and cropping: a pixel inside the
    // drawn picture keeps exactly this value, and PNG stores it without loss.
    const QImage magenta = [] {
        QImage i(1440, 900, QImage::Format_RGB32);
        i.fill(QColor(250, 0, 250));
        return i;
    }();
    std::vector<RenderedStepAsset> assets = {
        textAsset(step(QStringLiteral("Read the notes"), QString())),
        brokenAsset(step(QStringLiteral("Broken"), QString(), 1440, 900)),
        imageAsset(step(QStringLiteral("Open settings"), QString(), 1440, 900), magenta, third),
        imageAsset(step(QStringLiteral("Click Save"), QString(), 1440, 900), screenshot(1440, 900), fourth),
    };
    (void)first;
    const ExportResult result =
        exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("Guide"), CopyLanguage::en),
                   assets, temp.path());
    const QImage cover = readPng(result.outputURLs[0]);
    saveArtifact(cover, "SocialCards", "cover-image-from-third-step");
    // The cover image is the third step's (magenta); the fourth's provider ran only for its own card.
    EXPECT_EQ(pixelAt(cover, 540, 400), QColor(250, 0, 250));
    EXPECT_EQ(*third, 2);  // the cover search and its own card
    EXPECT_EQ(*fourth, 1);
    // The broken step is named once, although it also lies in front of the image that the cover
    // ends up with.
    EXPECT_EQ(result.stepsWithoutImage, (std::vector<int>{2}));

    // An empty subtitle shows the swipe hint: the same picture as that text given as the subtitle.
    auto coverBytes = [&](const QString& subtitle, const QString& folderName) {
        // Each variant gets its own folder, so the three exports cannot push each other to a
        // numbered name. Only the first output, the cover, is compared.
        const QString folder = QDir(temp.path()).filePath(folderName);
        const ExportResult r = exportWith(ExportFormat::xiaohongshuCards3x4,
                                          document(QStringLiteral("周报"), CopyLanguage::zhHans, subtitle),
                                          threeSteps(), folder);
        return fileBytes(r.outputURLs[0]);
    };
    const QByteArray hint = coverBytes(QString(), QStringLiteral("a"));
    EXPECT_EQ(hint, coverBytes(swipeHint(CopyLanguage::zhHans), QStringLiteral("b")));
    EXPECT_NE(hint, coverBytes(QStringLiteral("每周五下午提交"), QStringLiteral("c")));
}

// Compares whole files byte by byte, so a difference in pixels or in data stored beside them would
// show. File names are not compared.
TEST(SocialCardExport, MetadataHeaderChangesNothingAndControlCharactersAreNotDrawn) {
    QTemporaryDir temp;
    auto bytesOf = [&](ExportFormat format, const QString& title, bool metadata, const QString& folderName) {
        const QString folder = QDir(temp.path()).filePath(folderName);
        const ExportResult r = exportWith(format, document(title, CopyLanguage::zhHans), threeSteps(), folder,
                                          ExportOptions{true, metadata, SocialTheme::crispMinimal});
        QByteArray all;
        for (const QString& url : r.outputURLs) all += fileBytes(url);
        return all;
    };
    // Without the NUL, BEL, ESC, DEL and C1 characters this title reads 周报, the same as the plain
    // one. Equal bytes therefore mean that none of them left a box, a gap or a shifted glyph.
    const QString hostile =
        QStringLiteral("周") + QChar(u'\0') + QStringLiteral("报\x07\x1b") + QChar(0x7f) + QChar(0x9b);
    for (ExportFormat format : {ExportFormat::xiaohongshuCards3x4, ExportFormat::xiaohongshuLongImage}) {
        // The number of the format goes into the folder names to keep the two rounds of the loop
        // apart.
        const QString tag = QString::number(static_cast<int>(format));
        const QByteArray plain = bytesOf(format, QStringLiteral("周报"), true, tag + QStringLiteral("plain"));
        // Stops here if nothing was read, since two empty results would compare equal and prove
        // nothing.
        ASSERT_FALSE(plain.isEmpty());
        EXPECT_EQ(plain, bytesOf(format, QStringLiteral("周报"), false, tag + QStringLiteral("nometa")));
        EXPECT_EQ(plain, bytesOf(format, hostile, true, tag + QStringLiteral("hostile")));
    }
}

// The titles try to climb out of the folder, to reverse the displayed text with U+202E (which
// makes "gnp.exe" look like "exe.png"), and to be nothing but dots. The title goes into the folder
// name for cards and into the file name for the long image.
TEST(SocialCardExport, HostileTitlesStayInsideTheDestination) {
    QTemporaryDir temp;
    const QString destination = QDir(temp.path()).filePath(QStringLiteral("out"));
    for (const QString& title :
         {QStringLiteral("../../x"), QStringLiteral("\u202Egnp.exe"), QStringLiteral("..")}) {
        for (ExportFormat format : {ExportFormat::xiaohongshuCards3x4, ExportFormat::xiaohongshuLongImage}) {
            const ExportResult r =
                exportWith(format, document(title, CopyLanguage::en), threeSteps(), destination);
            const QFileInfo output(r.outputURLs.front());
            // Cards lie one folder deeper than the long image, so two steps up lead to the
            // destination for cards and one step for the long image.
            const QString parent = format == ExportFormat::xiaohongshuCards3x4
                                       ? QFileInfo(output.absolutePath()).absolutePath()
                                       : output.absolutePath();
            EXPECT_EQ(parent, QFileInfo(destination).absoluteFilePath()) << output.filePath().toStdString();
            EXPECT_FALSE(output.fileName().contains(QChar(0x202E)));
            EXPECT_FALSE(output.fileName().startsWith(u'.')) << output.fileName().toStdString();
        }
    }
    // A sibling of "out" would mean that something was written one level above the destination.
    EXPECT_EQ(entries(temp.path()), QStringList{QStringLiteral("out")});
}

struct ThemeCase {
    SocialTheme theme;
    const char* name;
};
const ThemeCase kThemes[] = {{SocialTheme::warmEditorial, "warm"},
                             {SocialTheme::crispMinimal, "crisp"},
                             {SocialTheme::midnightTech, "midnight"}};

// The expected y values grow upwards: the palette's top colour is looked for at height - 1 and its
// bottom colour at 0. extentOf and inkRows count rows from the top instead, so coordinates cannot
// be moved between the two kinds of check unchanged.
TEST(SocialCardExport, EachThemePaintsItsColours) {
    QTemporaryDir temp;
    for (const ThemeCase& t : kThemes) {
        const Palette palette = SocialCardExporter::palette(t.theme);
        const QString folder = QDir(temp.path()).filePath(QString::fromUtf8(t.name));
        const ExportOptions options{true, false, t.theme};
        const ExportResult cards =
            exportWith(ExportFormat::xiaohongshuCards3x4, document(QStringLiteral("Guide"), CopyLanguage::en),
                       threeSteps(), folder, options);
        const QImage cover = readPng(cards.outputURLs[0]);
        const QImage card = readPng(cards.outputURLs[1]);
        SCOPED_TRACE(t.name);
        for (const QImage& image : {cover, card}) {
            // Opposite corners are the ends of the gradient. The small tolerance is needed because
            // a corner pixel may already lie a little way along it.
            EXPECT_LE(colourDistance(pixelAt(image, 0, image.height() - 1), palette.bgTop), 3);
            EXPECT_LE(colourDistance(pixelAt(image, 1079, 0), palette.bgBottom), 3);
        }
        // Cover: the frame's inside, the pill at (106, 1266) 48 tall.
        EXPECT_LE(colourDistance(pixelAt(cover, 1000, 1300), palette.cardBG), 1);
        // Halfway up the pill, 1266 + 24 = 1290, and 6 to the right of its left edge at 106, which
        // lands on the fill near the edge.
        EXPECT_LE(colourDistance(pixelAt(cover, 112, 1290), palette.accent), 2);
        // Step card: the frame's inside and the badge disc at (98, 1290).
        EXPECT_LE(colourDistance(pixelAt(card, 1000, 1300), palette.cardBG), 1);
        EXPECT_LE(colourDistance(pixelAt(card, 106, 1316), palette.accent), 2);
        // Counts nearly white pixels in a patch of 30 by 40 within the badge. More than 30 of the
        // 1200 shows that a number is drawn without tying the test to the shape of a digit.
        int white = 0;
        for (int x = 110; x < 140; ++x)
            for (int y = 1296; y < 1336; ++y)
                white += colourDistance(pixelAt(card, x, y), DrawColor::white()) < 40;
        EXPECT_GT(white, 30) << "the step number";

        const ExportResult longImage =
            exportWith(ExportFormat::xiaohongshuLongImage,
                       document(QStringLiteral("Guide"), CopyLanguage::en), threeSteps(), folder, options);
        const QImage tall = readPng(longImage.outputURLs[0]);
        EXPECT_LE(colourDistance(pixelAt(tall, 0, tall.height() - 1), palette.bgTop), 3);
        EXPECT_LE(colourDistance(pixelAt(tall, 1079, 0), palette.bgBottom), 3);
        EXPECT_LE(colourDistance(pixelAt(tall, 1000, tall.height() - 60), palette.cardBG), 1);
        EXPECT_LE(colourDistance(pixelAt(tall, 84, tall.height() - 97), palette.accent), 2) << "header pill";
        // The checks above take their expected colours from the palette itself, so they would
        // still pass with a light palette. This one sets an absolute limit: the dark theme's
        // background must stay under 80 on the 0 to 255 lightness scale.
        if (t.theme == SocialTheme::midnightTech) {
            EXPECT_LT(pixelAt(card, 20, 700).lightness(), 80);
            EXPECT_LT(pixelAt(tall, 540, 20).lightness(), 80);
        }
    }
}

// Holds three things together: the height a picture's proportions call for, the total from
// measureLongImageCard, and the place where the picture really appears in the exported file.
TEST(SocialLongImage, HeightFollowsTheMeasuresAndImagesFillTheirBoxes) {
    QTemporaryDir temp;
    const QRgb green = qRgb(0, 200, 0);
    auto solid = [&](int w, int h) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(green);
        return i;
    };
    // The full width is 924, and the height that follows is kept between 260 and 760. 1440 x 900
    // gives 924 x 900 / 1440 = 577.5. 3000 x 300 would give 92.4, so the box is raised to 260 and
    // the picture keeps 92.4 inside it. 800 x 2000 would give 2310, so the box is held at 760; the
    // picture then fills the 2 units taller frame, 762 high and 762 x 0.4 = 304.8 wide.
    struct Case {
        QSize pixels;
        double drawHeight;
        QSizeF drawn;
    } cases[] = {{{1440, 900}, 577.5, {924, 577.5}},
                 {{3000, 300}, 260, {924, 92.4}},
                 {{800, 2000}, 760, {304.8, 762}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels.width());
        // One asset with its size known, one whose size is learnt from the provider.
        for (bool sizeKnown : {true, false}) {
            // A size of 0 x 0 stands for unknown. Measuring then has to ask the provider once,
            // while a known size must be enough without loading the image.
            TutorialStep s =
                step(QStringLiteral("Open the panel"), QStringLiteral("The panel lists every device."),
                     sizeKnown ? c.pixels.width() : 0, sizeKnown ? c.pixels.height() : 0);
            s.imageFileName = QStringLiteral("A.png");
            auto calls = std::make_shared<std::atomic<int>>(0);
            const RenderedStepAsset asset = imageAsset(s, solid(c.pixels.width(), c.pixels.height()), calls);
            const TutorialDocument doc = document(QStringLiteral("Guide"), CopyLanguage::en);
            const SocialCardExporter::MeasuredCard card =
                SocialCardExporter::measureLongImageCard(asset, SocialCardExporter::fontFace(doc.language));
            EXPECT_DOUBLE_EQ(card.imageDrawHeight, c.drawHeight);
            EXPECT_EQ(*calls, sizeKnown ? 0 : 1);
            // The fixed parts add up to 68 + 12 + 22 = 102. For the 1440 x 900 picture the card is
            // therefore 679.5 taller than its title and detail together.
            EXPECT_DOUBLE_EQ(card.totalHeight,
                             card.titleHeight + 68 + 12 + card.detailHeight + 22 + c.drawHeight);

            const QString folder =
                QDir(temp.path()).filePath(QStringLiteral("%1-%2").arg(c.pixels.width()).arg(sizeKnown));
            const ExportResult r = exportWith(ExportFormat::xiaohongshuLongImage, doc, {asset}, folder);
            const QImage image = readPng(r.outputURLs[0]);
            EXPECT_EQ(image.width(), 1080);
            // Height computed from the measured card must equal that of the written file, or
            // drawing and measuring have drifted apart. The false matches the watermark setting in
            // kWarm.
            EXPECT_EQ(image.height(), SocialCardExporter::longImageHeight(doc, {card}, false));
            // The image box starts 34 above the card's bottom (44 + 36 + 34 above the picture's bottom).
            const Extent e = extentOf(image, green);
            const double boxHeight = c.drawHeight + 2;
            const double boxBottomRow = image.height() - (44 + 36 + 34);
            // The picture is centred vertically in its box. For 3000 x 300 the box is 262 high,
            // the spare space is (262 - 92.4) / 2 = 84.8, and the top is expected at height - 114
            // - 262 + 84.8, which is height - 291.2.
            const double drawnTop = boxBottomRow - boxHeight + (boxHeight - c.drawn.height()) / 2;
            // The 2-wide frame covers one pixel of the image along each edge.
            EXPECT_NEAR(e.width(), c.drawn.width() - 2, 2);
            EXPECT_NEAR(e.height(), c.drawn.height() - 2, 2);
            EXPECT_NEAR(e.top, drawnTop + 1, 2);
            // right is inclusive, so the + 1 turns it into the outer edge. Columns 79 to 1000 give
            // 1080 / 2 = 540.
            EXPECT_NEAR((e.left + e.right + 1) / 2.0, 540, 1.5) << "centred in the width";
        }
    }

    // A text-only step without detail: title + 68, at least 120.
    const auto textOnly = SocialCardExporter::measureLongImageCard(
        textAsset(step(QStringLiteral("Done"), QString())), FontFace::simplifiedChinese);
    // Exactly 120 means that the lower limit applies here: title height plus 68 does not exceed
    // it.
    EXPECT_DOUBLE_EQ(textOnly.totalHeight, 120);
    EXPECT_DOUBLE_EQ(textOnly.imageDrawHeight, 0);
}

TEST(SocialLongImage, WatermarkNamesAndMissingImages) {
    QTemporaryDir temp;
    const TutorialDocument guide = document(QStringLiteral("Guide"), CopyLanguage::en);
    std::vector<RenderedStepAsset> assets = threeSteps();
    assets.push_back(brokenAsset(step(QStringLiteral("Broken"), QString(), 1440, 900)));
    // Both exports go into the same folder in this order, so the plain one takes the free name and
    // the branded one gets " 2".
    const ExportResult plain = exportWith(ExportFormat::xiaohongshuLongImage, guide, assets, temp.path());
    const ExportResult branded = exportWith(ExportFormat::xiaohongshuLongImage, guide, assets, temp.path(),
                                            {true, true, SocialTheme::warmEditorial});
    EXPECT_EQ(QFileInfo(plain.outputURLs[0]).fileName(), QStringLiteral("Guide-long-image.png"));
    EXPECT_EQ(QFileInfo(branded.outputURLs[0]).fileName(), QStringLiteral("Guide-long-image 2.png"));
    EXPECT_EQ(plain.format, ExportFormat::xiaohongshuLongImage);
    // Only the broken fourth step is listed; the third is text only and lacks nothing.
    EXPECT_EQ(plain.stepsWithoutImage, (std::vector<int>{4}));
    const QImage off = readPng(plain.outputURLs[0]);
    const QImage on = readPng(branded.outputURLs[0]);
    saveArtifact(on, "SocialLongImage", "watermark-on");
    // The watermark makes the picture taller instead of taking room from the cards.
    EXPECT_EQ(on.height() - off.height(), 48);
    // Everything above the footer band is the same picture, shifted by 48 rows... except the
    // gradient; so look at the brand line's band: text pixels only with the watermark.
    auto darkInBand = [](const QImage& image) {
        // Counts pixels below lightness 180 in a band of 28 rows by 480 columns. That works only
        // on a light theme, where the background itself stays above the limit.
        int n = 0;
        for (int y = 56; y < 84; ++y)
            for (int x = 300; x < 780; ++x) n += pixelAt(image, x, y).lightness() < 180;
        return n;
    };
    EXPECT_GT(darkInBand(on), 50);
    EXPECT_EQ(darkInBand(off), 0);

    const ExportResult traditional =
        exportWith(ExportFormat::xiaohongshuLongImage, document(QStringLiteral("教學"), CopyLanguage::zhHant),
                   assets, temp.path());
    EXPECT_EQ(QFileInfo(traditional.outputURLs[0]).fileName(), QStringLiteral("教學-長圖.png"));
    const ExportResult simplified =
        exportWith(ExportFormat::xiaohongshuLongImage, document(QStringLiteral("周报"), CopyLanguage::zhHans),
                   assets, temp.path());
    EXPECT_EQ(QFileInfo(simplified.outputURLs[0]).fileName(), QStringLiteral("周报-长图.png"));

    // An empty subtitle shows the tagline.
    const QString a = QDir(temp.path()).filePath(QStringLiteral("a"));
    const QString b = QDir(temp.path()).filePath(QStringLiteral("b"));
    // Both sides have the same title, steps and options, so equal bytes leave the subtitle as the
    // only thing that could have differed, and it did not. Separate folders keep the file names
    // equal too.
    EXPECT_EQ(fileBytes(exportWith(ExportFormat::xiaohongshuLongImage, guide, assets, a).outputURLs[0]),
              fileBytes(exportWith(ExportFormat::xiaohongshuLongImage,
                                   document(QStringLiteral("Guide"), CopyLanguage::en,
                                            longImageTagline(CopyLanguage::en)),
                                   assets, b)
                            .outputURLs[0]));
}

// Each of the 300 steps states a size of 800 x 2000 and so needs an image box 760 high, which
// makes at least 228,000 rows. Because the stated sizes are enough for measuring, the export can
// fail before it asks for a single picture.
TEST(SocialLongImage, PictureAboveTheCapFailsWithoutDrawingOrWriting) {
    QTemporaryDir temp;
    auto calls = std::make_shared<std::atomic<int>>(0);
    std::vector<RenderedStepAsset> assets;
    for (int i = 0; i < 300; ++i) {
        // The real images are tiny and their pixels are never set, which does not matter as long
        // as no provider runs. All steps share one counter, so a single request from any of them
        // would show.
        assets.push_back(imageAsset(step(QStringLiteral("Step"), QString(), 800, 2000),
                                    QImage(8, 20, QImage::Format_RGB32), calls));
    }
    const TutorialDocument doc = document(QStringLiteral("Huge"), CopyLanguage::zhHans);
    try {
        exportWith(ExportFormat::xiaohongshuLongImage, doc, assets, temp.path());
        FAIL() << "a picture above the cap was made";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.kind(), ExportError::Kind::failedToWriteOutput);
        EXPECT_EQ(error.detail(), ExportEngineLocalization::text("无法创建长图画布"));
    }
    EXPECT_EQ(*calls, 0) << "no image is requested before the canvas exists";
    // An empty folder also rules out a half-written or temporary file.
    EXPECT_TRUE(entries(temp.path()).isEmpty());
}

// Cards and long images in every theme and in six languages, for a reviewer.
TEST(SocialCardExport, ArtifactsInEveryThemeAndSixLanguages) {
    // Runs 6 languages times 3 themes, 18 rounds. The one thing asserted is the number of cards;
    // the rest is pictures to look at.
    QTemporaryDir temp;
    struct LanguageCase {
        CopyLanguage language;
        const char* tag;
        QString title;
        QString first;
        QString detail;
    } languages[] = {
        {CopyLanguage::zhHans, "zh-Hans", QStringLiteral("连接公司 Wi-Fi 网络 🚀"),
         QStringLiteral("打开「设置」"), QStringLiteral("点击屏幕右上角的网络图标，然后选择「设置」。")},
        {CopyLanguage::zhHant, "zh-Hant", QStringLiteral("連接公司網路"), QStringLiteral("打開「設定」"),
         QStringLiteral("點擊畫面右上角的網路圖示，然後選擇「設定」。")},
        {CopyLanguage::ja, "ja", QStringLiteral("社内 Wi-Fi に接続する"), QStringLiteral("「設定」を開く"),
         QStringLiteral("画面右上のネットワークアイコンをクリックし、「設定」を選びます。")},
        {CopyLanguage::ko, "ko", QStringLiteral("회사 Wi-Fi 연결하기"), QStringLiteral("「설정」 열기"),
         QStringLiteral("화면 오른쪽 위의 네트워크 아이콘을 클릭한 다음 「설정」을 선택합니다.")},
        {CopyLanguage::en, "en", QStringLiteral("Connect to the office Wi-Fi"),
         QStringLiteral("Open Settings"),
         QStringLiteral("Click the network icon in the top right corner, then choose Settings.")},
        {CopyLanguage::de, "de", QStringLiteral("Mit dem Büro-WLAN verbinden"),
         QStringLiteral("Einstellungen öffnen"),
         QStringLiteral("Klicke oben rechts auf das Netzwerksymbol und wähle „Einstellungen“.")},
    };
    int themeIndex = 0;
    for (const LanguageCase& l : languages) {
        for (const ThemeCase& t : kThemes) {
            std::vector<RenderedStepAsset> assets = {
                imageAsset(step(l.first, l.detail, 1440, 900), screenshot(1440, 900)),
                imageAsset(step(l.first + QStringLiteral(" 2"), QString(), 800, 1400),
                           screenshot(800, 1400, QColor(0x6a, 0x4c, 0x9c))),
                textAsset(step(l.first + QStringLiteral(" 3"), l.detail)),
            };
            const QString name =
                QStringLiteral("%1-%2").arg(QString::fromUtf8(l.tag), QString::fromUtf8(t.name));
            const QString folder = QDir(temp.path()).filePath(name);
            // The counter runs on across languages, and with three themes per language the
            // watermark pattern flips each time: on, off, on and then off, on, off. Every theme is
            // thus shown both with and without it.
            const ExportOptions options{(themeIndex++ % 2) == 0, true, t.theme};
            const TutorialDocument doc = document(l.title, l.language);
            const ExportResult cards =
                exportWith(ExportFormat::xiaohongshuCards3x4, doc, assets, folder, options);
            ASSERT_EQ(cards.outputURLs.size(), 4);
            saveArtifact(readPng(cards.outputURLs[0]), "SocialCards", name + QStringLiteral("-cover"));
            saveArtifact(readPng(cards.outputURLs[1]), "SocialCards", name + QStringLiteral("-step1"));
            saveArtifact(readPng(cards.outputURLs[3]), "SocialCards", name + QStringLiteral("-step3"));
            const ExportResult tall =
                exportWith(ExportFormat::xiaohongshuLongImage, doc, assets, folder, options);
            saveArtifact(readPng(tall.outputURLs[0]), "SocialLongImage", name);
        }
    }
}

}  // namespace
}  // namespace veltrana

namespace veltrana {
namespace {

using namespace test;

// Cutting must keep whole leading lines, mark the cut, stay within 300 and still use as much of
// that height as possible. The huge height of 1e9 makes measureTextHeight report the full height
// instead of stopping at a limit.
TEST(SocialTextFit, ATextCutToFitEndsInAnEllipsis) {
    const TextStyle font{22, FontWeight::regular, {}, FontFace::simplifiedChinese};
    QStringList lines;
    for (int i = 1; i <= 31; ++i) lines << QStringLiteral("第 %1 行").arg(i);
    const QString detail = lines.join(u'\n');

    const QString shown = SocialCardExporter::fitText(detail, 884, font, 5, 300);
    const QStringList shownLines = shown.split(u'\n');
    // At least two lines are needed for the loop below to compare anything. Fewer than 31 proves
    // that a cut took place and leaves a next line for the check of the height.
    ASSERT_GT(shownLines.size(), 1);
    ASSERT_LT(shownLines.size(), 31);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Leaves out the last shown line, because that one carries the ellipsis and may differ from
    // its source.
    for (int i = 0; i + 1 < shownLines.size(); ++i) EXPECT_EQ(shownLines[i], lines[i]);
    EXPECT_LE(SocialCardExporter::measureTextHeight(shown, 884, font, 5, 1e9), 300);
    // One more line would not have fitted.
    EXPECT_GT(SocialCardExporter::measureTextHeight(lines.mid(0, shownLines.size() + 1).join(u'\n'), 884,
                                                    font, 5, 1e9),
              300);

    // What fits is left alone; a single line too wide for one line wraps, and is cut only by height.
    EXPECT_EQ(SocialCardExporter::fitText(lines.mid(0, 3).join(u'\n'), 884, font, 5, 300),
              lines.mid(0, 3).join(u'\n'));
    // A text without spaces or line breaks has no line to drop, so the cut has to fall inside the
    // wrapped run of characters.
    const QString longWord(400, QChar(u'字'));
    const QString cut = SocialCardExporter::fitText(longWord, 200, font, 5, 60);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_LE(SocialCardExporter::measureTextHeight(cut, 200, font, 5, 1e9), 60);
}

// Rows (from the top) of a card in which a text of the palette's body or
// title colour has ink between columns `left` and `right`.
std::vector<int> inkRows(const QImage& card, int left, int right, int fromRow, int toRow) {
    // Rows come out in rising order and at most once each, because the scan leaves a row at its
    // first hit. bands relies on that order.
    std::vector<int> rows;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = left; x < right; ++x) {
            const QColor c = card.pixelColor(x, y);
            // Ink is a colour whose neighbouring channels differ by less than 40 and whose
            // brightest channel is below 200. Pure green fails the first test, with 0 against 255,
            // and a light background fails the second, so neither the test picture nor a light
            // card counts as text.
            const bool grey = std::abs(c.red() - c.green()) < 40 && std::abs(c.green() - c.blue()) < 40;
            if (grey && std::max({c.red(), c.green(), c.blue()}) < 200) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Counts runs of consecutive rows; a gap of one row starts a new run. Rows 300, 301, 302, 340, 341
// give 2, and an empty list gives 0.
int bands(const std::vector<int>& rows) {
    int count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] > rows[i - 1] + 1) ++count;
    return count;
}

TEST(SocialCardExport, ALongDetailEndsAboveTheImageAndTheCoverSubtitleIsWhole) {
    QTemporaryDir dir;
    QStringList lines;
    for (int i = 1; i <= 31; ++i) lines << QStringLiteral("第 %1 行：在左侧边栏定位到网络选项").arg(i);
    // A narrow picture leaves room beside it where a text behind it would show.
    QImage green(200, 100, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    const std::vector<RenderedStepAsset> assets = {
        imageAsset(step(QStringLiteral("长说明"), lines.join(u'\n'), 200, 100), green)};
    TutorialDocument doc =
        document(QStringLiteral("标题"), CopyLanguage::zhHans, QStringLiteral("一\n二\n三"));
    const ExportResult result = exportWith(ExportFormat::xiaohongshuCards3x4, doc, assets, dir.path());
    // The cover and one step card.
    ASSERT_EQ(result.outputURLs.size(), 2);

    const QImage card = readPng(result.outputURLs[1]);
    const Extent image = extentOf(card, qRgb(0, 255, 0));
    // The source is only 100 high, so this needs the picture to be found and enlarged. It also
    // stops the test when no green was found, because such an extent has height 1 and its top of
    // -1 would make the row ranges below meaningless.
    ASSERT_GT(image.height(), 150);
    EXPECT_FALSE(inkRows(card, 98, 300, 120, image.top - 20).empty());  // the detail is there
    EXPECT_TRUE(inkRows(card, 98, 982, image.top - 19, image.bottom + 1).empty())
        << "text behind the image from row " << image.top;

    // The cover shows all three lines of its subtitle (a box of 68 points held one).
    const QImage cover = readPng(result.outputURLs[0]);
    // Bands are separate strokes rather than lines: 一 is one stroke, while 二 and 三 have strokes
    // stacked above each other with gaps between them.
    const std::vector<int> rows = inkRows(cover, 106, 300, 300, 700);
    EXPECT_GE(bands(rows), 3);
}

}  // namespace
}  // namespace veltrana
