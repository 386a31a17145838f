/*
 * Builds a live editor window for menu tests and drives it with synthetic focus changes and key
 * presses. The constructor makes the updater controller first, then the window, then the menu bar
 * that uses both, and ends with the window active and the button focused. The helpers report
 * failures through non-fatal expectations, so a test runs on after one.
 */
#include "MenuFixture.h"

#include "TestSupport.h"

#include "PlaceholderViews.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Window/EditorWindowOpener.h"
#include "UI/Window/MainEditorView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace veltrana::test {

MenuFixture::MenuFixture(AppStateHarness& harness, bool updaterStarted, bool canCheck) : h(harness) {
    std::unique_ptr<Updater> fake;
    if (updaterStarted) {
        auto made = std::make_unique<FakeUpdater>(canCheck, updaterCounters);
        // Taken before the move, since `made` is empty once the controller's pointer has it.
        updater = made.get();
        fake = std::move(made);
    }
    controller = std::make_unique<UpdaterController>(updaterStarted, std::move(fake));
    QApplication::processEvents();

    EditorViewFactories factories = defaultEditorViewFactories();
    // Captures `this` to hand the created widgets to the fixture; the parent column deletes them,
    // so the pointers are valid only while the window lives.
    factories.sidebar = [this](AppState&, QWidget* parent) {
        auto* column = new QWidget(parent);
        auto* layout = new QVBoxLayout(column);
        field = new QLineEdit(column);
        field->setObjectName(QStringLiteral("testField"));
        readOnly = new QLineEdit(QStringLiteral("fixed text"), column);
        readOnly->setReadOnly(true);
        button = new QPushButton(QStringLiteral("button"), column);
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(field);
        layout->addWidget(readOnly);
        layout->addWidget(button);
        layout->addStretch();
        return column;
    };
    factories.canvas = [](AppState&, QWidget* parent) {
        return test::placeholderView("StepCanvasView", parent);
    };
    factories.inspector = [](AppState&, QWidget* parent) {
        return test::placeholderView("StepInspectorView", parent);
    };
    window = new MainEditorView(h.state(), factories);
    new EditorWindowOpener(
        h.state(), [] {}, window);
    bar = installEditorMenus(*window, h.state(), *controller, opener);
    window->show();
    window->activateWindow();
    // A widget reports focus only in an active window, so this wait comes before `focus(button)`.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    focus(button);
}

MenuFixture::~MenuFixture() {
    // Runs before the members are destroyed, so the controller and opener outlive the window; if a
    // test already deleted it, the QPointer is null and nothing happens.
    delete window.data();
    QApplication::processEvents();
}

QAction* MenuFixture::item(const char* name) const {
    QAction* action = bar->item(QLatin1String(name));
    // Still returns null for an unknown name.
    EXPECT_NE(action, nullptr) << name;
    return action;
}

void MenuFixture::focus(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(widget->hasFocus());
}

void MenuFixture::press(QKeyCombination keys) {
    QWidget* target = QApplication::focusWidget();
    // Without a focused widget, the key goes to the window itself.
    if (!target) target = window;
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    QApplication::processEvents();
}

}  // namespace veltrana::test
