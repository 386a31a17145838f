// Shortened one-line texts: the tooltip names the whole text while it is
// shortened, keeps the widget's own tooltip otherwise, and follows the text
// whichever way it is set.
#include "UI/Common/Eliding.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

const QString kLong = QStringLiteral("Attach the system and step statistics header for bug reports");
const QString kShort = QStringLiteral("Header");

TEST(Eliding, ToolTipLeadsWithTheWholeTextOnlyWhileShortened) {
    struct Case {
        const char* text;
        bool elided;
        const char* own;
        const char* expected;
    };
    const Case cases[] = {
        {"Whole text", false, "", ""},
        {"Whole text", false, "Own tip", "Own tip"},
        {"Whole text", true, "", "Whole text"},
        {"Whole text", true, "Whole text", "Whole text"},
        {"Whole text", true, "Own tip", "Whole text\nOwn tip"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elidedToolTip(QString::fromUtf8(c.text), c.elided, QString::fromUtf8(c.own)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.elided << " / " << c.own;
}

// A button too narrow for the long text, but wide enough for the short one.
template <class Button>
void checkButtonFollowsItsText() {
    ElidingButton<Button> button;
    button.setText(kShort);
    button.resize(button.sizeHint());
    EXPECT_FALSE(button.isElided());
    EXPECT_EQ(button.toolTip(), QString());

    // Set through the button: the tooltip follows at once, without a resize.
    button.setText(kLong);
    EXPECT_TRUE(button.isElided());
    EXPECT_EQ(button.toolTip(), kLong);
    button.setText(kShort);
    EXPECT_EQ(button.toolTip(), QString());

    // A tooltip of the caller's own stays behind the whole text and comes back.
    button.setToolTip(QStringLiteral("Own tip"));
    button.setText(kLong);
    EXPECT_EQ(button.toolTip(), kLong + QStringLiteral("\nOwn tip"));
    button.setText(kShort);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Own tip"));

    // Set through the base class: the tooltip is right by the time it is asked for.
    static_cast<Button&>(button).setText(kLong);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&button, &help);
    EXPECT_EQ(button.toolTip(), kLong + QStringLiteral("\nOwn tip"));
}

TEST(Eliding, ButtonToolTipFollowsTextChangesNotOnlyResizes) {
    checkButtonFollowsItsText<QCheckBox>();
    checkButtonFollowsItsText<QToolButton>();
}

TEST(Eliding, LabelToolTipFollowsTextAndWidth) {
    ElidingLabel label;
    label.show();
    label.setOwnToolTip(QStringLiteral("Own tip"));
    label.setText(kShort);
    label.resize(label.sizeHint().width() + 4, label.sizeHint().height());
    EXPECT_FALSE(label.isElided());
    EXPECT_EQ(label.toolTip(), QStringLiteral("Own tip"));
    label.setText(kLong);
    EXPECT_TRUE(label.isElided());
    EXPECT_EQ(label.toolTip(), kLong + QStringLiteral("\nOwn tip"));
    // Widened to fit: the own tooltip again.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(kLong) + 8, label.height());
    EXPECT_FALSE(label.isElided());
    EXPECT_EQ(label.toolTip(), QStringLiteral("Own tip"));
}

// An editable title too long for its field reads "…" at its end while the
// user is elsewhere, and scrolls as usual while they type in it; the text
// itself stays whole either way.
TEST(Eliding, LineEditShortensOnlyWhileNotBeingEdited) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new ElidingLineEdit(&window);
    field->setFrame(false);
    auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    layout->addWidget(field);
    layout->addWidget(elsewhere);
    window.resize(QFontMetrics(field->font()).horizontalAdvance(kShort) * 3, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();

    field->setText(kShort);
    EXPECT_FALSE(field->isElided());
    EXPECT_EQ(field->toolTip(), QString());

    field->setText(kLong);
    EXPECT_TRUE(field->isElided());
    EXPECT_EQ(field->toolTip(), kLong);
    EXPECT_EQ(field->text(), kLong);
    const QImage shortened = field->grab().toImage();

    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(field->isElided());
    EXPECT_EQ(field->text(), kLong);
    field->setCursorPosition(0);
    const QImage editing = field->grab().toImage();
    EXPECT_NE(shortened, editing) << "the field drew the same while edited as while shortened";

    // Back elsewhere: shortened again; widened to fit: whole, no tooltip.
    elsewhere->setFocus();
    EXPECT_TRUE(field->isElided());
    window.resize(QFontMetrics(field->font()).horizontalAdvance(kLong) + 40, 80);
    QCoreApplication::processEvents();
    EXPECT_FALSE(field->isElided());
    EXPECT_EQ(field->toolTip(), QString());
}

}  // namespace
}  // namespace veltrana
