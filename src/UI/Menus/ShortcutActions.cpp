/*
 * Swallows a blocked shortcut press before QAction can turn it into a trigger.
 */
#include "UI/Menus/ShortcutActions.h"

#include <QEvent>

namespace veltrana {

bool ShortcutAction::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && shortcutBlocked && shortcutBlocked()) return true;
    return QAction::event(event);
}

}  // namespace veltrana
