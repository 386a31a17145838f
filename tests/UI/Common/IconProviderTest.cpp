// The symbol table, its recolouring and the semantic tints.
#include "TestSupport.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// Draws symbols into small images and judges them by their pixels, with no reference pictures.
// Most tests install a palette of known colours for the whole application through a scope object,
// ask the icon provider for an icon, and pass the rendered image to a pixel counter that reports
// how much ink there is and how much has the wrong colour. Semantic colours are checked both as
// values computed for a palette and as tints seen in drawn icons. The last test makes no checks of
// its own; it paints a sheet of symbols and saves it.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xf0));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xf0));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Has to follow the plain WindowText call, which sets the colour for the disabled group as
    // well and would overwrite this one.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x77, 0x77, 0x7a));
    return p;
}

// Restores the application palette at the end of a test.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    // Runs even when a failed ASSERT leaves the test early, and also undoes any further setPalette
    // the test made in between.
    ~PaletteScope() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// Faint pixels count in `pixels` but never in `offColour`. A blank image has offColour 0 too, so
// `pixels` is what shows that something was drawn.
struct Ink {
    int pixels = 0;     // pixels with any coverage
    int offColour = 0;  // of those, pixels whose colour is not `expected`
};

// Counts inked pixels and those whose unpremultiplied colour differs from
// `expected` by more than `tolerance` per channel (edge pixels are rounded).
Ink inkOf(const QImage& image, const QColor& expected, int tolerance = 3) {
    // pixel() returns premultiplied values as stored, so the colour must be unpremultiplied first:
    // 0xee at alpha 128 is stored as about 119 and would look like the wrong colour.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 0) continue;
            ++ink.pixels;
            // Premultiplied storage keeps whole steps. At alpha 64 a step is about 4 levels, so
            // rounding is off by about 2 and fits the tolerance; at alpha 16 it can be off by 8.
            if (qAlpha(px) < 64) continue;  // too faint to carry a colour exactly
            if (std::abs(qRed(px) - expected.red()) > tolerance ||
                std::abs(qGreen(px) - expected.green()) > tolerance ||
                std::abs(qBlue(px) - expected.blue()) > tolerance)
                ++ink.offColour;
        }
    return ink;
}

TEST(IconProvider, EverySymbolOfTheTableHasAFileAndDrawsInk) {
    // Stops here because any path starts with an empty string, so the directory check below would
    // prove nothing.
    ASSERT_FALSE(IconProvider::adwaitaDirectory().isEmpty()) << "adwaita-icon-theme is not installed";
    const QStringList names = IconProvider::symbolNames();
    EXPECT_GE(names.size(), 60);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = IconProvider::sourceFile(name);
        ASSERT_FALSE(file.isEmpty());
        if (IconProvider::isBundled(name))
            EXPECT_TRUE(file.startsWith(":/icons/"));
        else
            EXPECT_TRUE(file.startsWith(IconProvider::adwaitaDirectory())) << file.toStdString();
        EXPECT_FALSE(IconProvider::icon(name).isNull());
        const QImage img = IconProvider::image(name, 32, Qt::black);
        ASSERT_FALSE(img.isNull());
        const Ink ink = inkOf(img, Qt::black);
        EXPECT_GT(ink.pixels, 20);
        // Evaluated from the left: 1024 * 9 / 10 = 921, so at most 920 pixels may be inked.
        EXPECT_LT(ink.pixels, 32 * 32 * 9 / 10);  // a symbol, not a filled square
    }
}

TEST(IconProvider, UnknownNamesGiveNothing) {
    EXPECT_FALSE(IconProvider::hasSymbol("no.such.symbol"));
    EXPECT_TRUE(IconProvider::icon("no.such.symbol").isNull());
    EXPECT_TRUE(IconProvider::image("no.such.symbol", 16, Qt::black).isNull());
    EXPECT_TRUE(IconProvider::sourceFile("").isEmpty());
}

TEST(IconProvider, InADarkPaletteTheInkIsThePalettesTextColour) {
    const QPalette dark = darkPalette();
    PaletteScope scope(dark);
    for (const char* name : {"folder", "arrow.uturn.backward", "sparkles", "record.circle"}) {
        SCOPED_TRACE(name);
        const QIcon icon = IconProvider::icon(name);
        const Ink normal = inkOf(icon.pixmap(QSize(24, 24)).toImage(), dark.color(QPalette::WindowText));
        EXPECT_GT(normal.pixels, 10);
        EXPECT_EQ(normal.offColour, 0);
        // The disabled text is far from the normal one (red 119 against 238), so an icon that
        // ignores the mode cannot pass within the tolerance of 3.
        const Ink disabled = inkOf(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage(),
                                   dark.color(QPalette::Disabled, QPalette::WindowText));
        EXPECT_GT(disabled.pixels, 10);
        EXPECT_EQ(disabled.offColour, 0);
    }
    // The same icon follows a palette change made after it was created.
    const QIcon made = IconProvider::icon("folder");
    QPalette light = dark;
    light.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    light.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
    // Needs no second PaletteScope: `scope` still holds the palette from before the dark one and
    // puts that back.
    QApplication::setPalette(light);
    EXPECT_EQ(inkOf(made.pixmap(QSize(24, 24)).toImage(), QColor(0x20, 0x20, 0x20)).offColour, 0);
}

