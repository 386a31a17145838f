/*
 * Gives window tests a fixed look and turns widgets and menus into images. A UiLookScope changes
 * state of the whole application, so it needs a living QApplication and affects widgets outside
 * the test's own. The render functions draw with whatever look is set at that moment, so they
 * belong inside the scope's lifetime.
 */
#include "UiLook.h"

#include "Models/Localization.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QWidget>

namespace veltrana::test {

QPalette lightPalette() {
    // This constructor derives the other roles from one button colour, so roles not set below
    // still get a matching value.
    QPalette p(QColor(0xec, 0xec, 0xec));
    p.setColor(QPalette::Window, QColor(0xf3, 0xf3, 0xf3));
    p.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Button, QColor(0xfb, 0xfb, 0xfb));
    p.setColor(QPalette::ButtonText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Highlight, QColor(0x0a, 0x7a, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xa8, 0xa8, 0xaa));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa8, 0xa8, 0xaa));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa8, 0xa8, 0xaa));
    return p;
}

QPalette darkPalette() {
    QPalette p(QColor(0x3a, 0x3a, 0x3c));
    p.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    p.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf4));
    p.setColor(QPalette::Base, QColor(0x1c, 0x1c, 0x1e));
    // The light palette leaves this role to the derived value.
    p.setColor(QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2e));
    p.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf4));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3c));
    p.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf4));
    p.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x6e, 0x72));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x6e, 0x72));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x6e, 0x72));
    return p;
}

// The palette is saved in the initialiser, before the body replaces it.
UiLookScope::UiLookScope(bool dark, CopyLanguage language) : saved_(QApplication::palette()) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    setInterfaceLanguageOverride(language);
}

UiLookScope::~UiLookScope() {
    // Clears the override instead of bringing back an earlier one.
    setInterfaceLanguageOverride(std::nullopt);
    QApplication::setPalette(saved_);
}

QImage renderWidget(QWidget& widget) {
    // Qt sets WA_Resized once a widget has been given a size, so a size chosen by the test is
    // kept. The resize here sets it too: a second render reuses the first size.
    if (!widget.testAttribute(Qt::WA_Resized)) widget.resize(widget.sizeHint());
    widget.ensurePolished();
    return widget.grab().toImage();
}

QImage renderOpenMenu(QMenu& menu) {
    // popup returns at once, where exec would block until the menu closes. Processing events then
    // lets the menu be shown before it is grabbed.
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    const QImage image = menu.grab().toImage();
    menu.hide();
    // Lets the events of the hiding run before the caller goes on.
    QApplication::processEvents();
    return image;
}

}  // namespace veltrana::test
