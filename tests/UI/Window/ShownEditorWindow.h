#pragma once

// The editor window of the window tests: built as the program builds it
// (with its menus) over a harness's state, shown and active.

#include "AppStateHarness.h"
#include "TestSupport.h"

#include "App/UpdaterController.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Window/MainEditorView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana::test {

// The editor window as the program builds it, shown and active.
struct EditorWindow {
    explicit EditorWindow(AppStateHarness& h) : updater(false) {
        view = new MainEditorView(h.state());
        installEditorMenus(*view, h.state(), updater);
        view->resize(1280, 800);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view));
        settle();
    }
    ~EditorWindow() {
        delete view.data();
        QApplication::processEvents();
    }
    static void settle() {
        test::waitUntil([] { return false; }, 150);
    }
    // A key as the keyboard sends it: to the focus widget, else the window.
    void press(QKeyCombination keys) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = view;
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        QApplication::processEvents();
    }
    // The showing button of the window with that accessible name or text.
    QAbstractButton* button(const QString& name) const {
        for (QAbstractButton* b : view->findChildren<QAbstractButton*>())
            if (b->isVisible() && (b->accessibleName() == name || b->text() == name)) return b;
        return nullptr;
    }
    // A click as the mouse gives it: the button takes the focus, then acts.
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QApplication::processEvents();
    }

    UpdaterController updater;
    QPointer<MainEditorView> view;
};

}  // namespace veltrana::test
