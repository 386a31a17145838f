// Shortened one-line texts: the tooltip names the whole text while it is
// shortened, keeps the widget's own tooltip otherwise, and follows the text
// whichever way it is set.
#include "UI/Common/Eliding.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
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

}  // namespace
}  // namespace veltrana
