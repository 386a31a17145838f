#pragma once

// The page the editor shows while the open tutorial has no steps: what the
// application does, the three steps of working with it, the two ways in
// (start a recording, load the demo) and a status row with the permission
// state and the step-text engine of this machine.
//
// It keeps no state: it reads the application state and its permission
// manager through their NOTIFY signals and acts through their operations.
// Children by object name: welcomeStartButton, welcomeDemoButton,
// welcomeStatusRow, welcomePermissionLabel (a flat button), welcomeModelLabel,
// welcomeStepCard (three). The permission label and the model label carry
// "symbol" and "tint" properties like the toolbar's items.

#include <QWidget>

class QLabel;
class QPushButton;

namespace veltrana {

class AppState;

class WelcomePage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(AppState& state, QWidget* parent = nullptr);

protected:
    // The page asks the local model again each time it appears.
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void start();

    AppState& state_;
    QPushButton* startButton_ = nullptr;
    QPushButton* demoButton_ = nullptr;
    QPushButton* permissionLabel_ = nullptr;
    QLabel* modelIcon_ = nullptr;
    QLabel* modelText_ = nullptr;
    QWidget* modelLabel_ = nullptr;
};

// One card of the guide strip: a number badge, a title and a subtitle (both
// already localized by the caller).
class WelcomeStepCard : public QWidget {
    Q_OBJECT
public:
    WelcomeStepCard(const QString& number, const QString& title, const QString& subtitle,
                    QWidget* parent = nullptr);
};

}  // namespace veltrana
