#pragma once

// Shared set-up of the window tests: the Fusion style with a light or a dark
// palette (the same on every machine), the interface language, and the
// rendering of a widget or an open menu into a test artifact.

#include "Models/Enums.h"

#include <QImage>
#include <QPalette>
#include <QString>

class QMenu;
class QWidget;

namespace veltrana::test {

QPalette lightPalette();
QPalette darkPalette();

// Sets the application style, palette and interface language for a test and
// restores them when it ends.
class UiLookScope {
public:
    UiLookScope(bool dark, CopyLanguage language);
    ~UiLookScope();

private:
    QPalette saved_;
};

// The widget as drawn (laid out at its size hint when it has no size yet).
QImage renderWidget(QWidget& widget);
// The menu opened at the top-left of the screen, drawn, then closed again.
QImage renderOpenMenu(QMenu& menu);

}  // namespace veltrana::test

#include <ostream>

// Readable QStrings in GoogleTest's failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
