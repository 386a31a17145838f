/*
 * Shows a feedback form and, once a post succeeds, a confirmation in its place. The constructor
 * builds both pages in one layout; after that a few members (the sending, success, copied and
 * error state) decide what is seen, and refresh turns them into widget text, visibility and
 * height. Whoever changes one of them calls refresh afterwards. submitFeedback runs
 * asynchronously, and its continuation writes the outcome into the same members unless done() has
 * marked the sheet closed. Colours follow a separate path, refreshColors, which runs at the start
 * and on palette changes.
 */
#include "UI/Sheets/FeedbackSheetView.h"

#include "UI/Common/BusyIndicator.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/Look.h"

#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "Models/UnicodeText.h"
#include "Platform/Clipboard/Clipboard.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Feedback/FeedbackAddresses.h"
#include "Platform/Feedback/FeedbackText.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SegmentedControl.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Feedback/FeedbackTexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// The send button's least width while it shows only the busy indicator.
constexpr int kSubmittingSendWidth = 64;

// Plain text keeps an address or an error message that contains markup characters from being read
// as rich text.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// The header's symbol on a tile of the accent colour at 0.14.
class IconTile final : public QWidget {
public:
    explicit IconTile(QWidget* parent) : QWidget(parent) {
        setFixedSize(42, 42);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = semanticColor(SemanticColor::Accent, palette());
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), 11, 11);
        painter.fillPath(tile, withOpacity(accent, 0.14));
        const int side = 22;
        // Rendered in device pixels, so that the symbol stays sharp: at a ratio of 2 the image is
        // 44 pixels wide for a side of 22. Centred in the 42 tile it starts at (42 - 22) / 2 = 10.
        const QImage symbol =
            IconProvider::image(QStringLiteral("envelope.badge"), qRound(side * devicePixelRatioF()), accent);
        QImage scaled = symbol;
        scaled.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), scaled);
    }
};

// The message editor: its own rounded background and hairline border.
class MessageFrame final : public QWidget {
public:
    explicit MessageFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 1-wide pen is centred on the path. The inset of half a pixel keeps the whole stroke
        // inside the widget; without it the outer half would be clipped.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(box, 10, 10);
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12), 1));
        painter.drawPath(path);
    }
};

// The error row's rounded red background at 0.08.
class ErrorRowFrame final : public QFrame {
public:
    explicit ErrorRowFrame(QWidget* parent) : QFrame(parent) {}

protected:
    // QFrame's own painting is not called, so no frame line appears. The red is looked up at each
    // paint and needs no entry in refreshColors.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, withOpacity(semanticColor(SemanticColor::Red, palette()), 0.08));
    }
};

