/*
 * Builds the page shown while a document has no steps: a headline, a strip of three numbered
 * cards, two action buttons and a status row, stacked in one column and centred vertically by
 * equal stretches. The constructor creates the widgets and connects them to the application state;
 * after that only the refresh step changes what they show. Clicks go out as calls on the state,
 * and its change signals come back to the refresh, so the page holds no copy of the permission,
 * model or recording flags. The private label class lets the long texts wrap as the window
 * narrows, by reporting its own one-line and narrowest widths to the layouts.
 */
#include "UI/Window/WelcomePage.h"

#include "App/AppState.h"
#include "App/PermissionManager.h"
#include "UI/Common/PaintedShapes.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace veltrana {

namespace {

// The icon is rendered to a pixmap once, here. The label therefore keeps this tint and size until
// someone sets another pixmap.
QLabel* symbolLabel(const QString& symbol, int size, SemanticColor tint, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(IconProvider::icon(symbol, tint).pixmap(QSize(size, size)));
    label->setFixedSize(size, size);
    return label;
}

// A label that keeps to one line while the room allows and wraps between
// words when it is narrower (never narrower than its longest word).
class WrappingLabel final : public QLabel {
public:
    WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    // Asks for the full unwrapped width. QLabel's own hint for a word-wrapped text prefers a
    // narrower, several-line shape, which would wrap the text even where there is room.
    QSize sizeHint() const override {
        const int width = oneLine(text());
        return {width, heightForWidth(width)};
    }
    // The narrowest width that cuts no piece, paired with the height the text needs when wrapped
    // that narrow. For "ab cdef" the boundaries are 3 and 7, the pieces "ab" and "cdef", and the
    // wider of the two decides. An empty text gives width 0.
    QSize minimumSizeHint() const override {
        // The widest piece between two places where a line may break.
        int widest = 0;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text());
        qsizetype from = 0;
        while (breaks.toNextBoundary() != -1) {
            // A piece ends after the space that follows its word. That space may hang off the end
            // of a line, so it is trimmed and does not count towards the width.
            const QString piece = text().mid(from, breaks.position() - from).trimmed();
            widest = std::max(widest, oneLine(piece));
            from = breaks.position();
        }
        return {widest, heightForWidth(widest)};
    }

private:
    // The width `piece` takes on one line as the label lays it out.
    int oneLine(const QString& piece) const {
        // The rectangle is about a million pixels wide, so nothing wraps for lack of room, while
        // the flag keeps the measuring in the same word-wrap mode as the label. The extra pixel is
        // slack: a width that came out slightly short would push the last word onto a second line.
        return fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextWordWrap, piece).width() + 1;
    }
};

// The guide strip: control background, radius 14, a faint outline.
class GuideStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A 1 px pen is centred on its path. The half-pixel inset puts the outline on whole pixels
        // inside the widget instead of blurring it over two rows and clipping it at the edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        p.fillPath(shape, semanticColor(SemanticColor::ControlBackground, palette()));
        p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.07), 1));
        p.drawPath(shape);
    }
};

}  // namespace

