/*
 * Turns symbol names into tinted icons, pixmaps and images: a name is looked up in a fixed table,
 * its SVG located, rendered and recoloured. Icons carry a custom icon engine that holds just the
 * name and a tint, so the colour is settled at paint time and a changed palette shows on the next
 * paint. The engine and the direct image calls end in the same render function and share the
 * per-symbol file and renderer caches, which last as long as the process. Engine pixmaps also pass
 * through QPixmapCache, while direct images are rendered anew on each call.
 */
#include "UI/Common/IconProvider.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace veltrana {

namespace {

// Where a symbol comes from: an Adwaita symbolic icon by its name (without
// "-symbolic.svg"), or "" for the bundled ":/icons/<symbol>.svg".
struct SymbolSource {
    const char* symbol;
    // Must not be null: the lookups dereference it to test for the empty string.
    const char* adwaita;
};

// clang-format off
constexpr SymbolSource kSymbols[] = {
    {"arrow.clockwise.circle.fill", "view-refresh"},
    {"arrow.up", "go-up"},
    {"arrow.up.left.and.arrow.down.right", "view-fullscreen"},
    {"arrow.up.right", ""},
    {"arrow.uturn.backward", "edit-undo"},
    {"arrow.uturn.forward", "edit-redo"},
    {"bolt.shield", ""},
    {"checkmark", "object-select"},
    {"checkmark.circle.fill", ""},
    {"checkmark.shield", "security-high"},
    {"chevron.down", ""},
    {"chevron.left", ""},
    {"chevron.right", ""},
    {"chevron.up", ""},
    {"circle", ""},
    {"cpu", ""},
    {"cursorarrow", ""},
    {"cursorarrow.click.2", ""},
    {"doc.badge.plus", "document-new"},
    {"doc.on.clipboard", "edit-paste"},
    {"doc.on.doc", "edit-copy"},
    {"doc.richtext", "x-office-document"},
    {"doc.text", "text-x-generic"},
    {"ellipsis.circle", "view-more-horizontal"},
    {"envelope.badge", "mail-unread"},
    {"exclamationmark.circle.fill", ""},
    {"exclamationmark.shield", "security-low"},
    {"exclamationmark.shield.fill", ""},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"eye.slash", "view-conceal"},
    {"eye.slash.fill", "view-conceal"},
    {"folder", "folder"},
    {"folder.badge.plus", "folder-new"},
    {"globe", ""},
    {"hand.tap.fill", ""},
    {"info.circle", ""},
    {"minus", "list-remove"},
    {"pause.fill", "media-playback-pause"},
    {"pencil.and.outline", "document-edit"},
    {"photo.on.rectangle.angled", "image-x-generic"},
    {"play.fill", "media-playback-start"},
    {"play.rectangle", ""},
    {"plus", "list-add"},
    {"record.circle", ""},
    {"record.circle.fill", "media-record"},
    {"rectangle.dashed", ""},
    {"rectangle.slash", ""},
    {"rectangle.stack.fill", "view-paged"},
    {"sidebar.right", "sidebar-show-right"},
    {"slider.horizontal.3", ""},
    {"sparkles", ""},
    {"sparkles.rectangle.stack", ""},
    {"square.and.arrow.up", "document-send"},
    {"square.stack.3d.up", ""},
    {"stop.circle.fill", ""},
    {"target", "find-location"},
    {"text.alignleft", "format-justify-left"},
    {"text.badge.plus", "insert-text"},
    {"text.bubble", "chat-message-new"},
    {"text.bubble.fill", "chat-message-new"},
    {"text.magnifyingglass", "edit-find"},
    {"text.quote", ""},
    {"trash", "user-trash"},
    {"viewfinder", ""},
    {"xmark", "window-close"},
};
// clang-format on

const SymbolSource* findSymbol(const QString& symbol) {
    // Exact, case-sensitive match. The pointer returned leads into the static table, so it stays
    // valid for the whole run.
    for (const SymbolSource& entry : kSymbols)
        if (symbol == QLatin1String(entry.symbol)) return &entry;
    return nullptr;
}

// Adwaita's scalable folder: the first data folder that holds it.
QString findAdwaitaDirectory() {
    // The user's own data folder comes first in this list, so a per-user Adwaita wins over a
    // system-wide one. The two fixed roots added next are tried last.
    QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    roots << QStringLiteral("/usr/share") << QStringLiteral("/usr/local/share");
    for (const QString& root : roots) {
        const QString dir = root + QStringLiteral("/icons/Adwaita/scalable");
        // Testing for the "actions" subfolder passes over an Adwaita folder that lacks scalable
        // icons, and the search goes on to the next root.
        if (QFileInfo(dir + QStringLiteral("/actions")).isDir()) return dir;
    }
    return {};
}

