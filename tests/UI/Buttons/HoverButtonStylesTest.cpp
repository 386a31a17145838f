/*
 * Checks how the three hover button bodies look and react: colours by style and state, hit shapes,
 * animation timing, accessible names, label shortening and wrapping. Pointer input is faked by
 * sending enter, leave and mouse events straight to a button, and the fixture installs an
 * animation clock that moves when step() is called. A test therefore sets a state, steps past the
 * animation, then reads colours or grabs pixels. Expected pixels come from resolving a Paint
 * against the button's own palette and compositing it with over().
 */
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SemanticColors.h"

#include "TestSupport.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QAnimationDriver>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {
namespace {

// Window doubles as the background under the composites in the look test, so it has to be opaque.
QPalette lightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    palette.setColor(QPalette::WindowText, QColor(28, 28, 30));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 122, 255));
    return palette;
}

// Fills the same four roles as the light palette with light text on a dark window, so a colour
// that ignores the palette shows up as a mismatch in one of the two.
QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(30, 30, 32));
    palette.setColor(QPalette::WindowText, QColor(242, 242, 247));
    palette.setColor(QPalette::Base, QColor(44, 44, 46));
    palette.setColor(QPalette::Highlight, QColor(10, 132, 255));
    return palette;
}

// A fully inked square glyph, so its centre shows the foreground colour.
QIcon squareGlyph() {
    // Larger than the 10 pixel icon size used in the look test, so it is scaled down; having no
    // transparent pixels, it stays solid at its centre.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

// `over` composited onto `under` at `opacity` (source over, straight alpha).
QColor over(const QColor& under, const QColor& color, double opacity) {
    // The two alphas multiply: a colour of alpha 0.92 in a button of opacity 0.85 gives a = 0.782,
    // leaving 0.218 of what lies under it. A transparent colour gives a = 0 and returns the lower
    // colour unchanged. The result is opaque, so it can serve as the lower layer of the next call.
    const double a = color.alphaF() * opacity;
    return QColor::fromRgbF(float(color.redF() * a + under.redF() * (1 - a)),
                            float(color.greenF() * a + under.greenF() * (1 - a)),
                            float(color.blueF() * a + under.blueF() * (1 - a)));
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 3) {
    // The largest difference of the three channels decides, and alpha is ignored. With the default
    // tolerance, (233, 238, 236) against (236, 236, 236) differs by 3, 2 and 0 and still passes,
    // which leaves room for rounding in the blending.
    const int d =
        std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                  std::abs(actual.blue() - expected.blue())});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << actual.name().toStdString() << ", expected " << expected.name().toStdString();
}

// Sends the pointer into the button (as the window system does on entering).
void enter(QWidget* widget, QPoint at) {
    // The event carries the same point in widget, window and global coordinates. sendEvent()
    // delivers it before returning, so a caller can read the hover state on the next line; the
    // real cursor does not move.
    QEnterEvent event(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}
void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Animations move only when the test says so.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    // Animations take their time from this value instead of the wall clock, so a slow machine
    // cannot change what a test sees.
    qint64 elapsed() const override { return now_; }
    // Lets newly started animations reach the driver (Qt starts them through
    // queued calls) and ticks once at the current time, then moves time on.
    void step(int milliseconds) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        // Gives an animation that has just started a frame at its start time; without it the first
        // frame would come after the clock has already jumped.
        advance();
        now_ += milliseconds;
        advance();
    }

private:
    // Grows through a whole test and is not reset between the cases of a loop; the next test gets
    // a new fixture and starts at 0 again.
    qint64 now_ = 0;
};

class HoverButtonStylesTest : public ::testing::Test {
protected:
    void SetUp() override { driver_.install(); }
    // The driver is a member of the fixture, so it must be taken out before the fixture is
    // destroyed, or Qt would be left with a dangling driver.
    void TearDown() override { driver_.uninstall(); }
    ManualAnimationDriver driver_;
};

// A colour as the styles give it: a semantic colour at an opacity; none is
// transparent.
struct Paint {
    std::optional<SemanticColor> color;
    double opacity = 1;
};
// Composites to no change at all; used as a border, it makes the expected edge colour equal to the
// fill.
constexpr Paint kNone{};
Paint at(SemanticColor color, double opacity = 1) {
    return Paint{color, opacity};
}

