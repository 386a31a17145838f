#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace veltrana {

class AppState;
class PermissionOnboardingView;

// Presents the permission sheet over `window` while the state's
// showPermissionSheet is true: a new sheet for every presentation, whose
// every close clears the flag; the flag cleared elsewhere closes it.
// `relaunch` is the sheet's "立即重启生效". A child of `window`, which owns it.
class PermissionSheetPresenter final : public QObject {
    Q_OBJECT
public:
    PermissionSheetPresenter(AppState& state, QWidget* window, std::function<void()> relaunch);
    ~PermissionSheetPresenter() override;

    // The sheet on screen now, or null.
    PermissionOnboardingView* sheet() const;

private:
    void sync();

    AppState& state_;
    QPointer<QWidget> window_;
    std::function<void()> relaunch_;
    QPointer<PermissionOnboardingView> sheet_;
};

}  // namespace veltrana