// Empty stands for each kind of miss: unknown name, no Adwaita folder, or no such file.
QString findSourceFile(const QString& symbol) {
    const SymbolSource* entry = findSymbol(symbol);
    if (entry == nullptr) return {};
    if (*entry->adwaita == '\0') {
        const QString path = QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg");
        return QFileInfo::exists(path) ? path : QString();
    }
    const QString dir = IconProvider::adwaitaDirectory();
    if (dir.isEmpty()) return {};
    const QString file = QLatin1String(entry->adwaita) + QStringLiteral("-symbolic.svg");
    // The table holds no category, so the subfolders are tried in name order and the first that
    // has the file wins. For "trash" the file sought is "user-trash-symbolic.svg". Sorting keeps
    // the choice the same from run to run if two categories hold the same file name.
    for (const QString& category : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir + QLatin1Char('/') + category + QLatin1Char('/') + file;
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

// File lookups and parsed renderers are kept per symbol; rendering happens on
// the GUI thread only.
QString cachedSourceFile(const QString& symbol) {
    static std::mutex mutex;
    static QHash<QString, QString> files;
    // Held during the disk search too, so two threads asking for the same symbol search once. The
    // search must not call back into this function, as the mutex is not recursive.
    std::lock_guard lock(mutex);
    auto found = files.find(symbol);
    // Misses are stored as empty strings, so a file that appears later is not noticed until the
    // next start.
    if (found == files.end()) found = files.insert(symbol, findSourceFile(symbol));
    return found.value();
}

// The map owns the renderers and drops none while the program runs, so callers may keep the raw
// pointer but must not delete it. The map has no lock of its own.
QSvgRenderer* renderer(const QString& symbol) {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(symbol);
    if (found == renderers.end()) {
        const QString path = cachedSourceFile(symbol);
        auto svg = path.isEmpty() ? nullptr : std::make_unique<QSvgRenderer>(path);
        // A file that does not parse is stored as null, just like a missing one, so neither is
        // tried again.
        if (svg && !svg->isValid()) svg.reset();
        found = renderers.emplace(symbol, std::move(svg)).first;
    }
    return found->second.get();
}

QImage render(const QString& symbol, const QSize& pixelSize, const QColor& color) {
    QSvgRenderer* svg = renderer(symbol);
    if (svg == nullptr || pixelSize.isEmpty()) return {};
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill, leftover alpha would be tinted
    // as if it were ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the SVG's aspect, centred.
    QSizeF box = svg->viewBoxF().size();
    if (box.isEmpty()) box = QSizeF(16, 16);
    // Fits the view box inside the image: a 16x8 box in 32x32 pixels becomes 32x16 and is placed 8
    // pixels from the top.
    box.scale(QSizeF(pixelSize), Qt::KeepAspectRatio);
    const QRectF target((pixelSize.width() - box.width()) / 2.0, (pixelSize.height() - box.height()) / 2.0,
                        box.width(), box.height());
    svg->render(&painter, target);
    // Every inked pixel takes the colour; the SVG's own opacity stays.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Has to follow the SVG drawing, because this mode multiplies the fill by the alpha already in
    // the image. Opaque red over a pixel of alpha 128 gives red at alpha 128, and an empty pixel
    // stays empty.
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

// The colour a mode asks for, read from the application palette at paint time.
struct TintSpec {
    // A SemanticColor is looked up in the palette at each paint; a QColor is used as it stands.
    std::variant<SemanticColor, QColor> normal;
};

// Disabled and Selected are tested first, so they override even a fixed colour; Normal and Active
// fall through to the tint. The palette is the application's, so one set on a single widget has no
// effect here.
QColor colourFor(const TintSpec& spec, QIcon::Mode mode) {
    const QPalette palette = QGuiApplication::palette();
    if (mode == QIcon::Disabled) return semanticColor(SemanticColor::Disabled, palette);
    if (mode == QIcon::Selected) return palette.color(QPalette::Active, QPalette::HighlightedText);
    if (const auto* semantic = std::get_if<SemanticColor>(&spec.normal))
        return semanticColor(*semantic, palette);
    return std::get<QColor>(spec.normal);
}

// Holds no pixels itself: paint() and pixmap() both go through scaledPixmap(), which does the
// caching. The On/Off state never changes the picture.
class SymbolIconEngine final : public QIconEngine {
public:
    SymbolIconEngine(QString symbol, TintSpec tint) : symbol_(std::move(symbol)), tint_(std::move(tint)) {}

    QIconEngine* clone() const override { return new SymbolIconEngine(symbol_, tint_); }
    QString key() const override { return QStringLiteral("veltrana-symbol"); }
    QString iconName() override { return symbol_; }
    // A name in the table whose SVG is missing or invalid still gets an engine, and this is where
    // its icon turns out null. The first call for a symbol loads the file.
    bool isNull() override { return renderer(symbol_) == nullptr; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The shorter side decides, so a request for 24x16 yields 16x16.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        // Goes from logical to device pixels and back: a 24x16 rectangle at ratio 2 asks for
        // 48x32, gets 32x32, which measures 16x16 logical and is drawn 4 units in from the left.
        const QPixmap pm = scaledPixmap(rect.size() * dpr, mode, state, dpr);
        const QSizeF logical = QSizeF(pm.size()) / pm.devicePixelRatio();
        const QPointF origin(rect.x() + (rect.width() - logical.width()) / 2.0,
                             rect.y() + (rect.height() - logical.height()) / 2.0);
        painter->drawPixmap(origin, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already (QIcon multiplies by the scale).
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        const QSize pixels = actualSize(size, mode, state);
        const QColor color = colourFor(tint_, mode);
        // The key carries the final colour with its alpha instead of the mode, so a palette change
        // leads to a new entry; opaque red "trash" at 16 pixels is "vsym:trash:16x16:ffff0000".
        // The scale is left out, so 32 pixels at ratio 1 and 16 logical at ratio 2 share one
        // entry.
        const QString cacheKey = QStringLiteral("vsym:%1:%2x%3:%4")
                                     .arg(symbol_)
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(color.rgba(), 8, 16, QLatin1Char('0'));
        QPixmap pm;
        if (!QPixmapCache::find(cacheKey, &pm)) {
            pm = QPixmap::fromImage(render(symbol_, pixels, color));
            QPixmapCache::insert(cacheKey, pm);
        }
        // Set after the insert and on each hit, since the cached copy keeps ratio 1 and serves
        // every scale.
        pm.setDevicePixelRatio(scale);
        return pm;
    }

private:
    QString symbol_;
    TintSpec tint_;
};

}  // namespace

QStringList IconProvider::symbolNames() {
    QStringList names;
    for (const SymbolSource& entry : kSymbols) names << QLatin1String(entry.symbol);
    names.sort();
    return names;
}

bool IconProvider::hasSymbol(const QString& symbol) {
    return findSymbol(symbol) != nullptr;
}

QString IconProvider::sourceFile(const QString& symbol) {
    return cachedSourceFile(symbol);
}

bool IconProvider::isBundled(const QString& symbol) {
    const SymbolSource* entry = findSymbol(symbol);
    // Goes by the table alone: true even when the resource does not exist and sourceFile() is
    // empty.
    return entry != nullptr && *entry->adwaita == '\0';
}

QString IconProvider::adwaitaDirectory() {
    // Searched once per run, on first use; an empty result is kept as well.
    static const QString dir = findAdwaitaDirectory();
    return dir;
}

void IconProvider::setActionSymbol(QAction* action, const QString& symbol,
                                   std::optional<SemanticColor> tint) {
    // Without a tint the icon is drawn as Primary but the "tint" property stays empty, which tells
    // it apart from an explicit Primary, noted as "primary". An unknown symbol clears the action's
    // icon, yet its name is still recorded.
    action->setIcon(tint ? icon(symbol, *tint) : icon(symbol));
    action->setProperty("symbol", symbol);
    action->setProperty("tint", tint ? tintName(*tint) : QString());
}

QString IconProvider::tintName(SemanticColor tint) {
    switch (tint) {
        case SemanticColor::Primary:
            return QStringLiteral("primary");
        case SemanticColor::Secondary:
            return QStringLiteral("secondary");
        case SemanticColor::Tertiary:
            return QStringLiteral("tertiary");
        case SemanticColor::Accent:
            return QStringLiteral("accent");
        case SemanticColor::Red:
            return QStringLiteral("red");
        case SemanticColor::Orange:
            return QStringLiteral("orange");
        case SemanticColor::Green:
            return QStringLiteral("green");
        case SemanticColor::White:
            return QStringLiteral("white");
        case SemanticColor::ControlBackground:
            return QStringLiteral("controlBackground");
        case SemanticColor::WindowBackground:
            return QStringLiteral("windowBackground");
        case SemanticColor::Disabled:
            return QStringLiteral("disabled");
    }
    // Reached by a value with no case above, so a new enumerator needs its own case to get a name.
    return {};
}

QIcon IconProvider::icon(const QString& symbol) {
    return icon(symbol, SemanticColor::Primary);
}

QIcon IconProvider::icon(const QString& symbol, SemanticColor tint) {
    if (!hasSymbol(symbol)) return {};
    // QIcon takes ownership of the engine. The tint is passed on as the enumerator, not as a
    // resolved colour, which lets the icon follow later palette changes.
    return QIcon(new SymbolIconEngine(symbol, TintSpec{tint}));
}

QIcon IconProvider::icon(const QString& symbol, const QColor& color) {
    if (!hasSymbol(symbol)) return {};
    return QIcon(new SymbolIconEngine(symbol, TintSpec{color}));
}

QPixmap IconProvider::pixmap(const QString& symbol, int logicalSize, const QColor& color,
                             qreal devicePixelRatio) {
    // The device size is cut to whole pixels: 16 at ratio 1.5 gives 24, 15 at 1.5 gives 22.
    QPixmap pixmap = QPixmap::fromImage(image(symbol, int(logicalSize * devicePixelRatio), color));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QImage IconProvider::image(const QString& symbol, int pixelSize, const QColor& color) {
    if (!hasSymbol(symbol)) return {};
    // Also null when the SVG cannot be loaded or `pixelSize` is zero or less. Uses the shared,
    // unlocked renderers, so it belongs on the GUI thread like painting.
    return render(symbol, QSize(pixelSize, pixelSize), color);
}

}  // namespace veltrana