QColor resolve(const Paint& paint, const QPalette& palette) {
    // Has to come before the dereference below, since an empty optional holds no colour to look
    // up.
    if (!paint.color) return Qt::transparent;
    return withOpacity(semanticColor(*paint.color, palette), paint.opacity);
}

// Runs each row of a table on both palettes: builds the button, puts it into the row's state, lets
// the animations finish, then compares sampled pixels of a grab with the composited fill, glyph
// and border.
TEST_F(HoverButtonStylesTest, LooksByStyleAndState) {
    using SC = SemanticColor;
    // Chooses which of the three style fields of a row is used; the other two are left as {}.
    enum class Kind { icon, action, capsule };
    // Rows are filled by position. The three state flags share one type, so swapping two of them
    // would still compile and quietly change what the rows mean.
    struct Case {
        const char* name;
        Kind kind;
        IconHitButtonStyle icon;
        FullHitActionButtonStyle action;
        CapsuleToolButtonStyle capsule;
        bool enabled;
        bool hovered;
        bool pressed;
        Paint fill;
        Paint glyph;
        Paint border;  // action buttons only
        // Applies to the whole button on top of each Paint's own opacity: a disabled action's fill
        // of 0.04 at 0.42 comes to 0.0168 for an opaque colour.
        double opacity;
    };
    // The 10 pixel glyph in a 26 pixel button covers about x = 8 to 18, which leaves the fill
    // sample at x = 6 clear of it.
    const IconHitButtonStyle plainIcon{26, false, true};
    const IconHitButtonStyle deleteIcon{26, true, false};
    const FullHitActionButtonStyle plain{false, false};
    const FullHitActionButtonStyle prominent{true, true};
    // The first flag marks the active tool, the second lets it have a fill: activeTool expects the
    // accent, while dockTool expects white ink and no fill even when hovered.
    const CapsuleToolButtonStyle idleTool{false, true};
    const CapsuleToolButtonStyle activeTool{true, true};
    const CapsuleToolButtonStyle dockTool{true, false};
    // Rows marked pressed are marked hovered too, as a real press happens under the pointer.
    // Disabled wins over hover: "icon disabled, pointer on it" and "tool disabled" both send an
    // enter event and still expect no fill.
    const std::vector<Case> cases = {
        {"icon at rest", Kind::icon, plainIcon, {}, {}, true, false, false, kNone, at(SC::Primary), kNone, 1},
        {"icon hovered",
         Kind::icon,
         plainIcon,
         {},
         {},
         true,
         true,
         false,
         at(SC::Primary, 0.09),
         at(SC::Primary),
         kNone,
         1},
        {"icon pressed",
         Kind::icon,
         plainIcon,
         {},
         {},
         true,
         true,
         true,
         at(SC::Primary, 0.16),
         at(SC::Primary),
         kNone,
         1},
        {"icon disabled, pointer on it",
         Kind::icon,
         plainIcon,
         {},
         {},
         false,
         true,
         false,
         kNone,
         at(SC::Secondary),
         kNone,
         0.35},
        {"delete at rest",
         Kind::icon,
         deleteIcon,
         {},
         {},
         true,
         false,
         false,
         kNone,
         at(SC::Secondary),
         kNone,
         1},
        {"delete hovered",
         Kind::icon,
         deleteIcon,
         {},
         {},
         true,
         true,
         false,
         at(SC::Red, 0.12),
         at(SC::Red),
         kNone,
         1},
        {"delete pressed",
         Kind::icon,
         deleteIcon,
         {},
         {},
         true,
         true,
         true,
         at(SC::Red, 0.2),
         at(SC::Red),
         kNone,
         1},
        {"delete disabled",
         Kind::icon,
         deleteIcon,
         {},
         {},
         false,
         false,
         false,
         kNone,
         at(SC::Secondary),
         kNone,
         0.35},
        {"action at rest",
         Kind::action,
         {},
         plain,
         {},
         true,
         false,
         false,
         at(SC::Primary, 0.05),
         at(SC::Primary),
         at(SC::Primary, 0.11),
         1},
        {"action hovered",
         Kind::action,
         {},
         plain,
         {},
         true,
         true,
         false,
         at(SC::Primary, 0.10),
         at(SC::Primary),
         at(SC::Primary, 0.18),
         1},
        {"action pressed",
         Kind::action,
         {},
         plain,
         {},
         true,
         true,
         true,
         at(SC::Primary, 0.14),
         at(SC::Primary),
         at(SC::Primary, 0.18),
         0.85},
        {"action disabled",
         Kind::action,
         {},
         plain,
         {},
         false,
         false,
         false,
         at(SC::Primary, 0.04),
         at(SC::Secondary),
         at(SC::Primary, 0.08),
         0.42},
        {"prominent at rest",
         Kind::action,
         {},
         prominent,
         {},
         true,
         false,
         false,
         at(SC::Accent),
         at(SC::White),
         kNone,
         1},
        {"prominent hovered",
         Kind::action,
         {},
         prominent,
         {},
         true,
         true,
         false,
         at(SC::Accent, 0.92),
         at(SC::White),
         kNone,
         1},
        {"prominent pressed",
         Kind::action,
         {},
         prominent,
         {},
         true,
         true,
         true,
         at(SC::Accent, 0.92),
         at(SC::White),
         kNone,
         0.85},
        {"prominent disabled",
         Kind::action,
         {},
         prominent,
         {},
         false,
         false,
         false,
         at(SC::Primary, 0.04),
         at(SC::Secondary),
         at(SC::Primary, 0.08),
         0.42},
        {"tool at rest",
         Kind::capsule,
         {},
         {},
         idleTool,
         true,
         false,
         false,
         kNone,
         at(SC::Primary),
         kNone,
         1},
        {"tool hovered",
         Kind::capsule,
         {},
         {},
         idleTool,
         true,
         true,
         false,
         at(SC::Primary, 0.08),
         at(SC::Primary),
         kNone,
         1},
        {"tool pressed",
         Kind::capsule,
         {},
         {},
         idleTool,
         true,
         true,
         true,
         at(SC::Primary, 0.14),
         at(SC::Primary),
         kNone,
         1},
        {"active tool",
         Kind::capsule,
         {},
         {},
         activeTool,
         true,
         false,
         false,
         at(SC::Accent),
         at(SC::White),
         kNone,
         1},
        {"active tool pressed",
         Kind::capsule,
         {},
         {},
         activeTool,
         true,
         true,
         true,
         at(SC::Accent, 0.85),
         at(SC::White),
         kNone,
         1},
        {"active dock tool: no fill",
         Kind::capsule,
         {},
         {},
         dockTool,
         true,
         true,
         false,
         kNone,
         at(SC::White),
         kNone,
         1},
        {"active tool disabled",
         Kind::capsule,
         {},
         {},
         activeTool,
         false,
         false,
         false,
         at(SC::Accent, 0.6),
         at(SC::White),
         kNone,
         0.4},
        {"tool disabled",
         Kind::capsule,
         {},
         {},
         idleTool,
         false,
         true,
         false,
         kNone,
         at(SC::Primary),
         kNone,
         0.4},
    };
    for (const auto& [paletteName, palette] :
         std::vector<std::pair<const char*, QPalette>>{{"light", lightPalette()}, {"dark", darkPalette()}}) {
        for (const auto& c : cases) {
            // The 24 rows run twice, so 48 runs share the same checks; the trace tells which one
            // failed.
            SCOPED_TRACE(std::string(paletteName) + ": " + c.name);
            // A new button for each run, so that no hover, press or half-finished animation
            // carries over from the row before.
            std::unique_ptr<HoverButtonBody> button;
            switch (c.kind) {
                case Kind::icon:
                    button = std::make_unique<IconHitButtonBody>(c.icon);
                    break;
                case Kind::action:
                    button = std::make_unique<FullHitActionButtonBody>(c.action);
                    break;
                case Kind::capsule:
                    button = std::make_unique<CapsuleToolButtonBody>(c.capsule);
                    break;
            }
            button->setPalette(palette);
            button->setIcon(squareGlyph());
            button->setIconSize(QSize(10, 10));
            // At 120 pixels wide the centred glyph covers about x = 55 to 65, so the sample at x =
            // 12 meets nothing but fill.
            if (c.kind != Kind::icon) button->resize(120, 28);
            // Must precede the enter event: the hover check below expects a button that was
            // disabled on entry not to turn hovered.
            button->setEnabled(c.enabled);
            // Each case starts with the pointer elsewhere.
            QCursor::setPos(5000, 5000);
            button->show();
            QCoreApplication::processEvents();
            // Clears any hover that showing the window may have caused, so the row's own flag
            // decides.
            leave(button.get());
            const QPoint centre = button->rect().center();
            if (c.hovered) enter(button.get(), centre);
            if (c.pressed) QTest::mousePress(button.get(), Qt::LeftButton, {}, centre);
            // Longer than both the 80 ms press scaling and the 120 ms hover fade, so the grab
            // shows the final look and not a frame in between.
            driver_.step(200);
            EXPECT_EQ(button->isHovered(), c.hovered && c.enabled);

            // The sample points below are widget coordinates used as image pixels, which match at
            // a device pixel ratio of 1.
            const QImage image = button->grab().toImage();
            const QColor background = palette.color(QPalette::Window);
            // The window colour is the bottom layer, the fill goes on it, and the glyph and border
            // are then composited onto this result. The order matters because the upper layers may
            // be translucent.
            const QColor fill = over(background, resolve(c.fill, palette), c.opacity);
            // Fill: left of the glyph, on the middle row (inside every shape).
            EXPECT_TRUE(near(image.pixelColor(c.kind == Kind::icon ? 6 : 12, image.height() / 2), fill))
                << "fill";
            // Glyph: its centre.
            EXPECT_TRUE(near(image.pixelColor(centre), over(fill, resolve(c.glyph, palette), c.opacity)))
                << "glyph";
            // Samples the top row at mid-width, away from the rounded corners. Enabled prominent
            // rows have kNone here, so for them the edge must look just like the fill.
            if (c.kind == Kind::action) {
                const QColor border = over(fill, resolve(c.border, palette), c.opacity);
                EXPECT_TRUE(near(image.pixelColor(image.width() / 2, 0), border)) << "border";
            }
            // Comes after the grab, which needs the button held down, and before the button is
            // destroyed, so the press does not leak into the next row.
            if (c.pressed) QTest::mouseRelease(button.get(), Qt::LeftButton, {}, centre);
        }
    }
}