// Lays out one card: the badge keeps its size on the left and the two texts share a column beside
// it. The subtitle's colour is read from the palette once, at construction.
WelcomeStepCard::WelcomeStepCard(const QString& number, const QString& title, const QString& subtitle,
                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("welcomeStepCard"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* badge = new NumberBadge(22, 12, this);
    badge->setNumber(number);
    row->addWidget(badge, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new WrappingLabel(title, this);
    titleLabel->setFont(textStyle(font(), 13, QFont::DemiBold));
    auto* subtitleLabel = new WrappingLabel(subtitle, this);
    subtitleLabel->setFont(textStyle(font(), 11, QFont::Normal));
    setTextColour(subtitleLabel, semanticColor(SemanticColor::Secondary, palette()));
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    // The stretch gives the texts all the width the badge leaves, so when the strip narrows it is
    // the texts that give way and wrap.
    row->addLayout(texts, 1);
}

// The state is held by reference and must outlive the page. The page may be deleted before it: the
// connections to the state have the page as receiver and end with it.
WelcomePage::WelcomePage(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("welcomePage"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(36, 36, 36, 36);
    page->setSpacing(28);
    page->addStretch(1);

    // Hero.
    auto* hero = new QVBoxLayout;
    hero->setSpacing(10);
    QLabel* heroSymbol = symbolLabel(QStringLiteral("cursorarrow.click.2"), 40, SemanticColor::Accent, this);
    heroSymbol->setObjectName(QStringLiteral("welcomeHeroSymbol"));
    hero->addWidget(heroSymbol, 0, Qt::AlignHCenter);
    // Adds to the layout's own spacing of 10, so the gap below the symbol is 14.
    hero->addSpacing(4);
    // Headline and tag line take the page's width and wrap, centred, when
    // the window is narrow.
    auto* headline = new WrappingLabel(uiText("像平时一样点完操作，教程就写好了"), this);
    headline->setObjectName(QStringLiteral("welcomeHeadline"));
    headline->setFont(textStyle(font(), 24, QFont::Bold));
    headline->setAlignment(Qt::AlignHCenter);
    hero->addWidget(headline);
    auto* tagline =
        new WrappingLabel(uiText("100% 本地离线运行 · 自动识别按钮轮廓 · 本地 OCR 敏感信息打码"), this);
    tagline->setObjectName(QStringLiteral("welcomeTagline"));
    setTextColour(tagline, semanticColor(SemanticColor::Secondary, palette()));
    tagline->setAlignment(Qt::AlignHCenter);
    hero->addWidget(tagline);
    page->addLayout(hero);

    // Guide strip.
    auto* strip = new GuideStrip(this);
    strip->setObjectName(QStringLiteral("welcomeGuideStrip"));
    auto* cards = new QHBoxLayout(strip);
    cards->setContentsMargins(24, 16, 24, 16);
    cards->setSpacing(24);
    // Each row is number, title, subtitle. The shortcut is written out as plain text here and
    // again on the start button, so the two have to be changed together.
    const std::array<std::array<QString, 3>, 3> steps{{
        {QStringLiteral("1"), uiText("按下 Ctrl+Shift+R 开始"), uiText("主窗自动隐身不挡视线")},
        {QStringLiteral("2"), uiText("正常点击目标软件"), uiText("自动抓图、贴合按钮、打码")},
        {QStringLiteral("3"), uiText("一键导出即用"), uiText("PDF / Markdown / 小红书长图")},
    }};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A chevron goes before each card but the first, which makes two for three cards. It has
        // no stretch and keeps its 12 px, so only the cards grow and shrink.
        if (i > 0)
            cards->addWidget(
                symbolLabel(QStringLiteral("chevron.right"), 12, SemanticColor::Tertiary, strip));
        // The cards share what the strip can give; their texts wrap when it is narrow.
        cards->addWidget(new WelcomeStepCard(steps[i][0], steps[i][1], steps[i][2], strip), 1);
    }
    // Centred between two stretches (not by alignment), so that the page
    // measures the strip's height at the width it really gets.
    auto* stripRow = new QHBoxLayout;
    stripRow->addStretch(1);
    stripRow->addWidget(strip);
    stripRow->addStretch(1);
    page->addLayout(stripRow);

    // Actions.
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    startButton_ = new QPushButton(uiText("开始记录操作（Ctrl+Shift+R）"), this);
    startButton_->setObjectName(QStringLiteral("welcomeStartButton"));
    startButton_->setIcon(IconProvider::icon(QStringLiteral("record.circle"), SemanticColor::White));
    // The symbol's name is kept as a property beside the icon, so it can be read from the widget;
    // whoever changes the icon must change both.
    startButton_->setProperty("symbol", QStringLiteral("record.circle"));
    startButton_->setIconSize(QSize(16, 16));
    startButton_->setMinimumHeight(32);
    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    // The colours are written into the style sheet as text, fixed at construction. The pressed
    // shade divides the accent's brightness by 1.15 (230 becomes 200). The disabled one needs
    // HexArgb, since the default name() would drop the opacity.
    startButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 7px;"
                       " padding: 5px 12px; }"
                       "QPushButton:pressed { background: %2; }"
                       "QPushButton:disabled { background: %3; }")
            .arg(accent.name(), accent.darker(115).name(), withOpacity(accent, 0.45).name(QColor::HexArgb)));
    connect(startButton_, &QPushButton::clicked, this, &WelcomePage::start);
    demoButton_ = new QPushButton(uiText("先看 3 步演示"), this);
    demoButton_->setObjectName(QStringLiteral("welcomeDemoButton"));
    demoButton_->setIcon(IconProvider::icon(QStringLiteral("play.rectangle")));
    demoButton_->setProperty("symbol", QStringLiteral("play.rectangle"));
    demoButton_->setIconSize(QSize(16, 16));
    demoButton_->setMinimumHeight(32);
    connect(demoButton_, &QPushButton::clicked, this, [this] { state_.startDemoTutorialLoad(); });
    actions->addStretch(1);
    actions->addWidget(startButton_);
    actions->addWidget(demoButton_);
    actions->addStretch(1);
    page->addLayout(actions);

    // Status row.
    auto* statusRow = new QWidget(this);
    statusRow->setObjectName(QStringLiteral("welcomeStatusRow"));
    auto* status = new QHBoxLayout(statusRow);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(14);
    const QFont caption = textStyle(font(), 11, QFont::Normal);
    permissionLabel_ = new QPushButton(statusRow);
    permissionLabel_->setObjectName(QStringLiteral("welcomePermissionLabel"));
    // A button rather than a label, so that it can be clicked and reached by keyboard; flat and
    // without border or padding it still looks like text.
    permissionLabel_->setFlat(true);
    permissionLabel_->setFont(caption);
    permissionLabel_->setCursor(Qt::PointingHandCursor);
    permissionLabel_->setIconSize(QSize(12, 12));
    permissionLabel_->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    connect(permissionLabel_, &QPushButton::clicked, this, [this] {
        // Sets the flag only when it is off, so a click while the sheet is already requested does
        // nothing.
        if (!state_.showPermissionSheet()) state_.setShowPermissionSheet(true);
    });
    auto* separator = new QLabel(QStringLiteral("·"), statusRow);
    separator->setFont(caption);
    setTextColour(separator, semanticColor(SemanticColor::Tertiary, palette()));
    modelLabel_ = new QWidget(statusRow);
    modelLabel_->setObjectName(QStringLiteral("welcomeModelLabel"));
    auto* model = new QHBoxLayout(modelLabel_);
    model->setContentsMargins(0, 0, 0, 0);
    model->setSpacing(4);
    modelIcon_ = new QLabel(modelLabel_);
    modelText_ = new QLabel(modelLabel_);
    modelText_->setFont(caption);
    setTextColour(modelText_, semanticColor(SemanticColor::Secondary, palette()));
    model->addWidget(modelIcon_);
    model->addWidget(modelText_);
    status->addWidget(permissionLabel_);
    status->addWidget(separator);
    status->addWidget(modelLabel_);
    page->addWidget(statusRow, 0, Qt::AlignHCenter);
    page->addStretch(1);

    // These four signals cover the values refresh() reads. A new value read there needs its own
    // connection here, or the page goes stale.
    connect(&state_.permissions(), &PermissionManager::hasAccessibilityPermissionChanged, this,
            &WelcomePage::refresh);
    connect(&state_.permissions(), &PermissionManager::hasScreenRecordingPermissionChanged, this,
            &WelcomePage::refresh);
    connect(&state_, &AppState::isLocalModelAvailableChanged, this, &WelcomePage::refresh);
    connect(&state_, &AppState::isStartingRecordingChanged, this, &WelcomePage::refresh);
    // The signals report changes only, so the first state is fetched by hand. This must stay last,
    // because refresh() uses the buttons and labels created above.
    refresh();
}