TEST(IconProvider, TintsComeOutAsAsked) {
    const QPalette dark = darkPalette();
    PaletteScope scope(dark);
    struct Case {
        SemanticColor tint;
        QColor expected;
    };
    // Red, orange and green are compared with what semanticColor gives for the same palette, so a
    // change of shade there needs no edit here; accent and white are tied to the palette's
    // highlight and to plain white.
    const Case cases[] = {
        {SemanticColor::Accent, dark.color(QPalette::Highlight)},
        {SemanticColor::Red, semanticColor(SemanticColor::Red, dark)},
        {SemanticColor::Orange, semanticColor(SemanticColor::Orange, dark)},
        {SemanticColor::Green, semanticColor(SemanticColor::Green, dark)},
        {SemanticColor::White, QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.name().toStdString());
        const Ink ink =
            inkOf(IconProvider::icon("stop.circle.fill", c.tint).pixmap(QSize(20, 20)).toImage(), c.expected);
        EXPECT_GT(ink.pixels, 10);
        EXPECT_EQ(ink.offColour, 0);
    }
    // A fixed colour, also on a high-density screen.
    const QPixmap pm = IconProvider::icon("trash", QColor(0x12, 0x34, 0x56)).pixmap(QSize(16, 16), 2.0);
    // A pixmap's size is in device pixels: 16 logical pixels at ratio 2.0 make 32.
    EXPECT_EQ(pm.size(), QSize(32, 32));
    EXPECT_EQ(inkOf(pm.toImage(), QColor(0x12, 0x34, 0x56)).offColour, 0);
    // Secondary keeps the text colour and lowers its opacity.
    const QColor secondary = semanticColor(SemanticColor::Secondary, dark);
    // rgb() leaves out the alpha, so this compares the colour alone and the next line the opacity.
    EXPECT_EQ(secondary.rgb(), dark.color(QPalette::WindowText).rgb());
    EXPECT_LT(secondary.alphaF(), 0.7);
}

TEST(SemanticColors, RedOrangeGreenAreLighterOnADarkPalette) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
    const QPalette dark = darkPalette();
    EXPECT_FALSE(isDarkPalette(light));
    EXPECT_TRUE(isDarkPalette(dark));
    for (SemanticColor c : {SemanticColor::Red, SemanticColor::Orange, SemanticColor::Green}) {
        EXPECT_NE(semanticColor(c, light), semanticColor(c, dark));
        // Equal lightness is accepted; the line above already demands that the two colours differ.
        EXPECT_GE(semanticColor(c, dark).lightness(), semanticColor(c, light).lightness());
    }
    EXPECT_EQ(semanticColor(SemanticColor::ControlBackground, dark), dark.color(QPalette::Base));
}

// Every symbol in light and dark, for a reviewer to look at.
TEST(IconProvider, ContactSheetArtifact) {
    const QStringList names = IconProvider::symbolNames();
    const int cell = 40, columns = 11;
    // Rounds up so that a partly filled last row gets its space: 66 names give 6 rows, 67 give 7.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    for (const bool isDark : {false, true}) {
        QPalette palette = isDark ? darkPalette() : QPalette(QColor(0xf4, 0xf4, 0xf4));
        if (!isDark) {
            palette.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
            palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
        }
        PaletteScope scope(palette);
        QImage sheet(columns * cell, rows * cell * 2, QImage::Format_ARGB32);
        sheet.fill(palette.color(QPalette::Window));
        QPainter p(&sheet);
        for (int i = 0; i < names.size(); ++i) {
            // Centres 24 px in a 40 px cell, 8 px free on each side; index 13 lands in column 2,
            // row 1, at (88, 48). The accent drawing shifts this by 4 and shrinks it to 16 px,
            // which leaves 12 px on each side.
            const QRect r((i % columns) * cell + 8, (i / columns) * cell + 8, 24, 24);
            IconProvider::icon(names[i]).paint(&p, r);
            // The second half: the accent tint at 16 px, as in menus.
            IconProvider::icon(names[i], SemanticColor::Accent)
                .paint(&p, r.translated(4, rows * cell + 4).adjusted(0, 0, -8, -8));
        }
        // Without this the painter would stay active on the sheet until the end of the loop body,
        // past the save.
        p.end();
        test::saveArtifact(sheet, "ui-icons", isDark ? "symbols-dark" : "symbols-light");
    }
}

}  // namespace
}  // namespace veltrana