// Clicks each kind of button near its edge to tell the area that reacts from the shape that is
// drawn, then checks that hover on the capsule uses the same area.
TEST_F(HoverButtonStylesTest, HitShapes) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* icon = new IconHitButtonBody({24, false, true});
    auto* capsule = new CapsuleToolButtonBody({false, true});
    capsule->setText("选择");
    auto* wide = new FullHitActionButtonBody({false, true}, "应用");
    layout->addWidget(icon);
    layout->addWidget(capsule);
    layout->addWidget(wide);
    window.resize(400, 200);
    window.show();
    // The click points below depend on the laid-out widths, so the test cannot go on before the
    // window is up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GT(wide->width(), 300) << "full width takes the row";

    QSignalSpy iconClicks(icon, &QAbstractButton::clicked);
    QSignalSpy capsuleClicks(capsule, &QAbstractButton::clicked);
    QSignalSpy wideClicks(wide, &QAbstractButton::clicked);
    // In a 24 pixel button the circle has radius 12 around (12, 12); (1, 1) is about 15.6 away,
    // outside the circle but inside the square that takes the click.
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(1, 1));  // outside the drawn circle
    QTest::mouseClick(capsule, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(wide, Qt::LeftButton, {}, QPoint(wide->width() - 12, wide->height() / 2));
    EXPECT_EQ(iconClicks.count(), 1);
    EXPECT_EQ(capsuleClicks.count(), 0) << "the capsule's corner is outside it";
    EXPECT_EQ(wideClicks.count(), 1) << "beside the text";
    // Shows that the zero above is due to the position and not to a button that ignores clicks
    // altogether.
    QTest::mouseClick(capsule, Qt::LeftButton, {}, capsule->rect().center());
    EXPECT_EQ(capsuleClicks.count(), 1);

    // The hover follows the hit shape, not the widget's rectangle.
    enter(capsule, QPoint(1, 1));
    EXPECT_FALSE(capsule->isHovered());
    // No second enter event is sent: moving from the corner into the shape has to be enough to
    // turn the hover on.
    QTest::mouseMove(capsule, capsule->rect().center());
    EXPECT_TRUE(capsule->isHovered());
}

