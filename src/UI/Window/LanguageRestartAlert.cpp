/*
 * Builds the question with its two buttons and passes a click on the relaunch button on to the
 * application state.
 */
#include "UI/Window/LanguageRestartAlert.h"

#include "App/AppState.h"
#include "UI/Common/UiText.h"

#include <QPushButton>

namespace veltrana {

LanguageRestartAlert::LanguageRestartAlert(AppState& state, QWidget* window) : QMessageBox(window) {
    setObjectName(QStringLiteral("languageRestartAlert"));
    setIcon(QMessageBox::Question);
    setTextFormat(Qt::PlainText);
    setWindowTitle(uiText("重新启动 Veltrana 以切换界面语言？"));
    setText(uiText("重新启动 Veltrana 以切换界面语言？"));
    setInformativeText(uiText("新语言会在下次打开时生效。当前教程会先自动保存。"));
    relaunch_ = addButton(uiText("立即重新启动"), QMessageBox::AcceptRole);
    relaunch_->setObjectName(QStringLiteral("relaunchNow"));
    relaunch_->setAccessibleName(relaunch_->text());
    later_ = addButton(uiText("稍后"), QMessageBox::RejectRole);
    later_->setObjectName(QStringLiteral("relaunchLater"));
    later_->setAccessibleName(later_->text());
    setDefaultButton(relaunch_);
    // Closing the alert from its title bar counts as this button too, so it never asks for a
    // relaunch.
    setEscapeButton(later_);
    // The message box closes itself on a button click, so the handler only has to make the
    // request.
    connect(relaunch_, &QPushButton::clicked, this, [&state] { state.requestLanguageRelaunch(); });
}

}  // namespace veltrana