// Asks for the model's availability again on each show, not just at construction. A changed answer
// arrives through isLocalModelAvailableChanged and refresh().
void WelcomePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    state_.refreshLocalModelAvailability();
}

void WelcomePage::start() {
    // The button is not disabled during a restart for a new language, so the click is dropped
    // here.
    if (state_.isRestartingForLanguage()) return;
    // Returns at once; the start goes on after the permission check.
    state_.startRecording();
}

// Recomputes everything from the current state, whichever signal called it, so repeated calls and
// their order do no harm. The permission line turns green only when bothGranted() is true;
// otherwise it stays orange.
void WelcomePage::refresh() {
    const bool ready = state_.permissions().bothGranted();
    const QString permissionSymbol =
        ready ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle.fill");
    const SemanticColor permissionTint = ready ? SemanticColor::Green : SemanticColor::Orange;
    permissionLabel_->setText(ready ? uiText("辅助功能与录屏权限已就绪") : uiText("尚未开启本机录制权限"));
    permissionLabel_->setIcon(IconProvider::icon(permissionSymbol, permissionTint));
    permissionLabel_->setProperty("symbol", permissionSymbol);
    permissionLabel_->setProperty("tint", IconProvider::tintName(permissionTint));
    setTextColour(permissionLabel_, semanticColor(permissionTint, palette()));

    const bool model = state_.isLocalModelAvailable();
    const QString modelSymbol = model ? QStringLiteral("cpu") : QStringLiteral("bolt.shield");
    modelText_->setText(model ? uiText("本地端侧模型可用") : uiText("离线规则引擎可用"));
    modelIcon_->setPixmap(IconProvider::icon(modelSymbol, SemanticColor::Secondary).pixmap(QSize(12, 12)));
    // The properties sit on the container, not on the icon label inside it, so that symbol, tint
    // and accessible name are found on one widget.
    modelLabel_->setProperty("symbol", modelSymbol);
    modelLabel_->setProperty("tint", IconProvider::tintName(SemanticColor::Secondary));
    // Copies the text just set, so it has to come after setText().
    modelLabel_->setAccessibleName(modelText_->text());

    // A start waiting for its permission check is not started again.
    startButton_->setEnabled(!state_.isStartingRecording());
}

}  // namespace veltrana
