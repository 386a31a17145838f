/*
 * Builds the widgets once in the constructor; after that refresh() rereads the PermissionManager's
 * flags and resets texts, colours, visibility and height together. Button clicks, the first show
 * and application activation call the manager, and its change signals lead back to refresh(). The
 * sheet keeps no copy of a permission's state, so accessibilityCard() and screenRecordingCard()
 * work it out on each call. Closing runs through done(), which stops the polling and tells the
 * owner before the dialog finishes.
 */
#include "UI/Sheets/PermissionOnboardingView.h"

#include "UI/Common/Look.h"
#include "UI/Common/PaintedShapes.h"

#include "App/PermissionManager.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrana {

namespace {

constexpr int kSheetWidth = 600;

// Text styles, in logical pixels. Texts wrap unless asked not to (translations
// run longer than the sheet is wide).
QLabel* textLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap = true) {
    return plainTextLabel(text, font, colour, wrap);
}

// A text on a filled capsule.
class PillLabel final : public CapsuleLabel {
public:
    PillLabel(const QString& text, const QFont& font, const QColor& color, const QColor& fill)
        : CapsuleLabel(fill) {
        setText(text);
        setFont(font);
        setContentsMargins(10, 5, 10, 5);
        setAlignment(Qt::AlignCenter);
        setColors(color, fill);
    }
    void setColors(const QColor& color, const QColor& fill) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, color);
        setPalette(palette);
        setFill(fill);
    }
};

}  // namespace