TEST_F(HoverButtonStylesTest, HoverChangesOnlyWhenThePointerCrossesTheEdge) {
    IconHitButtonBody button({26, true, true});
    button.show();
    button.setEnabled(false);
    // The pointer arrives while the button is disabled, and the button has to remember that it is
    // inside for the next check to hold.
    enter(&button, QPoint(13, 13));
    EXPECT_FALSE(button.isHovered()) << "a disabled button never turns hovered";

    button.setEnabled(true);
    // A move from (13, 13) to (14, 14) stays inside the shape, so it is not a crossing and must
    // not turn the hover on, although the button is now enabled.
    QTest::mouseMove(&button, QPoint(14, 14));
    EXPECT_FALSE(button.isHovered()) << "enabled under a resting pointer";
    EXPECT_EQ(button.fillColor(), QColor(Qt::transparent));

    // Leaving and entering again makes a real crossing, after which the enabled button does turn
    // hovered.
    leave(&button);
    enter(&button, QPoint(13, 13));
    EXPECT_TRUE(button.isHovered());
    button.setEnabled(false);
    EXPECT_EQ(button.fillColor(), QColor(Qt::transparent)) << "disabled draws no hover";
}

TEST_F(HoverButtonStylesTest, TheCapsuleShrinksAndGrowsIn80Milliseconds) {
    CapsuleToolButtonBody button({false, true});
    button.setText("画笔");
    button.show();
    const QPoint centre = button.rect().center();
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    // The clock has not moved since the press, so the scale is still at its starting value.
    EXPECT_DOUBLE_EQ(button.currentScale(), 1.0);
    driver_.step(40);
    // The scale runs from 1.0 down to 0.97, so a linear run would be at 0.985 after 40 of 80 ms.
    // Lying strictly between 0.97 and 0.985 shows that it is ahead of linear but not finished.
    EXPECT_GT(button.currentScale(), 0.97);
    EXPECT_LT(button.currentScale(), 0.985) << "ease-out: more than half the way at half the time";
    driver_.step(40);
    EXPECT_DOUBLE_EQ(button.currentScale(), 0.97);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);
    driver_.step(80);
    EXPECT_DOUBLE_EQ(button.currentScale(), 1.0);

    // The hover fill fades in over 0.12 s.
    leave(&button);
    // Lets any earlier fade run out, so that the measurement below starts from a fill of alpha 0.
    driver_.step(200);
    ASSERT_EQ(button.fillColor().alpha(), 0);
    enter(&button, centre);
    driver_.step(60);
    const double halfway = button.fillColor().alphaF();
    driver_.step(60);
    // The hover opacity of an idle tool, 0.08 as in the look table, times the alpha that the
    // Primary colour has of its own.
    const double full = semanticColor(SemanticColor::Primary, button.palette()).alphaF() * 0.08;
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, full);
    EXPECT_NEAR(button.fillColor().alphaF(), full, 0.01);
}

