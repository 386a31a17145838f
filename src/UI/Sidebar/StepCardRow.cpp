/*
 * Measures and paints one step card without keeping any state of its own beyond two lookup tables.
 * The layout method is the single source of geometry: height takes the card's height from it, and
 * paint draws into the rectangles it returns, so both agree as long as they get the same step,
 * width and font. Title breaking and icon rendering go through the tables because they are
 * repeated on every paint. The tables are function statics without a lock, so measuring and
 * painting must stay on one thread.
 */
#include "UI/Sidebar/StepCardRow.h"

#include "Models/Labels.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

constexpr double kPictureToText = 8;
constexpr double kTitleToFacts = 4;
constexpr double kTextInset = 2;
constexpr double kFactsSpacing = 6;
constexpr double kKindBadgeHeight = 15;

// Each break character becomes one space, so the length stays the same and a name with line breaks
// still draws on a single line.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return text;
}

// The title broken into at most two lines, the second cut with an ellipsis.
QStringList breakTitle(const QString& title, const QFont& font, double width);

// Line breaks and icon renderings are asked for on every paint of every
// card; both are kept (a bounded table, emptied when full).
template <typename Value>
struct BoundedCache {
    static constexpr std::size_t kLimit = 1024;
    QHash<QString, Value> entries;
    template <typename Make>
    Value get(const QString& key, Make&& make) {
        auto found = entries.constFind(key);
        if (found != entries.constEnd()) return *found;
        // The table is emptied as a whole at 1024 entries, just before the next one goes in. No
        // order of use is tracked, so the entries still needed are simply made again on their next
        // lookup.
        if (static_cast<std::size_t>(entries.size()) >= kLimit) entries.clear();
        return *entries.insert(key, make());  // copied out: a later insert may move it
    }
};

QStringList titleLines(const QString& title, const QFont& font, double width) {
    static BoundedCache<QStringList> cache;
    // The key holds everything breakTitle depends on. The title comes last, so a '|' typed into it
    // cannot be taken for a separator between the other parts.
    const QString key = font.key() + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + title;
    return cache.get(key, [&] { return breakTitle(title, font, width); });
}

QImage iconImage(const QString& symbol, int pixels, const QColor& colour) {
    static BoundedCache<QImage> cache;
    // The colour goes in with its alpha, and the size is in device pixels, so a screen with
    // another pixel ratio gets its own rendering.
    const QString key = symbol + QLatin1Char('|') + QString::number(pixels) + QLatin1Char('|') +
                        QString::number(colour.rgba(), 16);
    return cache.get(key, [&] { return IconProvider::image(symbol, pixels, colour); });
}

QStringList breakTitle(const QString& title, const QFont& font, double width) {
    const QString text = oneLine(title);
    // An empty title still counts as one line, which keeps the title row's height in the card.
    if (text.isEmpty()) return {QString()};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text instead of its own share, so that the
        // ellipsis stands for everything cut off. Text that fits comes back from elidedText
        // unchanged.
        if (lines.size() == StepCardRow::kMaxTitleLines - 1) {
            const QString rest = text.mid(line.textStart());
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // The space at which the text wrapped belongs to the line before it, hence the trim.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty()) lines << QString();
    return lines;
}

// The row is at least as high as the kind badge, whether or not a step shows one, so a small
// caption font cannot make the badge stick out.
double factsHeight(const QFont& base) {
    return std::max(QFontMetricsF(StepCardRow::captionFont(base)).height(), kKindBadgeHeight);
}

}  // namespace

QFont StepCardRow::titleFont(const QFont& base, bool selected) {
    return textStyle(base, 12.5, selected ? QFont::DemiBold : QFont::Medium);
}

QFont StepCardRow::captionFont(const QFont& base) {
    return textStyle(base, 11, QFont::Normal);
}

QSizeF StepCardRow::pictureSize(double width) {
    // A card 240 wide gives a picture of 224 x 112; a card narrower than its padding gives width
    // 0, not a negative one.
    return {std::max(0.0, width - 2 * kPadding), kPictureHeight};
}