// Keeps a reference to `permissions`, so the manager has to outlive the sheet. Either callback may
// be empty: both are tested before they are called. The order below matters: makeCard(),
// makeRelaunchHint() and makeFooter() fill the pointer members that the connections and the
// closing refresh() dereference.
PermissionOnboardingView::PermissionOnboardingView(PermissionManager& permissions,
                                                   std::function<void()> onDismiss,
                                                   std::function<void()> relaunch, QWidget* parent)
    : QDialog(parent),
      permissions_(permissions),
      onDismiss_(std::move(onDismiss)),
      relaunch_(std::move(relaunch)) {
    setObjectName(QStringLiteral("permission-onboarding"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(uiText("开启两项本机权限即可自动出教程"));

    auto* root = new QVBoxLayout(this);
    root->setSpacing(20);
    root->setContentsMargins(24, 24, 24, 24);
    root->addWidget(makeHeader());

    auto* cards = new QVBoxLayout;
    cards->setSpacing(12);
    cards->addWidget(makeCard(accessibility_, "辅助功能（Accessibility）",
                              "用于捕获全局鼠标点击位置，并读取被点击按钮/菜单名称。", "去授权辅助功能",
                              "accessibilityCard"));
    cards->addWidget(makeCard(screenRecording_, "屏幕录制（Screen Recording）",
                              "用于在点击瞬间截取当前窗口的高清画面（自动排除控制条）。", "去授权屏幕录制",
                              "screenRecordingCard"));
    root->addLayout(cards);
    // makeCard() has set the button pointers by now. A click asks the manager; the card changes
    // when its signal arrives.
    connect(accessibility_.button, &QPushButton::clicked, this,
            [this] { permissions_.requestAccessibilityPermission(); });
    connect(screenRecording_.button, &QPushButton::clicked, this,
            [this] { permissions_.requestScreenRecordingPermission(); });

    // What stands in the hint's place when a permission cannot be had here.
    auto* reasons = new RoundedPanel(10, withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.06));
    reasons->setObjectName(QStringLiteral("unavailableReason"));
    auto* reasonRow = new QHBoxLayout(reasons);
    reasonRow->setContentsMargins(12, 12, 12, 12);
    reasonRow->setSpacing(10);
    auto* reasonIcon = new QLabel;
    reasonIcon->setPixmap(IconProvider::pixmap(QStringLiteral("info.circle"), 18,
                                               semanticColor(SemanticColor::Secondary, palette()),
                                               devicePixelRatioF()));
    reasonRow->addWidget(reasonIcon, 0, Qt::AlignTop);
    reasonText_ =
        textLabel(QString(), textStyle(font(), 11), semanticColor(SemanticColor::Secondary, palette()), true);
    reasonText_->setObjectName(QStringLiteral("unavailableReasonText"));
    reasonRow->addWidget(reasonText_, 1);
    reasons_ = reasons;
    root->addWidget(reasons_);

    relaunchHint_ = makeRelaunchHint();
    root->addWidget(relaunchHint_);
    root->addWidget(makeFooter());

    // Each signal triggers a full refresh, so the order in which the manager reports changes does
    // not matter. With `this` as context the connections end with the sheet.
    connect(&permissions_, &PermissionManager::hasAccessibilityPermissionChanged, this,
            [this] { refresh(); });
    connect(&permissions_, &PermissionManager::hasScreenRecordingPermissionChanged, this,
            [this] { refresh(); });
    connect(&permissions_, &PermissionManager::isCheckingLiveChanged, this, [this] { refresh(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
    // Has to come last: it uses widgets from the parts above and measures the finished layout.
    // They also have their parent by now; a parentless widget made visible would open as a window
    // of its own.
    refresh();
}

PermissionOnboardingView::~PermissionOnboardingView() = default;

// Returns a widget without a parent; the root layout adopts it when it is added. The texts have
// the row's only stretch and wrap in what the badge leaves: 600 less 2 x 24 of margins, 52 of
// badge and 14 of spacing is 486 pixels.
QWidget* PermissionOnboardingView::makeHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    auto* badge = new RoundedPanel(14, withOpacity(accent, 0.14));
    badge->setFixedSize(52, 52);
    auto* badgeLayout = new QVBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    auto* symbol = new QLabel;
    symbol->setPixmap(IconProvider::pixmap(QStringLiteral("hand.tap.fill"), 24, accent, devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    badgeLayout->addWidget(symbol);
    row->addWidget(badge, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(textLabel(uiText("开启两项本机权限即可自动出教程"), textStyle(font(), 17, QFont::Bold),
                               semanticColor(SemanticColor::Primary, palette()), true));
    texts->addWidget(textLabel(uiText("Veltrana 100% 离线运行，截图与控件信息绝不离开你的电脑。"),
                               textStyle(font(), 12), semanticColor(SemanticColor::Secondary, palette()),
                               true));
    row->addLayout(texts, 1);
    return header;
}

// Writes the widgets that change later into `card` and returns the frame for the layout. The
// pointers in `card` own nothing: the widgets become children of the frame through its layout and
// are deleted with it.
QWidget* PermissionOnboardingView::makeCard(Card& card, const char* title, const char* description,
                                            const char* buttonTitle, const char* objectName) {
    const QColor primary = semanticColor(SemanticColor::Primary, palette());
    auto* frame = new RoundedPanel(12, semanticColor(SemanticColor::ControlBackground, palette()),
                                   withOpacity(primary, 0.08));
    frame->setObjectName(QString::fromLatin1(objectName));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(14);

    card.status = new QLabel;
    // The same size as the icons refreshCard() sets, so the texts beside it do not shift when the
    // state changes.
    card.status->setFixedSize(22, 22);
    row->addWidget(card.status, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(textLabel(uiText(title), textStyle(font(), 13, QFont::DemiBold), primary));
    texts->addWidget(textLabel(uiText(description), textStyle(font(), 11),
                               semanticColor(SemanticColor::Secondary, palette()), true));
    row->addLayout(texts, 1);

    // Empty and transparent until refreshCard() sets a state. It must be a PillLabel although the
    // field is a QLabel pointer, since refreshCard() casts it back without a check.
    card.pill = new PillLabel(QString(), textStyle(font(), 11, QFont::DemiBold), primary, Qt::transparent);
    card.pill->setObjectName(QStringLiteral("pill"));
    row->addWidget(card.pill, 0, Qt::AlignVCenter);
    card.button = new QPushButton(uiText(buttonTitle));
    // Push buttons in a QDialog are auto-default unless switched off, and Enter could then press
    // this one and start a permission request.
    card.button->setAutoDefault(false);
    row->addWidget(card.button, 0, Qt::AlignVCenter);
    card.frame = frame;
    return frame;
}

QWidget* PermissionOnboardingView::makeRelaunchHint() {
    const QColor orange = semanticColor(SemanticColor::Orange, palette());
    auto* hint = new RoundedPanel(10, withOpacity(orange, 0.09));
    hint->setObjectName(QStringLiteral("relaunchHint"));
    auto* row = new QHBoxLayout(hint);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    auto* symbol = new QLabel;
    symbol->setPixmap(
        IconProvider::pixmap(QStringLiteral("arrow.clockwise.circle.fill"), 20, orange, devicePixelRatioF()));
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(textLabel(uiText("已经允许屏幕录制，但这里仍未变绿？"),
                               textStyle(font(), 11, QFont::DemiBold),
                               semanticColor(SemanticColor::Primary, palette())));
    texts->addWidget(
        textLabel(uiText("Veltrana 在启动时连接桌面的显示服务，点右侧按钮一键重启即可立即生效。"),
                  textStyle(font(), 11), semanticColor(SemanticColor::Secondary, palette()), true));
    row->addLayout(texts, 1);
    auto* relaunch = new QPushButton(uiText("立即重启生效"));
    relaunch->setObjectName(QStringLiteral("relaunchButton"));
    relaunch->setAutoDefault(false);
    relaunch->setFont(textStyle(font(), 11));
    // An empty std::function throws when called, so without a relaunch action the click does
    // nothing. The handler does not close the sheet itself.
    connect(relaunch, &QPushButton::clicked, this, [this] {
        if (relaunch_) relaunch_();
    });
    row->addWidget(relaunch, 0, Qt::AlignVCenter);
    return hint;
}

// The progress row and the note are two versions of the same place: both have stretch 1 and
// refresh() shows exactly one. A hidden widget takes no room in a layout, so the shown one gets
// all the width the buttons leave.
QWidget* PermissionOnboardingView::makeFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor secondary = semanticColor(SemanticColor::Secondary, palette());

    auto* progress = new QWidget;
    progress->setObjectName(QStringLiteral("liveCheckProgress"));
    auto* progressRow = new QHBoxLayout(progress);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(6);
    progressRow->addWidget(new BusyIndicator(14), 0, Qt::AlignVCenter);
    progressRow->addWidget(
        textLabel(uiText("正在实时检测屏幕录制权限…"), textStyle(font(), 11), secondary, true), 1);
    progress_ = progress;
    row->addWidget(progress_, 1);

    auto* note = new QWidget;
    note->setObjectName(QStringLiteral("autoCheckNote"));
    auto* noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->setSpacing(5);
    auto* info = new QLabel;
    info->setPixmap(IconProvider::pixmap(QStringLiteral("info.circle"), 12, secondary, devicePixelRatioF()));
    noteRow->addWidget(info);
    noteRow->addWidget(
        textLabel(uiText("授权状态会在切回窗口时自动检测。"), textStyle(font(), 11), secondary, true), 1);
    autoCheckNote_ = note;
    // The footer's text takes the room the buttons leave and wraps in it.
    row->addWidget(autoCheckNote_, 1);

    refreshButton_ = new QPushButton(uiText("实时刷新状态"));
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));
    refreshButton_->setAutoDefault(false);
    connect(refreshButton_, &QPushButton::clicked, this,
            [this] { permissions_.checkLivePermissionStatus(); });
    row->addWidget(refreshButton_);

    primaryButton_ = new FullHitActionButtonBody({true, false});
    primaryButton_->setObjectName(QStringLiteral("primaryButton"));
    primaryButton_->setFont(textStyle(primaryButton_->font(), 13));
    // accept() ends in the overridden done(), so the button closes the sheet the same way under
    // either of its two labels, whether or not the permissions were granted.
    connect(primaryButton_, &QAbstractButton::clicked, this, [this] { accept(); });
    row->addWidget(primaryButton_);
    return footer;
}

// Availability is tested before the flag, so a session without the feature gives notAvailable even
// if hasAccessibilityPermission() is true; only `available` goes on to granted or missing.
PermissionOnboardingView::CardState PermissionOnboardingView::accessibilityCard() const {
    if (permissions_.accessibilityAvailability() != PermissionAvailability::available)
        return CardState::notAvailable;
    return permissions_.hasAccessibilityPermission() ? CardState::granted : CardState::missing;
}

PermissionOnboardingView::CardState PermissionOnboardingView::screenRecordingCard() const {
    if (permissions_.screenRecordingAvailability() != PermissionAvailability::available)
        return CardState::notAvailable;
    return permissions_.hasScreenRecordingPermission() ? CardState::granted : CardState::missing;
}

// Granted and notAvailable both give false, so a restart is not offered where the permission
// cannot be had.
bool PermissionOnboardingView::showsRelaunchHint() const {
    return screenRecordingCard() == CardState::missing;
}

void PermissionOnboardingView::refreshCard(Card& card, CardState state) {
    const QPalette palette = this->palette();
    const QColor green = semanticColor(SemanticColor::Green, palette);
    const QColor grey = semanticColor(SemanticColor::Secondary, palette);
    auto* pill = static_cast<PillLabel*>(card.pill);
    switch (state) {
        case CardState::granted:
            card.status->setPixmap(IconProvider::pixmap(QStringLiteral("checkmark.circle.fill"), 22, green,
                                                        devicePixelRatioF()));
            pill->setText(uiText("已授权"));
            pill->setColors(green, withOpacity(green, 0.12));
            break;
        case CardState::missing:
            card.status->setPixmap(IconProvider::pixmap(QStringLiteral("exclamationmark.circle.fill"), 22,
                                                        semanticColor(SemanticColor::Orange, palette),
                                                        devicePixelRatioF()));
            break;
        case CardState::notAvailable:
            card.status->setPixmap(IconProvider::pixmap(QStringLiteral("exclamationmark.circle.fill"), 22,
                                                        grey, devicePixelRatioF()));
            pill->setText(uiText("不可用"));
            pill->setColors(grey, withOpacity(semanticColor(SemanticColor::Primary, palette), 0.08));
            break;
    }
    // Exactly one of the two is visible. That is why the missing case sets no pill text: the other
    // two cases set text and colours again before the pill can be seen.
    card.pill->setVisible(state != CardState::missing);
    card.button->setVisible(state == CardState::missing);
}

// Derives everything from the manager's present state, so it can run any number of times. The size
// is set last because the steps before it show, hide and reword widgets, which changes the height
// needed.
void PermissionOnboardingView::refresh() {
    const CardState accessibility = accessibilityCard();
    const CardState screen = screenRecordingCard();
    refreshCard(accessibility_, accessibility);
    refreshCard(screenRecording_, screen);

    // The reason a permission cannot be had here: a session that is not X11
    // covers both; otherwise a missing accessibility bus.
    QString reason;
    const PermissionAvailability a = permissions_.accessibilityAvailability();
    const PermissionAvailability s = permissions_.screenRecordingAvailability();
    // Only one reason is shown. With noAccessibilityBus for accessibility and notX11Session for
    // screen recording, the session message wins; with noAccessibilityBus alone the next branch
    // applies, and screen recording can still show its button.
    if (a == PermissionAvailability::notX11Session || s == PermissionAvailability::notX11Session) {
        reason = uiText(
            "当前是 Wayland 会话：Veltrana 需要 "
            "X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。");
    } else if (a == PermissionAvailability::noAccessibilityBus) {
        reason = uiText("未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。");
    }
    reasonText_->setText(reason);
    reasons_->setVisible(!reason.isEmpty());
    relaunchHint_->setVisible(showsRelaunchHint());

    const bool checking = permissions_.isCheckingLive();
    progress_->setVisible(checking);
    autoCheckNote_->setVisible(!checking);
    refreshButton_->setEnabled(!checking);
    primaryButton_->setText(permissions_.bothGranted() ? uiText("开始使用") : uiText("稍后配置"));
    primaryButton_->updateGeometry();

    // 600 wide; the height follows the content.
    QLayout* root = layout();
    // Applies the pending changes first, so the height is not taken from the old texts and
    // visibility. Wrapped texts make the height depend on the width, hence totalHeightForWidth();
    // the size hint serves a layout without such a dependency.
    root->activate();
    const int height =
        root->hasHeightForWidth() ? root->totalHeightForWidth(kSheetWidth) : root->totalSizeHint().height();
    setFixedSize(kSheetWidth, height);
}

// Show events can come more than once for one sheet, for example when a minimised window is
// restored, so started_ limits polling and the first probe to one start. A sheet that is built but
// not shown starts neither.
void PermissionOnboardingView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    permissions_.startPermissionPolling();
    permissions_.checkLivePermissionStatus();
}

// The connection lasts as long as the object, which is longer than it is on screen: isVisible()
// keeps a sheet not yet shown or already closed from calling the manager.
void PermissionOnboardingView::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && isVisible()) permissions_.refreshOnActivation();
}

void PermissionOnboardingView::stopPermissionPolling() {
    permissions_.stopPermissionPolling();
}

void PermissionOnboardingView::done(int result) {
    // Every close (the primary button, Escape, the window's close button,
    // close()) ends here: polling stops and the presenter hears of it once.
    if (!dismissed_) {
        // Set before the callback, since onDismiss_ may close the sheet again: that nested call
        // finds the flag set, skips this block and goes on to QDialog::done(), so neither step is
        // repeated.
        dismissed_ = true;
        stopPermissionPolling();
        if (onDismiss_) onDismiss_();
    }
    // Comes after the callback; it hides the sheet and emits finished(), on which the presenter
    // drops its pointer.
    QDialog::done(result);
}

}  // namespace veltrana