// One button per rule: the icon has just a tooltip, the action has text that must win over its
// tooltip, and the tool has an explicit accessible name that must win over its tooltip.
TEST_F(HoverButtonStylesTest, AccessibleNameIsTheTextElseTheTooltip) {
    IconHitButtonBody icon;
    icon.setToolTip("删除步骤");
    FullHitActionButtonBody action({}, "应用");
    action.setToolTip("应用到全部");
    CapsuleToolButtonBody named;
    named.setAccessibleName("画笔工具");
    named.setToolTip("画笔");
    for (QWidget* widget : std::vector<QWidget*>{&icon, &action, &named}) widget->show();
    auto name = [](QWidget* widget) {
        // Qt keeps ownership of the interface it returns, so nothing is deleted here.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(&icon), "删除步骤");
    EXPECT_EQ(name(&action), "应用");
    EXPECT_EQ(name(&named), "画笔工具");
    // The name has to follow a later change of the tooltip, so it cannot be fixed when the button
    // is first queried.
    icon.setToolTip("移除");
    EXPECT_EQ(name(&icon), "移除");
}

// Gives a full-width button first its preferred width and then too little, and checks that
// shortening affects the drawn label while the whole text stays reachable through the tooltip and
// the accessible name.
TEST_F(HoverButtonStylesTest, ANarrowFullWidthActionKeepsItsIconAndNamesItsWholeText) {
    const QString text = QStringLiteral("Find sensitive text in this step (email / phone / keys)");
    FullHitActionButtonBody full({.prominent = false, .fullWidth = true}, text);
    full.setSymbol(QStringLiteral("viewfinder"));
    full.setToolTip(QStringLiteral("Scans this step"));
    FullHitActionButtonBody hugging({.prominent = false, .fullWidth = false}, text);
    EXPECT_LT(full.minimumSizeHint().width(), 80) << "a full-width button may shrink to its icon and an ellipsis";
    EXPECT_EQ(hugging.minimumSizeHint(), hugging.sizeHint()) << "a hugging button never shortens its text";

    full.resize(full.sizeHint());
    EXPECT_FALSE(full.isTextElided());
    EXPECT_EQ(full.effectiveToolTip(), QStringLiteral("Scans this step"));

    // The label does not fit in 160 pixels, so it is shortened; the tooltip then gains the whole
    // text on a line above its own, which it did not carry while the label fitted.
    full.resize(160, full.sizeHint().height());
    EXPECT_TRUE(full.isTextElided());
    EXPECT_EQ(full.effectiveToolTip(), text + QStringLiteral("\nScans this step"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&full)->text(QAccessible::Name), text);
    // Drawn: the icon at the left padding, the text up to the right padding (never past it).
    full.show();
    const QImage image = full.grab().toImage();
    const QColor ink = full.foregroundColor();
    // Counts the columns in [from, to) that hold at least one pixel close to the ink in lightness.
    // The margin of 60 lets softened glyph edges count, yet it must keep out the fill and border,
    // which use the ink's colour at low opacity.
    const auto inkedColumns = [&](int from, int to) {
        int inked = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAbs(QColor(image.pixel(x, y)).lightness() - ink.lightness()) < 60) {
                    ++inked;
                    // One match is enough; going on would count a column once per inked pixel.
                    break;
                }
        return inked;
    };
    EXPECT_GT(inkedColumns(10, 24), 4) << "the icon stays";
    // Covers the last 9 columns, x = 151 to 159 of a 160 pixel image.
    EXPECT_EQ(inkedColumns(image.width() - 9, image.width()), 0) << "nothing drawn over the right padding";
}