QToolButton* plainButton(QWidget* parent) {
    auto* button = new ElidingButton<QToolButton>(parent);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Reached with Tab, but a click leaves the focus where it was, for instance in the message
    // editor.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

FeedbackSheetView::FeedbackSheetView(AppState& state, QWidget* parent, Services services)
    : QDialog(parent), state_(state), services_(std::move(services)) {
    setObjectName(QStringLiteral("FeedbackSheetView"));
    setWindowTitle(uiText("发送反馈与建议"));
    setAccessibleName(uiText("发送反馈与建议"));
    // Read before the pages are built, because both put the address in their texts; it does not
    // change afterwards.
    supportAddress_ = supportEmailAddress(state_.userDefaults());
    // Only the services the caller left empty are filled in. After this point both can be used
    // without a check, and calling an empty makeClient would throw.
    if (!services_.urlOpener) services_.urlOpener = std::make_shared<DesktopUrlOpener>();
    if (!services_.makeClient) {
        // The factory captures the state and not the sheet, and builds a client anew for each
        // send.
        AppState* owner = &state_;
        services_.makeClient = [owner] {
            return FeedbackClient(FeedbackClient::defaultEndpoint(owner->userDefaults()),
                                  FeedbackSession::shared());
        };
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(18);
    buildForm();
    buildSuccess();
    // Both pages share the layout. The hidden one takes no room, so the sheet has the size of the
    // page in view.
    root->addWidget(form_);
    root->addWidget(success_);
    // Set before refresh, whose fitHeight measures wrapped text at this width.
    setFixedWidth(kWidth);
    refreshColors();
    refresh();
}

FeedbackSheetView::~FeedbackSheetView() = default;

void FeedbackSheetView::buildForm() {
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("feedbackForm"));
    auto* layout = new QVBoxLayout(form_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    // Header.
    auto* header = new QHBoxLayout();
    header->setSpacing(12);
    iconTile_ = new IconTile(form_);
    header->addWidget(iconTile_, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout();
    titles->setSpacing(2);
    title_ = plainLabel(uiText("发送反馈与建议"), form_);
    title_->setFont(textStyle(font(), 17, QFont::Bold));
    subtitle_ = plainLabel(uiText("你的反馈会直接发送到开发者邮箱 %1。", {supportAddress_}), form_);
    subtitle_->setFont(textStyle(font(), 11));
    subtitle_->setWordWrap(true);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    // Category segments.
    picker_ = new SegmentedControl(SegmentedControl::Look::bordered, form_);
    picker_->setObjectName(QStringLiteral("feedbackCategoryPicker"));
    picker_->setAccessibleName(uiText("反馈类型"));
    for (FeedbackCategory category : allFeedbackCategories()) {
        QAbstractButton* segment = picker_->addSegment(feedbackCategoryTitle(category));
        segment->setObjectName(QStringLiteral("feedbackCategory-") + feedbackCategoryRawValue(category));
        segment->setAccessibleName(feedbackCategoryTitle(category));
        // Checked before the connection below is made, so the initial choice does not run the
        // slot.
        segment->setChecked(category == category_);
        categoryButtons_[category] = segment;
        // `toggled` also reports a segment that turns off. Only the one that turns on may write
        // category_; otherwise leaving a segment could put the old choice back.
        connect(segment, &QAbstractButton::toggled, this, [this, category](bool on) {
            if (on && category_ != category) category_ = category;
        });
    }
    layout->addWidget(picker_);

    // Message.
    auto* messageBlock = new QVBoxLayout();
    messageBlock->setSpacing(6);
    messageLabel_ = plainLabel(uiText("详细描述"), form_);
    messageLabel_->setFont(textStyle(font(), 11, QFont::DemiBold));
    messageBlock->addWidget(messageLabel_);
    auto* frame = new MessageFrame(form_);
    // A fixed height lets a long message scroll inside the editor rather than stretch the sheet.
    // The margins of 8 leave 132 - 16 = 116 for the editor.
    frame->setFixedHeight(132);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(8, 8, 8, 8);
    messageEdit_ = new QPlainTextEdit(frame);
    messageEdit_->setObjectName(QStringLiteral("feedbackMessage"));
    messageEdit_->setAccessibleName(uiText("详细描述"));
    messageEdit_->setFrameShape(QFrame::NoFrame);
    // The editor and its viewport both stay unfilled, so that the rounded background painted by
    // MessageFrame shows through.
    messageEdit_->viewport()->setAutoFillBackground(false);
    messageEdit_->setAutoFillBackground(false);
    messageEdit_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    messageEdit_->setFont(textStyle(font(), 13));
    // Tab goes to the next control; otherwise it would be typed into the message and the keyboard
    // could not leave the editor with it.
    messageEdit_->setTabChangesFocus(true);
    messageEdit_->setPlaceholderText(
        uiText("例如：在某个软件里点击没有抓到按钮、希望新增某项导出设置，或遇到了闪退问题…"));
    frameLayout->addWidget(messageEdit_);
    messageBlock->addWidget(frame);
    layout->addLayout(messageBlock);
    // canSubmit depends on the text, so every edit runs the whole of refresh, including the
    // diagnostics preview and the height.
    connect(messageEdit_, &QPlainTextEdit::textChanged, this, &FeedbackSheetView::refresh);

    // Reply address.
    auto* emailBlock = new QVBoxLayout();
    emailBlock->setSpacing(6);
    emailLabel_ = plainLabel(uiText("联系邮箱（选填，方便回复你）"), form_);
    emailLabel_->setFont(textStyle(font(), 11, QFont::DemiBold));
    emailBlock->addWidget(emailLabel_);
    emailEdit_ = new QLineEdit(form_);
    emailEdit_->setObjectName(QStringLiteral("feedbackReplyEmail"));
    emailEdit_->setAccessibleName(uiText("联系邮箱（选填，方便回复你）"));
    emailEdit_->setPlaceholderText(QStringLiteral("name@example.com"));
    emailBlock->addWidget(emailEdit_);
    layout->addLayout(emailBlock);

    // Diagnostics.
    auto* diagnosticsBlock = new QVBoxLayout();
    diagnosticsBlock->setSpacing(4);
    diagnosticsToggle_ =
        new ElidingButton<QCheckBox>(uiText("附带软件版本与 Linux 环境信息（不含截图或隐私数据）"), form_);
    diagnosticsToggle_->setObjectName(QStringLiteral("feedbackIncludeDiagnostics"));
    diagnosticsToggle_->setAccessibleName(diagnosticsToggle_->text());
    diagnosticsToggle_->setFont(textStyle(font(), 11));
    // Checked before `toggled` is connected: refresh uses the error row and the footer, which are
    // still null at this point.
    diagnosticsToggle_->setChecked(true);
    diagnosticsBlock->addWidget(diagnosticsToggle_);
    diagnosticsPreview_ = plainLabel(QString(), form_);
    diagnosticsPreview_->setObjectName(QStringLiteral("feedbackDiagnosticsPreview"));
    diagnosticsPreview_->setFont(textStyle(QFontDatabase::systemFont(QFontDatabase::FixedFont), 10));
    diagnosticsPreview_->setWordWrap(true);
    // Indents the preview to the right of the check box it belongs to.
    diagnosticsPreview_->setContentsMargins(20, 0, 0, 0);
    diagnosticsBlock->addWidget(diagnosticsPreview_);
    layout->addLayout(diagnosticsBlock);
    connect(diagnosticsToggle_, &QCheckBox::toggled, this, &FeedbackSheetView::refresh);

    // Error row.
    errorRow_ = new ErrorRowFrame(form_);
    errorRow_->setObjectName(QStringLiteral("feedbackErrorRow"));
    auto* errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(10, 10, 10, 10);
    errorLayout->setSpacing(8);
    errorIcon_ = new QLabel(errorRow_);
    // The same 14 as the pixmap refreshColors puts in.
    errorIcon_->setFixedSize(14, 14);
    errorLayout->addWidget(errorIcon_, 0, Qt::AlignVCenter);
    errorLabel_ = plainLabel(QString(), errorRow_);
    errorLabel_->setObjectName(QStringLiteral("feedbackErrorMessage"));
    errorLabel_->setFont(textStyle(font(), 11));
    errorLabel_->setWordWrap(true);
    errorLayout->addWidget(errorLabel_, 1);
    layout->addWidget(errorRow_);

    divider_ = new QFrame(form_);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setFrameShadow(QFrame::Plain);
    layout->addWidget(divider_);

    // Footer.
    auto* footer = new QHBoxLayout();
    footer->setSpacing(10);
    // Text and icon are left to refresh, since they change for a while after a press.
    copyButton_ = plainButton(form_);
    copyButton_->setObjectName(QStringLiteral("feedbackCopySupportEmail"));
    copyButton_->setFont(textStyle(font(), 11));
    connect(copyButton_, &QToolButton::clicked, this, &FeedbackSheetView::copySupportEmail);
    footer->addWidget(copyButton_);
    mailButton_ = plainButton(form_);
    mailButton_->setObjectName(QStringLiteral("feedbackOpenMailApp"));
    mailButton_->setFont(textStyle(font(), 11));
    mailButton_->setText(uiText("用邮件 App 发送"));
    mailButton_->setAccessibleName(uiText("用邮件 App 发送"));
    connect(mailButton_, &QToolButton::clicked, this, &FeedbackSheetView::openMailApp);
    footer->addWidget(mailButton_);
    footer->addStretch(1);
    cancelButton_ = new FullHitActionButtonBody({false, false}, uiText("取消"), form_);
    cancelButton_->setObjectName(QStringLiteral("feedbackCancel"));
    cancelButton_->setAccessibleName(uiText("取消"));
    // Goes through reject to done(), the same way Escape takes, so closing during a send is
    // handled in one place.
    connect(cancelButton_, &QAbstractButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancelButton_);
    sendButton_ = new FullHitActionButtonBody({true, false}, uiText("发送反馈"), form_);
    sendButton_->setObjectName(QStringLiteral("feedbackSend"));
    sendButton_->setAccessibleName(uiText("发送反馈"));
    connect(sendButton_, &QAbstractButton::clicked, this, &FeedbackSheetView::submitFeedback);
    // A child of the button with a layout of its own, so the indicator sits in the middle of the
    // button while refresh empties the label.
    sendProgress_ = new BusyIndicator(14, sendButton_);
    sendProgress_->hide();
    auto* progressPlace = new QHBoxLayout(sendButton_);
    progressPlace->setContentsMargins(12, 0, 12, 0);
    progressPlace->addWidget(sendProgress_, 0, Qt::AlignCenter);
    footer->addWidget(sendButton_);
    layout->addLayout(footer);
}

void FeedbackSheetView::buildSuccess() {
    success_ = new QWidget(this);
    success_->setObjectName(QStringLiteral("feedbackConfirmation"));
    auto* layout = new QVBoxLayout(success_);
    layout->setContentsMargins(0, 18, 0, 18);
    layout->setSpacing(14);
    successIcon_ = new QLabel(success_);
    successIcon_->setAlignment(Qt::AlignCenter);
    layout->addWidget(successIcon_, 0, Qt::AlignHCenter);
    successTitle_ = plainLabel(uiText("反馈已发送，感谢你！"), success_);
    successTitle_->setFont(textStyle(font(), 17, QFont::Bold));
    successTitle_->setAlignment(Qt::AlignCenter);
    layout->addWidget(successTitle_);
    successText_ = plainLabel(
        uiText("我们已将这条反馈送达 %1。如果你留下了邮箱，我们会尽快回复你。", {supportAddress_}), success_);
    successText_->setFont(textStyle(font(), 12));
    successText_->setAlignment(Qt::AlignCenter);
    successText_->setWordWrap(true);
    layout->addWidget(successText_);
    layout->addSpacing(6);
    doneButton_ = new FullHitActionButtonBody({true, false}, uiText("完成"), success_);
    doneButton_->setObjectName(QStringLiteral("feedbackDone"));
    doneButton_->setAccessibleName(uiText("完成"));
    connect(doneButton_, &QAbstractButton::clicked, this, &QDialog::accept);
    layout->addWidget(doneButton_, 0, Qt::AlignHCenter);
    // refresh shows this page once a send has succeeded, and hides the form in the same step.
    success_->hide();
}

// Message, reply address and the diagnostics choice live in their widgets and are read when
// needed, so there is no copy to keep in step. Only the category is mirrored, in category_.
QString FeedbackSheetView::message() const {
    return messageEdit_->toPlainText();
}

QString FeedbackSheetView::replyEmail() const {
    return emailEdit_->text();
}

bool FeedbackSheetView::includeDiagnostics() const {
    return diagnosticsToggle_->isChecked();
}

// False during a send, which disables the button and stops a second post. The length is taken from
// the trimmed text in graphemes, so an "e" with a combining accent counts as one character, not
// two. A message of exactly the minimum length passes.
bool FeedbackSheetView::canSubmit() const {
    return !isSubmitting_ &&
           graphemeCount(trimmedFeedbackText(message())) >= FeedbackClient::kMinimumMessageCharacters;
}

QWidget* FeedbackSheetView::categoryPicker() const {
    return picker_;
}

QAbstractButton* FeedbackSheetView::categoryButton(FeedbackCategory category) const {
    const auto found = categoryButtons_.find(category);
    // A category without a segment gives null, so callers must be ready for that.
    return found == categoryButtons_.end() ? nullptr : found->second;
}

// Collected anew at each call, for a send and for a mail alike. An empty optional means the user
// chose to leave the diagnostics out, not that collecting them failed.
std::optional<FeedbackDiagnostics> FeedbackSheetView::diagnosticsIfIncluded() const {
    if (!includeDiagnostics()) return std::nullopt;
    return collectFeedbackDiagnostics();
}

void FeedbackSheetView::copySupportEmail() {
    state_.clipboard().setPlainText(supportAddress_);
    copiedSupportEmail_ = true;
    // Every press has its own timer; the first to run out turns the label back.
    copyTimers_.push_back(state_.clock().singleShot(2.0, [this] {
        copiedSupportEmail_ = false;
        refresh();
    }));
    // Shows the "copied" label at once; the refresh in the callback puts the normal one back.
    refresh();
}

// Does not ask canSubmit: the mail can be opened with a short message or while a send is running.
// The sheet stays open afterwards, and opening the mail does not count as a successful submission.
void FeedbackSheetView::openMailApp() {
    const std::optional<QUrl> link = FeedbackClient::mailtoURL(feedbackCategoryTitle(category_), message(),
                                                               diagnosticsIfIncluded(), supportAddress_);
    if (!link) return;
    if (!services_.urlOpener->openUrl(*link)) {
        // Names the address, so the user can still write by hand when no mail application opens.
        errorMessage_ = uiText("未能打开邮件应用，请直接发邮件至 %1。", {supportAddress_});
        refresh();
    }
}

void FeedbackSheetView::submitFeedback() {
    // Asked again although the button is disabled when canSubmit is false, because this method is
    // public and can be called without the button. `closed_` keeps a finished sheet from starting
    // a post.
    if (!canSubmit() || closed_) return;
    // Set before the client is made, so that another call returns at the check above. The refresh
    // below then disables the button, shows the indicator and removes the error of the last
    // attempt.
    isSubmitting_ = true;
    errorMessage_.reset();
    refresh();
    const FeedbackClient client = services_.makeClient();
    // The fields are read at this moment. The form stays editable during the post, and what is
    // typed from here on does not go with it.
    const QFuture<FeedbackOutcome> outcome =
        client.submit(category_, message(), replyEmail(), diagnosticsIfIncluded());
    guarded(outcome).whenFinished(this, [this](QFuture<FeedbackOutcome> finished) {
        // A closed dialog can still exist when the post ends, so the life of `this` alone does not
        // tell whether the outcome is wanted.
        if (closed_) return;
        // A future can finish without a result, for example when it was cancelled. There is
        // nothing for result() to return then, so the case is turned into a network failure and
        // the user gets an error row instead of an endless indicator.
        const FeedbackOutcome result =
            finished.resultCount() > 0
                ? finished.result()
                : FeedbackOutcome(FeedbackSubmissionError{FeedbackSubmissionError::networkFailure, {}, 0});
        // The outcome holds an error, so an empty one means success. The test reads the opposite
        // way from a success flag.
        if (!result) {
            submittedSuccessfully_ = true;
        } else {
            errorMessage_ = feedbackErrorDescription(*result, supportAddress_);
        }
        // Cleared for success and failure alike, and before refresh, which would otherwise keep
        // the button disabled. After a failure the text is still in the form and can be sent
        // again.
        isSubmitting_ = false;
        refresh();
        // Comes after refresh, because the button's page is hidden until then.
        if (submittedSuccessfully_) doneButton_->setFocus(Qt::OtherFocusReason);
    });
}

// Sees only keys the focused control left unused. The message editor takes Return for its line
// break, while the reply field passes it on to the dialog. The order of the tests matters: the
// confirmation's Return must be met before the general case that drops it.
void FeedbackSheetView::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && submittedSuccessfully_ && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    if (isReturn) {
        // No button of the form is a default: Return does nothing here.
        event->accept();
        return;
    }
    // QDialog turns Escape into reject.
    QDialog::keyPressEvent(event);
}

// Both accept and reject end here, so this is the one place where closing is noted. The flag is
// set before the base call, so that slots run by the dialog's finishing signals already find the
// sheet closed. It is never reset: a sheet serves one presentation.
void FeedbackSheetView::done(int result) {
    closed_ = true;
    copyTimers_.clear();
    QDialog::done(result);
}

void FeedbackSheetView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refreshColors();
}

void FeedbackSheetView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitHeight();
}

