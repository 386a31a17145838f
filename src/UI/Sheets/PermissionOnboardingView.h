#pragma once

#include "Platform/Permissions/PermissionPlatform.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWidget;

namespace veltrana {

class FullHitActionButtonBody;
class PermissionManager;

// The sheet that walks the user through the two recording permissions: one
// card per permission (granted, missing with its button, or not available in
// this session with the reason below the cards), the relaunch hint while
// screen capture is missing, and a footer with the live state, "实时刷新状态"
// and the primary button. All logic is the manager's; the sheet shows its
// flags and follows their changes.
//
// A window-modal dialog, built afresh for every presentation. Showing it
// starts polling and one live probe; the application becoming active
// re-checks (refreshOnActivation). Every way it closes (the primary button,
// Escape, the window's close button, close()) stops polling and calls
// `onDismiss` once.
class PermissionOnboardingView final : public QDialog {
    Q_OBJECT
public:
    enum class CardState { granted, missing, notAvailable };

    // `relaunch` is called by "立即重启生效".
    PermissionOnboardingView(PermissionManager& permissions, std::function<void()> onDismiss,
                             std::function<void()> relaunch, QWidget* parent = nullptr);
    ~PermissionOnboardingView() override;

    CardState accessibilityCard() const;
    CardState screenRecordingCard() const;
    // The relaunch hint is shown while screen capture is missing in a
    // session that has it.
    bool showsRelaunchHint() const;

    // Stops the polling loop and clears its handle.
    void stopPermissionPolling();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Card {
        QLabel* status = nullptr;
        QLabel* pill = nullptr;
        QPushButton* button = nullptr;
        QWidget* frame = nullptr;
    };

    QWidget* makeHeader();
    QWidget* makeCard(Card& card, const char* title, const char* description, const char* buttonTitle,
                      const char* objectName);
    QWidget* makeRelaunchHint();
    QWidget* makeFooter();
    void refresh();
    void refreshCard(Card& card, CardState state);
    void applicationStateChanged(Qt::ApplicationState state);

    PermissionManager& permissions_;
    std::function<void()> onDismiss_;
    std::function<void()> relaunch_;
    bool dismissed_ = false;
    bool started_ = false;

    Card accessibility_;
    Card screenRecording_;
    QWidget* reasons_ = nullptr;
    QLabel* reasonText_ = nullptr;
    QWidget* relaunchHint_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* autoCheckNote_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    FullHitActionButtonBody* primaryButton_ = nullptr;
};

}  // namespace veltrana