TEST_F(HoverButtonStylesTest, AFullWidthActionWrapsOntoASecondLineBeforeItShortens) {
    const QString text = QStringLiteral("Rewrite this step as “Standard SOP Guide”");
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    // Without margins the button is exactly as wide as the column, so resizing the column sets the
    // button's width.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* full = new FullHitActionButtonBody({.prominent = false, .fullWidth = true}, text);
    full->setSymbol(QStringLiteral("sparkles"));
    layout->addWidget(full);
    // Takes up the spare height of the 200 pixel column, so the button keeps the height it asks
    // for and the height checks mean something.
    layout->addStretch(1);
    const int oneLine = full->sizeHint().height();
    const int natural = full->sizeHint().width();
    column.resize(natural, 200);
    column.show();
    QApplication::processEvents();
    EXPECT_EQ(full->height(), oneLine) << "a label that fits stays on one line";

    // Narrower: two lines, the button taller, nothing shortened.
    column.resize(natural * 2 / 3, 200);
    // Lets the layout pass the new width on to the button before its height is read.
    QApplication::processEvents();
    EXPECT_FALSE(full->isTextElided());
    EXPECT_EQ(full->labelLines(full->width()).size(), 2);
    // Joining the lines with one space gives the label back, so the break replaced a space and no
    // character was lost.
    EXPECT_EQ(full->labelLines(full->width()).join(QLatin1Char(' ')), text);
    // The margin of 8 asks for growth by something like a line of text, not by a pixel of
    // rounding.
    EXPECT_GT(full->height(), oneLine + 8);
    EXPECT_EQ(full->height(), full->heightForWidth(full->width()));
    // No tooltip was set and nothing is shortened, so there is nothing to show; a shortened label
    // would put its text here.
    EXPECT_EQ(full->effectiveToolTip(), QString());

    // Wide again: one line.
    column.resize(natural + 40, 200);
    QApplication::processEvents();
    EXPECT_EQ(full->height(), oneLine);

    // A hugging button never wraps.
    FullHitActionButtonBody hugging({.prominent = false, .fullWidth = false}, text);
    // Without height-for-width a layout cannot trade width for height, and the label stays one
    // line even at half its natural width.
    EXPECT_FALSE(hugging.hasHeightForWidth());
    EXPECT_EQ(hugging.labelLines(natural / 2).size(), 1);
}