void FeedbackSheetView::refreshColors() {
    // A palette change may arrive before buildForm has made the labels; the pointer is null until
    // then.
    if (!subtitle_) return;
    const QColor secondary = semanticColor(SemanticColor::Secondary, palette());
    const QColor red = semanticColor(SemanticColor::Red, palette());
    // The casts give the list one element type, which labels and buttons do not share by
    // themselves.
    for (QWidget* w : {static_cast<QWidget*>(subtitle_), static_cast<QWidget*>(messageLabel_),
                       static_cast<QWidget*>(emailLabel_), static_cast<QWidget*>(diagnosticsPreview_),
                       static_cast<QWidget*>(copyButton_), static_cast<QWidget*>(mailButton_),
                       static_cast<QWidget*>(successText_)})
        setTextColour(w, secondary);
    setTextColour(errorLabel_, red);
    // Icons are pictures in a fixed colour and do not follow the palette as text can, so they are
    // drawn again here.
    errorIcon_->setPixmap(
        QPixmap::fromImage(IconProvider::image(QStringLiteral("exclamationmark.triangle.fill"), 14, red)));
    successIcon_->setPixmap(QPixmap::fromImage(IconProvider::image(
        QStringLiteral("checkmark.circle.fill"), 48, semanticColor(SemanticColor::Green, palette()))));
    setTextColour(divider_, withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12));
    update();
}

