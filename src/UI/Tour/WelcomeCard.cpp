/*
 * Builds the welcome card once and fills it on demand. The constructor lays out the icon, labels,
 * notice and buttons without their texts and ties the two buttons to the caller's callbacks;
 * refresh() then sets the texts, shows or hides the notice and resizes the card. It therefore has
 * to run before the card is shown, and again whenever the language or the permission state
 * changes.
 */
#include "UI/Tour/WelcomeCard.h"

#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/PaintedShapes.h"
#include "UI/Common/UiText.h"
#include "UI/Common/Look.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrana::tourdetail {

namespace {

// The application's icon, 50 × 50 with corners of 12; without one the
// tapping hand on an accent square.
class AppIconView final : public QWidget {
public:
    explicit AppIconView(QWidget* parent) : QWidget(parent) {
        setFixedSize(50, 50);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        // The clip is set before either branch paints, so the window icon and the fallback square
        // get the same rounded corners.
        painter.setClipPath(clip);
        const QIcon icon = QGuiApplication::windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, rect());
            return;
        }
        painter.fillRect(rect(), semanticColor(SemanticColor::Accent, palette()));
        // The image is requested larger on dense screens and drawn into a fixed 28 × 28 rectangle:
        // at a ratio of 2 it is asked for at 56. The offset of 11 centres it, as (50 - 28) / 2.
        const QImage hand =
            IconProvider::image(QStringLiteral("hand.tap.fill"), 28 * devicePixelRatio(), Qt::white);
        painter.drawImage(QRectF(11, 11, 28, 28), hand);
    }
};

}  // namespace

WelcomeCard::WelcomeCard(QWidget* parent, std::function<void()> skip, std::function<void()> start)
    : TourCard(parent, 16, 0.12) {
    setObjectName(QStringLiteral("tourWelcomeCard"));
    // heightAtWidth() measures for this width, so it must be fixed before refresh() runs.
    setFixedWidth(440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new AppIconView(this), 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    title_ = textLabel(this, textStyle(font(), 15, QFont::Bold), SemanticColor::Primary, true);
    subtitle_ = textLabel(this, textStyle(font(), 11), SemanticColor::Secondary, true);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    column->addLayout(header);

    description_ = textLabel(this, textStyle(font(), 13.5), SemanticColor::Secondary, true);
    column->addWidget(description_);

    notice_ = new RoundedPanel(9, withOpacity(semanticColor(SemanticColor::Orange, palette()), 0.09),
                               Qt::transparent, this);
    auto* noticeRow = new QHBoxLayout(notice_);
    noticeRow->setContentsMargins(10, 10, 10, 10);
    noticeRow->setSpacing(8);
    auto* shield = new QLabel(notice_);
    shield->setPixmap(QPixmap::fromImage(IconProvider::image(
        QStringLiteral("exclamationmark.shield.fill"), 14, semanticColor(SemanticColor::Orange, palette()))));
    noticeRow->addWidget(shield, 0, Qt::AlignVCenter);
    // The text is a child of the panel, not of the card, so hiding the panel hides icon and text
    // together.
    noticeText_ = textLabel(notice_, textStyle(font(), 10), SemanticColor::Secondary, true);
    noticeRow->addWidget(noticeText_, 1);
    column->addWidget(notice_);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 2, 0, 0);
    buttons->setSpacing(10);
    skip_ = borderedButton(this, false);
    start_ = new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QString(), this);
    start_->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(skip_);
    buttons->addStretch(1);
    buttons->addWidget(start_);
    column->addLayout(buttons);
    // Each lambda owns its callback for as long as the connection lives. Both callbacks must hold
    // a target, because calling an empty std::function throws.
    QObject::connect(skip_, &QAbstractButton::clicked, this, [skip = std::move(skip)] { skip(); });
    QObject::connect(start_, &QAbstractButton::clicked, this, [start = std::move(start)] { start(); });
}

void WelcomeCard::refresh(bool permissionMissing) {
    title_->setText(uiText("欢迎使用 Veltrana"));
    subtitle_->setText(uiText("要进入 30 秒交互界面演示吗？"));
    description_->setText(
        uiText("演示会在真实界面上逐个高亮左侧步骤栏、画布红框、底部标注工具、右侧打码属性和"
               "顶部导出区，带你一眼看懂每个区域是干什么的。"));
    noticeText_->setText(uiText("本机录制权限尚未开启，演示结束后可一键前往配置。"));
    // A hidden panel takes no room in the column, so the card gets shorter without the notice.
    notice_->setVisible(permissionMissing);
    skip_->setText(uiText("跳过演示"));
    start_->setText(uiText("进入交互演示"));
    setAccessibleName(title_->text());
    // This comes last because the height follows from the texts and the notice's visibility set
    // above; measured earlier, it would fit the previous contents.
    resize(width(), heightAtWidth());
}

QAbstractButton* WelcomeCard::skipButton() const {
    return skip_;
}

QAbstractButton* WelcomeCard::startButton() const {
    return start_;
}

}  // namespace veltrana::tourdetail