TEST_F(HoverButtonStylesTest, StyleSetterMovesTheActiveTool) {
    CapsuleToolButtonBody tool({false, false});
    tool.setText("箭头");
    tool.show();
    EXPECT_EQ(tool.foregroundColor(), semanticColor(SemanticColor::Primary, tool.palette()));
    // Makes the tool active without a fill of its own. The colours are read with no step() in
    // between, so the ink has to change at once and not fade.
    tool.setButtonStyle({true, false});
    EXPECT_EQ(tool.foregroundColor(), QColor(Qt::white));
    EXPECT_EQ(tool.fillColor().alpha(), 0);

    FullHitActionButtonBody action({false, false}, "导出");
    EXPECT_EQ(action.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // The setter must update the size policy as well as the look, or a layout would keep the
    // button at its hugging width.
    action.setButtonStyle({true, true});
    EXPECT_EQ(action.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

// Every style and state on both palettes, for a reviewer to look at.
TEST_F(HoverButtonStylesTest, Gallery) {
    for (const auto& [name, palette] :
         std::vector<std::pair<QString, QPalette>>{{"light", lightPalette()}, {"dark", darkPalette()}}) {
        QWidget sheet;
        // Set on the parent so that labels and buttons inherit it; the background fill on the next
        // line paints the sheet in the same Window colour.
        sheet.setPalette(palette);
        sheet.setAutoFillBackground(true);
        auto* grid = new QGridLayout(&sheet);
        const QStringList states = {"rest", "hover", "pressed", "disabled"};
        for (int column = 0; column < states.size(); ++column) {
            auto* label = new QLabel(states[column]);
            grid->addWidget(label, 0, column + 1);
        }
        // Functions rather than buttons, because each state needs a widget of its own; adding it
        // to the grid hands it to the sheet, which deletes it.
        std::vector<std::pair<QString, std::function<HoverButtonBody*()>>> rows = {
            {"icon",
             [] {
                 auto* b = new IconHitButtonBody({28, false, true});
                 b->setSymbol("trash");
                 // Falls back to the drawn square when the symbol yields no icon, so the cell is
                 // not left blank.
                 if (b->icon().isNull()) b->setIcon(squareGlyph());
                 return b;
             }},
            {"icon, destructive, square",
             [] {
                 auto* b = new IconHitButtonBody({28, true, false});
                 b->setSymbol("trash");
                 if (b->icon().isNull()) b->setIcon(squareGlyph());
                 return b;
             }},
            {"action",
             [] {
                 return new FullHitActionButtonBody({false, false}, "重新识别");
             }},
            {"action, prominent",
             [] {
                 return new FullHitActionButtonBody({true, false}, "应用到全部步骤");
             }},
            {"tool",
             [] {
                 auto* b = new CapsuleToolButtonBody({false, true});
                 b->setText("打码");
                 return b;
             }},
            {"tool, active",
             [] {
                 auto* b = new CapsuleToolButtonBody({true, true});
                 b->setText("箭头");
                 return b;
             }},
        };
        // Pairs each button with its column, which is its state: 0 rest, 1 hover, 2 pressed, 3
        // disabled.
        std::vector<std::pair<HoverButtonBody*, int>> made;
        for (int row = 0; row < int(rows.size()); ++row) {
            grid->addWidget(new QLabel(rows[row].first), row + 1, 0);
            for (int column = 0; column < states.size(); ++column) {
                HoverButtonBody* button = rows[row].second();
                grid->addWidget(button, row + 1, column + 1);
                made.emplace_back(button, column);
            }
        }
        sheet.show();
        // Runs after the sheet is shown, since the centres are right only once the layout has
        // placed the buttons. Pressed buttons get the enter event too, as in the look table.
        for (auto [button, state] : made) {
            const QPoint centre = button->rect().center();
            if (state == 1 || state == 2) enter(button, centre);
            if (state == 2) QTest::mousePress(button, Qt::LeftButton, {}, centre);
            if (state == 3) button->setEnabled(false);
        }
        driver_.step(200);
        // Saved while the pressed column is still held down; the releases follow, before the sheet
        // and its buttons are destroyed.
        test::saveArtifact(sheet.grab().toImage(), "hover-button-styles", "gallery-" + name);
        for (auto [button, state] : made)
            if (state == 2) QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }
}

}  // namespace
}  // namespace veltrana