// Brings the widgets in line with the state and may be called any number of times. It changes none
// of the state members, so the order in which callers set them does not matter as long as refresh
// comes last.
void FeedbackSheetView::refresh() {
    form_->setVisible(!submittedSuccessfully_);
    success_->setVisible(submittedSuccessfully_);

    diagnosticsPreview_->setVisible(includeDiagnostics());
    // Skipped while the preview is hidden, so nothing is collected for a line the user does not
    // see.
    if (includeDiagnostics()) diagnosticsPreview_->setText(collectFeedbackDiagnostics().summary());

    errorRow_->setVisible(errorMessage_.has_value());
    errorLabel_->setText(errorMessage_.value_or(QString()));

    const QString copyTitle = copiedSupportEmail_ ? uiText("已复制邮箱") : uiText("复制支持邮箱");
    copyButton_->setText(copyTitle);
    copyButton_->setAccessibleName(copyTitle);
    copyButton_->setIcon(
        IconProvider::icon(copiedSupportEmail_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"),
                           semanticColor(SemanticColor::Secondary, palette())));

    sendButton_->setEnabled(canSubmit());
    // With its label gone the button would shrink around the small indicator, so it gets a least
    // width for the time of the send; 0 lifts that again.
    sendButton_->setText(isSubmitting_ ? QString() : uiText("发送反馈"));
    sendButton_->setMinimumWidth(isSubmitting_ ? kSubmittingSendWidth : 0);
    sendProgress_->setVisible(isSubmitting_);
    // Last, because the visibility and the texts set above decide the height.
    fitHeight();
}