QPixmap StepCardRow::makeThumbnailPixmap(const QImage& image, QSize size, qreal ratio) {
    // Rounded up so that a fractional ratio never leaves the pixmap short of the picture: 225 wide
    // at ratio 1.5 is 337.5 and becomes 338.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (image.isNull() || pixels.isEmpty()) return {};
    // The larger of the two scale factors wins. For a 1600 x 900 image and 448 x 224 pixels they
    // are 0.28 and about 0.249, so the image becomes 448 x 252 and 28 rows are too many; the draw
    // below starts at -14 and cuts 14 off the top and the bottom.
    const QImage scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image it paints on is moved into the pixmap.
        QPainter p(&rounded);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // This image is painted in device pixels, so the radius has to be multiplied by the ratio
        // to match the logical one used for the placeholder.
        const double radius = kPictureCornerRadius * ratio;
        shape.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), radius, radius);
        p.setClipPath(shape);
        p.drawImage(
            QPointF(-(scaled.width() - pixels.width()) / 2.0, -(scaled.height() - pixels.height()) / 2.0),
            scaled);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(rounded));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

StepCardRow::Layout StepCardRow::layout(const TutorialStep& step, const QRectF& card, const QFont& font) {
    Layout l;
    l.card = card;
    l.content = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const double pictureHeight = step.isTextOnly() ? kTextOnlyPictureHeight : kPictureHeight;
    l.picture = QRectF(l.content.left(), l.content.top(), l.content.width(), pictureHeight);
    l.badge = QRectF(l.picture.left() + kBadgeInset, l.picture.top() + kBadgeInset, kBadgeSize, kBadgeSize);
    // Never below 1, so that a very narrow card still gives the line breaking a positive width.
    const double textWidth = std::max(1.0, l.content.width() - 2 * kTextInset);
    // Both weights are measured at the semibold width, so selecting a card
    // never changes its height.
    const QFont title = titleFont(font, true);
    l.titleLines = static_cast<int>(titleLines(step.title, title, textWidth).size());
    const double lineHeight = QFontMetricsF(title).lineSpacing();
    l.title = QRectF(l.content.left() + kTextInset, l.picture.bottom() + kPictureToText, textWidth,
                     lineHeight * l.titleLines);
    l.facts = QRectF(l.title.left(), l.title.bottom() + kTitleToFacts, textWidth, factsHeight(font));
    return l;
}

double StepCardRow::height(const TutorialStep& step, double width, const QFont& font) {
    // The 10000 is only room to lay out in: the parts are stacked from the top, so the rectangle's
    // bottom does not enter the result. With a line spacing of 16, a facts row of 15, a picture
    // and one title line this is 8 + 112 + 8 + 16 + 4 + 15 + 8 = 171, and a second title line
    // makes it 187.
    const Layout l = layout(step, QRectF(0, 0, width, 10000), font);
    return std::ceil(l.facts.bottom() + kPadding);
}

int StepCardRow::redactionCount(const TutorialStep& step) {
    return static_cast<int>(std::count_if(step.redactions.begin(), step.redactions.end(),
                                          [](const RedactionRegion& r) { return r.isEnabled; }));
}

int StepCardRow::annotationCount(const TutorialStep& step) {
    return static_cast<int>(step.arrows.size() + step.notes.size());
}

StepCardRow::Picture StepCardRow::picture() const {
    // A usable thumbnail wins even on a text-only step. Without one the step is dereferenced, so
    // it must be set; paint checks that before it calls this.
    if (thumbnail && !thumbnail->isNull()) return Picture::thumbnail;
    return step->isTextOnly() ? Picture::textOnlyMarker : Picture::placeholder;
}

