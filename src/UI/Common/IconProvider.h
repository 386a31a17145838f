#pragma once

// Every symbol the interface shows, by its symbol name ("record.circle",
// "folder", "sparkles", ...). Each name maps to one symbolic icon of the
// Adwaita theme (read from Adwaita's own folder, never the desktop's theme, so
// the look is the same everywhere) or, where Adwaita has no fitting symbol,
// to a bundled SVG in the same 16-unit style (":/icons/<name>.svg").
// Symbolic SVGs are drawn in one grey; each is rendered with QSvgRenderer and
// recoloured, so an icon always takes the colour asked for.
//
//   button->setIcon(IconProvider::icon("folder"));              // text colour
//   action->setIcon(IconProvider::icon("record.circle", SemanticColor::Red));
//   QImage img = IconProvider::image("trash", 32, Qt::red);     // one rendering
//
// An icon from icon() follows the application palette when it is painted:
// its Normal and Active modes use the tint (the palette's WindowText unless a
// tint is given), Selected the palette's HighlightedText, Disabled the
// palette's disabled WindowText. A name not in the table gives a null icon.

#include "UI/Common/SemanticColors.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;

namespace veltrana {

class IconProvider {
public:
    // Every symbol name of the table, sorted.
    static QStringList symbolNames();
    static bool hasSymbol(const QString& symbol);

    // The SVG file a symbol is drawn from (an Adwaita file or a ":/icons/"
    // resource); empty for an unknown name or when the file is missing.
    static QString sourceFile(const QString& symbol);
    // Whether the symbol is one of the bundled SVGs.
    static bool isBundled(const QString& symbol);

    // The icon in the palette's text colour, or in a semantic tint.
    static QIcon icon(const QString& symbol);
    static QIcon icon(const QString& symbol, SemanticColor tint);
    // The icon in one fixed colour (disabled: the palette's disabled colour).
    static QIcon icon(const QString& symbol, const QColor& color);

    // One rendering: `pixelSize` square, transparent background, every inked
    // pixel in `color` (the SVG's own opacity kept). Null for an unknown name.
    static QImage image(const QString& symbol, int pixelSize, const QColor& color);
    // The same as a pixmap `logicalSize` square on a screen of `devicePixelRatio`.
    static QPixmap pixmap(const QString& symbol, int logicalSize, const QColor& color,
                          qreal devicePixelRatio);

    // Folder of Adwaita's scalable icons that was found ("" when none).
    static QString adwaitaDirectory();

    // Gives `action` the symbol's icon in `tint` (none: the text colour) and
    // notes both in its properties "symbol" and "tint" (tintName, or "").
    static void setActionSymbol(QAction* action, const QString& symbol,
                                std::optional<SemanticColor> tint = std::nullopt);
    // "primary", "secondary", "tertiary", "accent", "red", "orange", "green", "white", ...
    static QString tintName(SemanticColor tint);
};

}  // namespace veltrana
