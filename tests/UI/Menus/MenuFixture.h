#pragma once

// An editor window with its menu bar over a harness state, active, with two
// fields of its own in the sidebar column (an editable one and a read-only
// one) and a button to hold the focus elsewhere.

#include "AppStateHarness.h"

#include "App/UpdaterController.h"
#include "Platform/Desktop/FakeUrlOpener.h"
#include "Platform/Updates/FakeUpdater.h"

#include <QPointer>

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;

namespace veltrana {
class EditorMenuBar;
class MainEditorView;
}  // namespace veltrana

namespace veltrana::test {

struct MenuFixture {
    // `updaterStarted`: a fake updater whose flag reads `canCheck`; else none (hosted).
    explicit MenuFixture(AppStateHarness& h, bool updaterStarted = false, bool canCheck = false);
    ~MenuFixture();

    QAction* item(const char* name) const;
    // Focuses `widget` in the active window.
    void focus(QWidget* widget);
    // Types a key into the window's focused widget.
    void press(QKeyCombination keys);

    AppStateHarness& h;
    std::shared_ptr<FakeUpdater::Counters> updaterCounters = std::make_shared<FakeUpdater::Counters>();
    FakeUpdater* updater = nullptr;  // owned by the controller; null when none
    std::unique_ptr<UpdaterController> controller;
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    QPointer<MainEditorView> window;
    EditorMenuBar* bar = nullptr;
    QLineEdit* field = nullptr;
    QLineEdit* readOnly = nullptr;
    QPushButton* button = nullptr;
};

}  // namespace veltrana::test
