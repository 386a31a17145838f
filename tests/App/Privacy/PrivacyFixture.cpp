/*
 * Draws small application windows with QPainter and notes, for each text of interest, the pixel
 * rectangle its ink fills, so that a scan's result can be compared with what is really in the
 * picture. A window paints its frame when it is constructed; later texts and rows go on top, and
 * the finished image is then copied into its step. The matching tutorial document is built from
 * these pictures afterwards. It takes over their sizes, but no image file is written here.
 */
#include "PrivacyFixture.h"

#include "AppStateHarness.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace veltrana::test {

namespace {

// Both families need to be installed: Qt silently takes another font for a missing one, and the
// pixels and ink rectangles change with it.
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kCjk = QStringLiteral("Noto Sans CJK SC");

// A window with a title bar and rows of "label  value" text.
class Window {
public:
    explicit Window(const QString& title) : image_(760, 440, QImage::Format_RGB32) {
        image_.fill(QColor(250, 250, 251));
        QPainter p(&image_);
        p.fillRect(0, 0, 760, 40, QColor(236, 237, 240));
        p.fillRect(0, 40, 760, 1, QColor(210, 211, 215));
        p.fillRect(0, 41, 170, 399, QColor(243, 244, 246));
        // Ended before text() is called, which opens a painter of its own: a QImage takes only one
        // active painter at a time.
        p.end();
        text(QRect(18, 0, 600, 40), title, kCjk, 14, QColor(40, 40, 45));
        const char* const nav[] = {"General", "账户", "Privacy", "通知"};
        for (int i = 0; i < 4; ++i)
            text(QRect(20, 64 + i * 34, 140, 24), QString::fromUtf8(nav[i]), kCjk, 13, QColor(90, 90, 98));
    }

    // Draws `s` left-aligned and vertically centred in `box`; returns its ink.
    QRect text(const QRect& box, const QString& s, const QString& family, int px, QColor colour) {
        QFont font(family);
        font.setPixelSize(px);
        font.setHintingPreference(QFont::PreferNoHinting);
        QPainter p(&image_);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(colour);
        const QFontMetrics metrics(font);
        // Centres ascent plus descent in the box. With top 110, height 32, ascent 15 and descent 4
        // the baseline is 110 + (32 + 15 - 4) / 2 = 131, and the glyphs lie between 116 and 135.
        const int baseline = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
        p.drawText(QPoint(box.left(), baseline), s);
        // tightBoundingRect() is relative to the pen position, so it is moved by the same point
        // that drawText() got.
        return metrics.tightBoundingRect(s).translated(box.left(), baseline);
    }

    // One settings row at `y`: a label and a value in a field.
    DrawnText row(int y, const QString& label, const QString& value, int px) {
        text(QRect(200, y, 150, 32), label, kCjk, 14, QColor(70, 70, 78));
        QPainter p(&image_);
        p.setPen(QColor(205, 206, 212));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRect(360, y, 380, 32), 5, 5);
        p.end();
        // Only the value's ink is returned; a scan is not expected to cover the label or the
        // field's border.
        return {value, text(QRect(372, y, 360, 32), value, kSans, px, QColor(25, 25, 30))};
    }

    QImage image() const { return image_; }

private:
    QImage image_;
};

DrawnText cafe(Window& w, int y) {
    const QString s = QString::fromUtf8("Café");
    return {s, w.text(QRect(200, y, 200, 28), s, kSans, 17, QColor(25, 25, 30))};
}

}  // namespace

std::vector<DrawnStep> drawnPrivacySteps() {
    // Four entries, three of them drawn below. The last keeps its null image, by which
    // privacyDocument() knows a text-only step.
    std::vector<DrawnStep> steps(4);
    {
        Window w(QString::fromUtf8("Account settings · 账户设置"));
        w.text(QRect(200, 60, 520, 28), QString::fromUtf8("Profile 个人资料"), kCjk, 18, QColor(20, 20, 24));
        steps[0].secrets.push_back(
            w.row(110, QString::fromUtf8("邮箱 Email"), "lucas.yang@northwind.io", 16));
        steps[0].secrets.push_back(w.row(160, QString::fromUtf8("手机号 Phone"), "138 0013 8000", 16));
        steps[0].keywords.push_back(cafe(w, 230));
        w.text(QRect(200, 290, 500, 24), QString::fromUtf8("Changes are saved automatically 自动保存"), kCjk,
               12, QColor(110, 110, 118));
        // Taken after the last drawing call: the step holds the picture as it is now, and later
        // strokes would not reach it.
        steps[0].image = w.image();
    }
    {
        Window w(QString::fromUtf8("Developer console · 开发者"));
        w.text(QRect(200, 60, 520, 28), QString::fromUtf8("Billing and keys 账单与密钥"), kCjk, 18,
               QColor(20, 20, 24));
        steps[1].secrets.push_back(w.row(110, "API Key", "sk-nqvv-El43oP6yRe3RtH4iId9nYt2P", 15));
        steps[1].secrets.push_back(w.row(160, QString::fromUtf8("卡号 Card"), "4242 4242 4242 4242", 16));
        w.text(QRect(200, 230, 500, 24), QString::fromUtf8("Rotate keys every quarter 定期更换"), kCjk, 13,
               QColor(110, 110, 118));
        steps[1].image = w.image();
    }
    {
        Window w(QString::fromUtf8("Welcome · 欢迎"));
        w.text(QRect(200, 60, 520, 28), QString::fromUtf8("Getting started 快速开始"), kCjk, 18,
               QColor(20, 20, 24));
        w.text(QRect(200, 110, 520, 24), QString::fromUtf8("Open the menu and choose a theme"), kSans, 14,
               QColor(60, 60, 66));
        w.text(QRect(200, 150, 520, 24), QString::fromUtf8("选择一个主题，然后点击继续"), kCjk, 14,
               QColor(60, 60, 66));
        steps[2].keywords.push_back(cafe(w, 200));
        w.text(QRect(200, 260, 500, 24), QString::fromUtf8("Need help? Read the guide"), kSans, 12,
               QColor(110, 110, 118));
        steps[2].image = w.image();
    }
    return steps;
}

TutorialDocument privacyDocument(const std::vector<DrawnStep>& drawn) {
    TutorialDocument document = AppStateHarness::documentWithSteps(static_cast<int>(drawn.size()));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TutorialStep& step = document.steps[i];
        if (drawn[i].image.isNull()) {
            step.imageFileName.clear();
            // Without a picture a click position has nothing to refer to.
            step.clickPoint.reset();
            continue;
        }
        step.imagePixelWidth = drawn[i].image.width();
        step.imagePixelHeight = drawn[i].image.height();
    }
    return document;
}

}  // namespace veltrana::test
