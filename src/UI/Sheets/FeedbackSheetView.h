#pragma once

// The feedback sheet: a 560-wide dialog in which the user writes a message
// to the maker, picks its category, may leave a reply address and chooses
// whether the diagnostics line goes with it; then sends it to the feedback
// server, hands it to the mail application, or copies the support address.
// After a successful post a confirmation replaces the form. Built afresh for
// every presentation (the editor presents it while showFeedbackSheet is set).
//
// - The form: header with the support address, the category segments
//   ("反馈类型"), the message editor (Return is a line break), the reply
//   field, the diagnostics toggle with its live preview, the error row (plain
//   text, shown until the next send starts), and the footer: "复制支持邮箱"
//   (on the clipboard stand-in; "已复制邮箱" for 2.0 s after each press, on
//   the state's clock), "用邮件 App 发送" (through the URL opener), "取消" and
//   "发送反馈" (enabled while canSubmit; a progress indicator while sending).
// - Keys: Escape closes; no button of the form is a default button, so
//   Return in the reply field does nothing; "完成" is the confirmation's
//   default.
// - A send runs through a client from the factory (real: the endpoint
//   setting and the shared session). The sheet closed during a post drops
//   its outcome; nothing touches the closed dialog.

#include "App/TimerSource.h"
#include "Platform/Feedback/FeedbackCategory.h"
#include "Platform/Feedback/FeedbackClient.h"
#include "Platform/Feedback/FeedbackDiagnostics.h"

#include <QDialog>
#include <QFrame>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace veltrana {

class AppState;
class BusyIndicator;
class SegmentedControl;
class FullHitActionButtonBody;
class UrlOpener;

class FeedbackSheetView final : public QDialog {
    Q_OBJECT
public:
    // Wide enough for the footer's four buttons and the diagnostics line in
    // every interface language.
    static constexpr int kWidth = 560;

    struct Services {
        // Makes the client of one send. Empty: the endpoint setting (read
        // once per process) and the shared session.
        std::function<FeedbackClient()> makeClient;
        // Opens the mail link. Empty: the desktop's handler.
        std::shared_ptr<UrlOpener> urlOpener;
    };

    explicit FeedbackSheetView(AppState& state, QWidget* parent = nullptr, Services services = {});
    ~FeedbackSheetView() override;

    // The view's state.
    FeedbackCategory category() const { return category_; }
    QString message() const;
    QString replyEmail() const;
    bool includeDiagnostics() const;
    bool isSubmitting() const { return isSubmitting_; }
    bool submittedSuccessfully() const { return submittedSuccessfully_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool copiedSupportEmail() const { return copiedSupportEmail_; }
    bool canSubmit() const;
    const QString& supportAddress() const { return supportAddress_; }

    // The actions of the footer.
    void copySupportEmail();
    void openMailApp();
    void submitFeedback();

    // The controls, for tests.
    QAbstractButton* categoryButton(FeedbackCategory category) const;
    QWidget* categoryPicker() const;
    QPlainTextEdit* messageEditor() const { return messageEdit_; }
    QLineEdit* replyField() const { return emailEdit_; }
    QCheckBox* diagnosticsToggle() const { return diagnosticsToggle_; }
    QLabel* diagnosticsPreview() const { return diagnosticsPreview_; }
    QWidget* errorRow() const { return errorRow_; }
    QLabel* errorLabel() const { return errorLabel_; }
    QToolButton* copyButton() const { return copyButton_; }
    QToolButton* mailButton() const { return mailButton_; }
    FullHitActionButtonBody* cancelButton() const { return cancelButton_; }
    FullHitActionButtonBody* sendButton() const { return sendButton_; }
    BusyIndicator* sendProgress() const { return sendProgress_; }
    QWidget* form() const { return form_; }
    QWidget* successView() const { return success_; }
    FullHitActionButtonBody* doneButton() const { return doneButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    // Fonts and style sheets are applied when the sheet is shown: the height
    // is measured again then.
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void buildSuccess();
    void refresh();
    void refreshColors();
    void fitHeight();
    std::optional<FeedbackDiagnostics> diagnosticsIfIncluded() const;

    AppState& state_;
    Services services_;
    QString supportAddress_;

    FeedbackCategory category_ = FeedbackCategory::bug;
    bool isSubmitting_ = false;
    bool submittedSuccessfully_ = false;
    std::optional<QString> errorMessage_;
    bool copiedSupportEmail_ = false;
    bool closed_ = false;
    std::vector<std::unique_ptr<TimerSource::Timer>> copyTimers_;

    QWidget* form_ = nullptr;
    QWidget* success_ = nullptr;
    QWidget* iconTile_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    SegmentedControl* picker_ = nullptr;
    std::map<FeedbackCategory, QAbstractButton*> categoryButtons_;
    QLabel* messageLabel_ = nullptr;
    QPlainTextEdit* messageEdit_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QLineEdit* emailEdit_ = nullptr;
    QCheckBox* diagnosticsToggle_ = nullptr;
    QLabel* diagnosticsPreview_ = nullptr;
    QFrame* errorRow_ = nullptr;
    QLabel* errorIcon_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QFrame* divider_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QToolButton* mailButton_ = nullptr;
    FullHitActionButtonBody* cancelButton_ = nullptr;
    FullHitActionButtonBody* sendButton_ = nullptr;
    BusyIndicator* sendProgress_ = nullptr;
    QLabel* successIcon_ = nullptr;
    QLabel* successTitle_ = nullptr;
    QLabel* successText_ = nullptr;
    FullHitActionButtonBody* doneButton_ = nullptr;
};

}  // namespace veltrana