void FeedbackSheetView::fitHeight() {
    if (!layout()) return;
    // Showing, hiding or changing text only marks the layout as out of date. Activating it makes
    // the sizes below current.
    layout()->activate();
    // Wrapped labels need more height the narrower they are, so the height is asked for the fixed
    // width. totalSizeHint serves a layout without such labels.
    int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth)
                                               : layout()->totalSizeHint().height();
    setFixedHeight(height);
    // The estimate above can fall a pixel or two short of what the shown part
    // needs at the width it really gets (a wrapped error or subtitle); a short
    // sheet would squeeze the form's spacing, so it grows by what is missing.
    QWidget* shown = submittedSuccessfully_ ? success_ : form_;
    // If the form has 640 but needs 642, the sheet grows by 2 and the second pass measures again.
    // Two passes are the limit, so the loop ends even if the numbers never settle. It only adds
    // height; shrinking, as when the error row goes, comes from the estimate above.
    for (int pass = 0; pass < 2 && shown->layout(); ++pass) {
        layout()->activate();
        const int needed = shown->layout()->hasHeightForWidth()
                               ? shown->layout()->totalHeightForWidth(shown->width())
                               : shown->layout()->totalSizeHint().height();
        if (needed <= shown->height()) break;
        height += needed - shown->height();
        setFixedHeight(height);
    }
}

}  // namespace veltrana
