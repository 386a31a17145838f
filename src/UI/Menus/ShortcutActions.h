#pragma once

#include <QAction>

#include <functional>

namespace veltrana {

// A menu item whose keyboard shortcut can stand back: while
// `shortcutBlocked` answers true, a press of its shortcut is taken and
// dropped (choosing the item in its menu still acts). Used for the items
// whose keys are also global hot keys, which serve the key while grabbed.
class ShortcutAction final : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

    std::function<bool()> shortcutBlocked;

protected:
    bool event(QEvent* event) override;
};

}  // namespace veltrana