void StepCardRow::paint(QPainter& p, const QRectF& cardRect, const QPalette& palette,
                        const QFont& font) const {
    if (!step) return;
    const Layout l = layout(*step, cardRect, font);
    const QColor primary = semanticColor(SemanticColor::Primary, palette);
    const QColor accent = semanticColor(SemanticColor::Accent, palette);
    // Blends each channel in a straight line, alpha included: alphas of 0.07 and 0.14 at t = 0.5
    // give 0.105.
    const auto mix = [](QColor a, QColor b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t),
                                float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplied into the painter's own opacity rather than replacing it, so a caller's fade still
    // counts; the restore at the end undoes it.
    p.setOpacity(p.opacity() * opacity);

    // Background and border.
    QColor fill;
    QColor border;
    double borderWidth = 1;
    // A selected card looks the same with or without the pointer on it: hoverProgress is used only
    // in the other branch.
    if (isSelected) {
        fill = withOpacity(primary, 0.08);
        border = accent;
        borderWidth = 1.8;
    } else {
        fill = mix(withOpacity(semanticColor(SemanticColor::ControlBackground, palette), 0.65),
                   withOpacity(primary, 0.04), hoverProgress);
        border = mix(withOpacity(primary, 0.07), withOpacity(primary, 0.14), hoverProgress);
    }
    QPainterPath shape;
    shape.addRoundedRect(l.card, kCornerRadius, kCornerRadius);
    p.fillPath(shape, fill);
    // A pen paints half its width on each side of the path. Moving the path in by that half, and
    // taking it off the radius as well, puts the outer side of the stroke on the card's edge: a
    // width of 1.8 gives an inset of 0.9 and a radius of 9.1.
    const double half = borderWidth / 2;
    QPainterPath edge;
    edge.addRoundedRect(l.card.adjusted(half, half, -half, -half), kCornerRadius - half,
                        kCornerRadius - half);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(edge);

    // Picture.
    QPainterPath pictureShape;
    pictureShape.addRoundedRect(l.picture, kPictureCornerRadius, kPictureCornerRadius);
    const Picture kind = picture();
    if (kind == Picture::textOnlyMarker) {
        p.fillPath(pictureShape, withOpacity(accent, 0.08));
        const QFont caption = textStyle(font, 12, QFont::Medium);
        const QString text = uiText("纯文字说明卡片");
        const double textWidth = QFontMetricsF(caption).horizontalAdvance(text);
        constexpr double kIcon = 14;
        // Icon, gap of 6 and text are centred as one group, so the left end follows from their
        // total width.
        const double total = kIcon + 6 + textWidth;
        const double x = l.picture.center().x() - total / 2;
        const QRectF iconRect(x, l.picture.center().y() - kIcon / 2, kIcon, kIcon);
        // Rendered at device size but drawn into a logical rectangle, which keeps it sharp: 14
        // logical pixels at ratio 2 ask for 28.
        const QImage icon =
            iconImage(QStringLiteral("text.alignleft"), int(kIcon * p.device()->devicePixelRatioF()), accent);
        p.drawImage(iconRect, icon);
        p.setFont(caption);
        p.setPen(accent);
        p.drawText(QRectF(x + kIcon + 6, l.picture.top(), textWidth + 1, l.picture.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
    } else {
        // The placeholder stays underneath while the thumbnail fades in. The spinner fades out in
        // step with it: at a thumbnail opacity of 0.6 its strength is 0.5 * 0.4 = 0.2. At full
        // opacity none of this is drawn.
        if (kind == Picture::placeholder || thumbnailOpacity < 1) {
            p.fillPath(pictureShape, withOpacity(primary, 0.06));
            if (kind == Picture::placeholder || thumbnailOpacity < 1)
                paintBusyIndicator(
                    p, QRectF(l.picture.center() - QPointF(8, 8), QSizeF(16, 16)), spinnerPhase,
                    withOpacity(primary, 0.5 * (1 - (kind == Picture::thumbnail ? thumbnailOpacity : 0))));
        }
        if (kind == Picture::thumbnail) {
            // The pixmap has its rounded corners already: no clip.
            p.save();
            p.setOpacity(p.opacity() * thumbnailOpacity);
            // The source rectangle is in the pixmap's own pixels, which is what size() returns,
            // while the target is logical.
            p.drawPixmap(l.picture, *thumbnail, QRectF(QPointF(0, 0), QSizeF(thumbnail->size())));
            p.restore();
        }
    }

    // Number badge: shadow, disc, white ring, number.
    const QPointF badgeCentre = l.badge.center();
    // Three discs, grown by 2.4, 1.6 and 0.8 and shifted down by 1, are laid over each other at
    // alpha 18 each. Fewer of them overlap further out, which gives the shadow its soft edge
    // without a blur.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(0.22 * 255 / 3)));
        p.drawEllipse(QRectF(l.badge.translated(0, 1)).adjusted(-i * 0.8, -i * 0.8, i * 0.8, i * 0.8));
    }
    p.setBrush(isSelected ? accent : QColor::fromRgbF(0, 0, 0, 0.68f));
    p.drawEllipse(l.badge);
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.85f), 1.2));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen width of 1.2, so the ring stays within the disc.
    p.drawEllipse(l.badge.adjusted(0.6, 0.6, -0.6, -0.6));
    QFont badgeFont = textStyle(font, 11, QFont::Bold);
    p.setFont(badgeFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(badgeCentre.x() - 11, badgeCentre.y() - 11, 22, 22), Qt::AlignCenter,
               QString::number(step->index));

    // Title.
    const QFont title = titleFont(font, isSelected);
    // Broken with the semibold font even when the card is not selected, as in the layout. With the
    // lighter font the line count could differ from the height reserved, and the text could wrap
    // anew on selection.
    const QStringList lines = titleLines(step->title, titleFont(font, true), l.title.width());
    const double lineHeight = QFontMetricsF(titleFont(font, true)).lineSpacing();
    p.setFont(title);
    p.setPen(primary);
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF lineRect(l.title.left(), l.title.top() + i * lineHeight, l.title.width(), lineHeight);
        p.drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetricsF(title).elidedText(lines[i], Qt::ElideRight, l.title.width()));
    }

    // Facts row, right side first: counters, then the kind badge, then the
    // application name in what is left.
    const QFont caption = captionFont(font);
    const QFontMetricsF captionMetrics(caption);
    // The free right edge of the row; each counter drawn moves it left for whatever comes next.
    double right = l.facts.right();
    const double middle = l.facts.center().y();
    const auto counter = [&](const QString& symbol, int count, const QColor& colour) {
        // A zero count draws nothing and leaves the edge where it is, so no gap remains.
        if (count < 1) return;
        const QString number = QString::number(count);
        const double textWidth = captionMetrics.horizontalAdvance(number);
        constexpr double kIcon = 11;
        const double width = kIcon + 3 + textWidth;
        const double x = right - width;
        const QImage icon = iconImage(symbol, int(kIcon * p.device()->devicePixelRatioF()), colour);
        p.drawImage(QRectF(x, middle - kIcon / 2, kIcon, kIcon), icon);
        p.setFont(caption);
        p.setPen(colour);
        p.drawText(QRectF(x + kIcon + 3, l.facts.top(), textWidth + 1, l.facts.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, number);
        // With a number 7 wide the counter takes 11 + 3 + 7 = 21, and the next one ends 27 to the
        // left of this one's right edge.
        right = x - kFactsSpacing;
    };
    counter(QStringLiteral("pencil.and.outline"), annotationCount(*step),
            semanticColor(SemanticColor::Secondary, palette));
    counter(QStringLiteral("eye.slash.fill"), redactionCount(*step),
            semanticColor(SemanticColor::Orange, palette));

    double left = l.facts.left();
    const QString appName = oneLine(step->clickContext.appName);
    const double appWidth = captionMetrics.horizontalAdvance(appName);
    const ClickActionKind kindValue = step->clickContext.actionKind;
    const bool showsKind =
        kindValue == ClickActionKind::rightClick || kindValue == ClickActionKind::doubleClick;
    QRectF kindRect;
    QString kindText;
    const QFont kindFont = textStyle(font, 10, QFont::Medium);
    if (showsKind) {
        kindText = displayName(kindValue);
        const double w = QFontMetricsF(kindFont).horizontalAdvance(kindText) + 10;
        // Only the size and the vertical place are known yet; the left edge is set once the
        // application name has taken its space.
        kindRect = QRectF(0, middle - kKindBadgeHeight / 2, w, kKindBadgeHeight);
    }
    const double kindSpace = showsKind ? kindRect.width() + kFactsSpacing : 0;
    // The badge's room is set aside first, and the name gives way. With 150 free and a badge 50
    // wide, 56 are reserved and a name 120 wide is cut to 94. The lower bound of 0 covers a row
    // where counters and badge leave nothing.
    const double appSpace = std::max(0.0, std::min(appWidth, right - left - kindSpace));
    if (!appName.isEmpty()) {
        p.setFont(caption);
        p.setPen(semanticColor(SemanticColor::Secondary, palette));
        p.drawText(QRectF(left, l.facts.top(), appSpace + 1, l.facts.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   captionMetrics.elidedText(appName, Qt::ElideRight, appSpace));
        // Skipped for an empty name, so the badge then starts at the left end of the row.
        left += appSpace + kFactsSpacing;
    }
    if (showsKind) {
        kindRect.moveLeft(left);
        const QColor blue = QColor(0x0a, 0x84, 0xff);
        QPainterPath capsule;
        capsule.addRoundedRect(kindRect, kindRect.height() / 2, kindRect.height() / 2);
        p.fillPath(capsule, withOpacity(blue, 0.12));
        p.setFont(kindFont);
        p.setPen(blue);
        p.drawText(kindRect, Qt::AlignCenter, kindText);
    }
    p.restore();
}

}  // namespace veltrana
