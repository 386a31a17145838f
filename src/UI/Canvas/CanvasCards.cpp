/*
 * Builds and paints two canvas cards, one for a step that is only text and one for a screenshot
 * that is loading or can't be read. The constructors create the child widgets once; the show
 * methods then fill in text, colours and size, and can be called again for another step. Label
 * colours are taken from the palette in the show methods, background colours at each paint. The
 * backgrounds are drawn in paintEvent, beneath the child widgets.
 */
#include "UI/Canvas/CanvasCards.h"

#include "UI/Common/BusyIndicator.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Common/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// Empty border inside the widget around the painted card, leaving the shadow room to be drawn
// before the widget's edge cuts it off.
constexpr int kCardShadowMargin = 24;
constexpr int kCardMaxWidth = 580;

}  // namespace

// ---- TextOnlyStepCard

TextOnlyStepCard::TextOnlyStepCard(QWidget* parent) : QWidget(parent), shadow_(16, 16, QPointF(0, 6), 0.08) {
    setObjectName(QStringLiteral("textOnlyStepCard"));
    auto* column = new QVBoxLayout(this);
    // The content starts 56 from the widget's edge, which is 32 inside the card that paintEvent
    // draws; both places have to use the same shadow margin.
    column->setContentsMargins(kCardShadowMargin + 32, kCardShadowMargin + 32, kCardShadowMargin + 32,
                               kCardShadowMargin + 32);
    column->setSpacing(14);

    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(8);
    labelIcon_ = new QLabel(this);
    labelIcon_->setFixedSize(13, 13);
    labelText_ = new QLabel(uiText("纯文字说明步骤（导出时将作为独立说明卡呈现）"), this);
    labelText_->setWordWrap(true);
    labelText_->setFont(textStyle(font(), 11, QFont::DemiBold));
    labelRow->addWidget(labelIcon_);
    labelRow->addWidget(labelText_);
    labelRow->addStretch(1);
    column->addLayout(labelRow);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("textOnlyCardTitle"));
    // Without a fixed format QLabel guesses, and a title that looks like markup would be rendered
    // as such.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setFont(textStyle(font(), 22, QFont::Bold));
    column->addWidget(title_);

    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("textOnlyCardDetail"));
    // Rich text is needed for the line height set in showStep, which is why the detail must be
    // escaped there.
    detail_->setTextFormat(Qt::RichText);
    detail_->setWordWrap(true);
    detail_->setFont(textStyle(font(), 13, QFont::Normal));
    column->addWidget(detail_);
}

void TextOnlyStepCard::showStep(const TutorialStep& step) {
    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    labelIcon_->setPixmap(IconProvider::icon(QStringLiteral("text.alignleft"), accent).pixmap(QSize(13, 13)));
    setTextColour(labelText_, accent);
    setTextColour(title_, semanticColor(SemanticColor::Primary, palette()));
    setTextColour(detail_, semanticColor(SemanticColor::Secondary, palette()));
    // The step's own texts as they are (a title of spaces stays spaces).
    title_->setText(step.title.isEmpty() ? uiText("未命名说明步骤") : step.title);
    const QString detail =
        step.detail.isEmpty() ? uiText("可直接在上方输入框编写本步的说明内容或前置提示。") : step.detail;
    // Escaping comes before the newline replacement; the other way round, the inserted line breaks
    // would be escaped too and appear as text.
    detail_->setText(QStringLiteral("<div style=\"line-height:140%\">%1</div>")
                         .arg(detail.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    // The label's own text is now HTML, so the unescaped wording, or the placeholder for an empty
    // detail, is kept here and in the accessible name.
    detail_->setProperty("plainText", detail);
    detail_->setAccessibleName(detail);
    adjustSize();
}

QSize TextOnlyStepCard::sizeFor(int available) const {
    // The widest result is 580 + 48 = 628. An available width of 900 gives 628, 400 gives 400, and
    // 100 gives 160, which is wider than the space offered.
    const int width = std::max(160, std::min(kCardMaxWidth + 2 * kCardShadowMargin, available));
    // The labels wrap, so the height depends on the width chosen above; the size hint serves only
    // when the layout has no such dependency.
    return {width, layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height()};
}

void TextOnlyStepCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card =
        QRectF(rect()).adjusted(kCardShadowMargin, kCardShadowMargin, -kCardShadowMargin, -kCardShadowMargin);
    shadow_.paint(p, card);
    p.setBrush(semanticColor(SemanticColor::ControlBackground, palette()));
    p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.08), 1));
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole border line
    // inside the card.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

// ---- LoadingCard

LoadingCard::LoadingCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("loadingCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    spinner_ = new BusyIndicator(20, this);
    spinner_->setObjectName(QStringLiteral("loadingCardSpinner"));
    icon_ = new QLabel(this);
    icon_->setFixedSize(20, 20);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("loadingCardText"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(textStyle(font(), 11, QFont::Medium));
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    column->addWidget(text_, 0, Qt::AlignHCenter);
    // The spinner and the icon share one place in the card. Each show method hides one and shows
    // the other, and a new card starts with the spinner.
    icon_->hide();
}

void LoadingCard::showLoading(std::int64_t stepIndex) {
    // The flag changes together with the visible symbol, so a card that reported an unreadable
    // file can go back to loading.
    unreadable_ = false;
    icon_->hide();
    spinner_->show();
    setTextColour(text_, semanticColor(SemanticColor::Secondary, palette()));
    text_->setText(uiText("正在加载第 %1 步高清截图…", {QString::number(stepIndex)}));
    // Copied from the label after its text is set, so the spoken wording matches the visible one,
    // step number included.
    text_->setAccessibleName(text_->text());
    adjustSize();
}

void LoadingCard::showUnreadable(std::int64_t stepIndex) {
    unreadable_ = true;
    spinner_->hide();
    icon_->setPixmap(
        IconProvider::icon(QStringLiteral("exclamationmark.triangle.fill"), SemanticColor::Orange)
            .pixmap(QSize(20, 20)));
    icon_->show();
    setTextColour(text_, semanticColor(SemanticColor::Secondary, palette()));
    text_->setText(uiText("第 %1 步的截图无法读取（文件缺失或已损坏）", {QString::number(stepIndex)}));
    text_->setAccessibleName(text_->text());
    adjustSize();
}

QString LoadingCard::text() const {
    return text_->text();
}

void LoadingCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.08), 1));
    p.setBrush(canvas::materialColor(palette()));
    // This card has no shadow margin: the background fills the widget except for the half pixel
    // that keeps the border line inside.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace veltrana
